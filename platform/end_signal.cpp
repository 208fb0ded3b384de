#include "platform/end_signal.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#ifdef MORVANE_COVERAGE
extern "C" void __gcov_dump();
#endif

namespace {

// Where the kernel lists the children of the thread that showed the box;
// written before the handler is installed, since a handler may not format.
char children_list[64];

void kill_listed_children() {
  const int fd = open(children_list, O_RDONLY);
  if (fd < 0) return;
  char text[512];
  const ssize_t length = read(fd, text, sizeof text - 1);
  close(fd);
  long pid = 0;
  for (ssize_t i = 0; i <= length; ++i) {
    if (i < length && text[i] >= '0' && text[i] <= '9') {
      pid = pid * 10 + (text[i] - '0');
      continue;
    }
    if (pid > 0) kill(static_cast<pid_t>(pid), SIGKILL);
    pid = 0;
  }
}

void end_now(int signal_number) {
  kill_listed_children();
#ifdef MORVANE_COVERAGE
  // _exit skips the exit handler that writes what the counted build ran.
  // Not safe in a handler, so only in that build, which no one plays.
  __gcov_dump();
#endif
  _exit(128 + signal_number);
}

}  // namespace

void end_at_once_on_request() {
  std::snprintf(children_list, sizeof children_list, "/proc/self/task/%ld/children", static_cast<long>(syscall(SYS_gettid)));
  struct sigaction action = {};
  action.sa_handler = end_now;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}
