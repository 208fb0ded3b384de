// The one way out of the program.
#include <cstdio>
#include <cstdlib>

#include "platform/dos.h"
#include "platform/host.h"

namespace {
dos_exit_hook exit_hook = nullptr;
}

dos_exit_hook dos_set_exit_hook(dos_exit_hook hook) {
  dos_exit_hook previous = exit_hook;
  exit_hook = hook;
  return previous;
}

void dos_exit(int status) {
  // A hook that returns does not stop the exit: the window and audio still close, output is
  // flushed and the process exits with the same status.
  if (exit_hook) exit_hook(status);
  host_stop();
  std::fflush(nullptr);
  std::exit(status);
}
