/*
 * Runs the program in a forked child whose stdout and stderr go into a pipe. The parent reads that
 * pipe until it closes or a real-time deadline passes, kills the child if the deadline passed, and
 * then reaps it. The child never returns from run_program_with.
 */
#include "tests/support/runner_child.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/host.h"
#include "tests/support/game_dir.h"
#include "tests/support/program_run.h"

namespace {

// The child: its output into the pipe, in the game directory, the person
// acting on every pump.
[[noreturn]] void play_in_child(int output, const std::vector<std::string>& args, std::function<void()> person) {
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  close(output);
  // _Exit ends the child with status 126 without flushing or running exit handlers copied from the
  // parent.
  if (chdir(generated_game_dir().c_str()) != 0) std::_Exit(126);
  host_set_pump_watch(std::move(person));
  std::vector<std::string> runner = {"--computer-game"};
  runner.insert(runner.end(), args.begin(), args.end());
  run_program_with(runner);
}

// Reads the child's output until it closes it or the time is up; false
// when the time ran out.
bool read_until_closed(int input, std::chrono::steady_clock::time_point deadline, std::string& printed) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd ready{input, POLLIN, 0};
    // A timeout or a failed poll loops back, and the deadline check at the top of the loop then
    // ends the read.
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(input, buffer, sizeof buffer);
    if (n <= 0) return true;
    printed.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace

runner_child_end run_runner_in_child(const std::vector<std::string>& args, std::function<void()> person,
                                     int seconds) {
  runner_child_end end;
  int output[2];
  if (pipe(output) != 0) return end;
  // Flushed before fork so that output buffered in the parent is not written a second time by the
  // child.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(output[0]);
    play_in_child(output[1], args, std::move(person));
  }
  // The parent's copy of the write end must be closed, or the read would never see the pipe close.
  close(output[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  const bool closed = child > 0 && read_until_closed(output[0], deadline, end.printed);
  close(output[0]);
  if (child < 0) return end;
  // A child still running at the deadline is killed; waitpid then reaps it in either case.
  if (!closed) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  end.ended = closed && WIFEXITED(status);
  if (end.ended) end.status = WEXITSTATUS(status);
  return end;
}
