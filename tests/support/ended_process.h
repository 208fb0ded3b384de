// The number of a process that has ended, free for the system to give out
// again: what a temporary file left by a crashed save names.
#pragma once

#include <sys/types.h>

pid_t ended_process();
