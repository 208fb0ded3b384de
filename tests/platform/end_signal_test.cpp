// A request to end (SIGTERM) while the game stands in a modal error box ends
// it at once, and leaves no process the box's thread started behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/end_signal.h"

namespace {

// Gone, or dead and only waiting to be reaped.
bool process_gone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  if (!stat) return true;
  std::string line;
  std::getline(stat, line);
  const std::size_t close = line.rfind(')');
  return close != std::string::npos && line.size() > close + 2 && line[close + 2] == 'Z';
}

TEST(EndSignal, TermWhileABoxStandsEndsTheGameAndTheBoxsProcess) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    // The game: it shows its box through a child process and waits for it.
    end_at_once_on_request();
    const pid_t box = fork();
    if (box == 0) {
      for (;;) pause();
    }
    (void)!write(ready[1], &box, sizeof box);
    int status = 0;
    waitpid(box, &status, 0);
    _exit(0);
  }
  pid_t box = 0;
  ASSERT_EQ(read(ready[0], &box, sizeof box), static_cast<ssize_t>(sizeof box));
  close(ready[0]);
  close(ready[1]);
  ASSERT_EQ(kill(game, SIGTERM), 0);
  int status = 0;
  ASSERT_EQ(waitpid(game, &status, 0), game);
  ASSERT_TRUE(WIFEXITED(status)) << "the game ended itself";
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
  bool gone = false;
  for (int tries = 0; tries < 200 && !gone; ++tries) {
    gone = process_gone(box);
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(gone) << "the box's process is left behind";
  if (!gone) kill(box, SIGKILL);
}

}  // namespace
