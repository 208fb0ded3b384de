#include "model/rules/mode_machine.h"

#include "model/files/fatal_errors.h"
#include "model/state/game_state.h"

namespace {

void no_line(const char*) {}
void no_panel() {}
void no_step_end(int, int) {}
void no_click(int, int, int, int) {}

bool push_pending() { return pushed_mode != 0 || pushed_sub_mode != 0; }

}  // namespace

mode_screen_calls mode_screen = {no_line, no_panel, no_panel};
step_dispatch_calls step_dispatch = {no_step_end, no_click, no_panel};

void set_mode(int mode, int sub_mode) {
  if (current_mode == MODE_GAME_OVER) {
    mode_screen.show_line("The Game has ended");
    return;
  }
  if (push_pending()) fatal_error5(61, mode, sub_mode, current_mode, current_sub_mode, 0);
  mode_screen.leaving_step();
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
  if (changed) {
    ai_dispatch_pending = 1;
    mode_screen.step_changed();
  }
  mode_screen.show_line("");
}

// Only one pair can be kept. A picking step that is still pending when
// another is pushed is ended by its Done routine when it has one (which pops
// it); one without a Done routine is dropped, and the pair it had kept is
// kept for the new one, so popping always leads back to the step the player
// was in rather than to a picking step that nothing would pop again. The
// picking step is new: a computer-run side is asked to answer it.
void push_mode(int mode, int sub_mode) {
  if (push_pending()) step_dispatch.finish_step(current_mode, current_sub_mode);
  if (!push_pending()) {
    pushed_mode = current_mode;
    pushed_sub_mode = current_sub_mode;
  }
  current_mode = mode;
  current_sub_mode = sub_mode;
  ai_dispatch_pending = 1;
}

void pop_mode() {
  if (!push_pending()) return;
  current_mode = pushed_mode;
  current_sub_mode = pushed_sub_mode;
  pushed_mode = 0;
  pushed_sub_mode = 0;
}
