// Running the built program in a shell as a person at a terminal would,
// its output and status kept for the test.
#pragma once

#include <string>

struct run_end {
  int status = -1;
  std::string printed;  // standard output and error together
};

// Bounded, so that a run that waits or spins fails instead of holding the
// suite: a run killed at the bound ends with status 124.
run_end run_shell(const std::string& command);
