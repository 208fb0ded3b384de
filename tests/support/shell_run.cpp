/*
 * Runs the command under timeout 60 with stderr joined to stdout and keeps all output; status is
 * -1 when popen fails or the run ends abnormally.
 */
#include "tests/support/shell_run.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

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
