/*
 * Forks a child that exits at once and reaps it, which yields a process id that is no longer in
 * use.
 */
#include "tests/support/ended_process.h"

#include <sys/wait.h>
#include <unistd.h>

pid_t ended_process() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}
