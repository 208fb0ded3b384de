// The computer-game runner's command line: a save it cannot load is refused
// naming the file and its first bad field before anything starts, and a
// save play reaches is loaded and played on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct run_end {
  int status = -1;
  std::string printed;  // standard output and error together
};

// Bounded, so that a run that waits or spins fails instead of holding the
// suite.
run_end run_shell(const std::string& command) {
  run_end end;
  FILE* p = popen(("timeout 60 " + command + " 2>&1").c_str(), "r");
  if (!p) return end;
  std::array<char, 512> line{};
  while (std::fgets(line.data(), line.size(), p)) end.printed += line.data();
  int status = pclose(p);
  end.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return end;
}

run_end run_runner(const std::string& arguments) {
  return run_shell(std::string(MORVANE_BINARY) + " --computer-game " + arguments);
}

std::string saved(const char* name) { return (fs::path(MORVANE_SOURCE_DIR) / "tests/model/saves" / name).string(); }

TEST(RunnerCommandLine, ASaveThatCannotBeLoadedIsNamedWithWhatIsWrong) {
  struct refusal {
    std::string file, why;
  } cases[] = {
      {saved("mode99.mvg"), "a step of play is unknown: current_sub_mode is 1"},
      {saved("cc2_255.mvg"), "the computer-run sides differ in their two copies: computer_control (second copy) is 255"},
      {saved("pushed_sub7.mvg"), "a step of play is unknown: pushed_sub_mode is 7"},
  };
  for (const refusal& c : cases) {
    run_end end = run_runner("campaign --allies 5 --axis 5 --seed 1 --load '" + c.file + "'");
    EXPECT_EQ(end.status, 1) << c.file << "\n" << end.printed;
    EXPECT_THAT(end.printed, ::testing::HasSubstr("Cannot load the saved game '" + c.file + "': " + c.why + "."));
  }
}

TEST(RunnerCommandLine, ASavePlayReachesIsLoadedAndPlayedOn) {
  // Britain holds 24 free fleet builds in this 1939 save of turn 6.
  run_end end = run_runner("1939 --allies 5 --axis 5 --seed 1 --max-turn 7 --load '" + saved("fb24.mvg") + "'");
  EXPECT_EQ(end.status, 0) << end.printed;
  EXPECT_THAT(end.printed, ::testing::HasSubstr("outcome=stopped at turn 7 "));
}

}  // namespace
