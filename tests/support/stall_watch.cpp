/*
 * Packs mode, sub-mode and side into one number (mode 3, sub-mode 2, side 1 gives 3021) and
 * restarts the timer on each change. Past the limit it records where the game stood and exits.
 */
#include "tests/support/stall_watch.h"

#include "model/state/game_state.h"
#include "platform/dos.h"
#include "platform/host.h"
#include "ui/toolkit/windows.h"

bool stall_watch::step_changed() {
  const int step = current_mode * 1000 + current_sub_mode * 10 + phasing_side;
  if (step != last_step_) {
    last_step_ = step;
    changed_at_ = host_clock_ms();
    return true;
  }
  if (host_clock_ms() - changed_at_ > limit_ms_) {
    where_ = "mode " + std::to_string(current_mode) + " sub-mode " + std::to_string(current_sub_mode) + " turn " +
             std::to_string(turn_number) + " side " + std::to_string(phasing_side) + " dialog " +
             std::to_string(dialog_mode);
    dos_exit(exit_status_);
  }
  return false;
}
