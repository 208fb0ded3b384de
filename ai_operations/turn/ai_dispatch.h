// The computer player's dispatcher: run by the event loop whenever the step
// has changed, it lets a computer-run side act on the new step.
#pragma once

#include <cstdint>

// Passes of the dispatcher since the program started, for the watchdog of
// unattended games.
extern std::uint64_t ai_dispatch_passes;

// Clears ai_dispatch_pending and runs the routine of the step, if any.
void ai_dispatch();
