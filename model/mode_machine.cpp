#include "model/mode_machine.h"

#include "model/game_state.h"

// not built yet: the game-over refusal, the pending-push check, the panel
// list and the message line.
void set_mode(int mode, int sub_mode) {
  bool changed = false;
  if (mode > 0 && mode != current_mode) {
    current_mode = mode;
    current_sub_mode = 0;
    changed = true;
  }
  if (sub_mode > 0 && sub_mode != current_sub_mode) {
    current_sub_mode = sub_mode;
    changed = true;
  }
  if (changed) ai_dispatch_pending = 1;
}
