// Playing the computer-game runner in a child process of a test, with a
// person at the machine acting on every pump of its game. The runner never
// returns (it ends its process after the result line), so the test reads
// what it printed and how it ended from outside. Bounded in real time, so
// that a game that never ends fails fast.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct runner_child_end {
  bool ended = false;   // it exited, not killed (at the time limit or by a signal)
  int status = -1;      // its exit status
  std::string printed;  // standard output and error together
};

// Plays `morvane --computer-game` followed by `args` in the generated game
// directory; `person` is called on every pump, before the runner's own
// watch. The child is killed once `seconds` of real time have passed.
runner_child_end run_runner_in_child(const std::vector<std::string>& args, std::function<void()> person,
                                     int seconds);
