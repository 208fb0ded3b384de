#include "ui/toolkit/dialog_keys.h"

#include <cctype>

#include "model/state/game_state.h"
#include "platform/keys.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

// The first button of the dialog's window, as a click at its corner.
void press_dialog_button(unsigned id, int mouse_button) {
  if (window_list) press_button(window_list->id, id, mouse_button);
}

void press_list_done() {
  button_rec* done = find_button(1, static_cast<unsigned>(list_done_id));
  if (!done) return;
  draw_button_down(1, done->id);
  if (done->callback) done->callback(done->id, 1);
}

int done_key() {
  if (dialog_mode == DIALOG_NUMBER) {
    press_dialog_button(NUMBER_DONE_ID, 1);
    return 1;
  }
  if (dialog_mode == DIALOG_LIST) {
    press_list_done();
    return 1;
  }
  return 0;
}

// '+' and '-' step the number chooser's amount by one, as a left click on
// its plus or minus does.
int amount_key(unsigned id) {
  if (dialog_mode != DIALOG_NUMBER) return 0;
  press_dialog_button(id, 1);
  return 1;
}

// Ok, or Yes of a question: the Enter key, and O when the computer's
// queued input presses it.
int ok_key() {
  switch (dialog_mode) {
    case DIALOG_MESSAGE: press_dialog_button(1, 3); return 1;
    case DIALOG_YES_NO: press_dialog_button(1, 1); return 1;
    case DIALOG_CHECK_GRID:
    case DIALOG_RADIO_GRID: press_dialog_button(static_cast<unsigned>(grid_okay_id), 1); return 1;
    default: return 0;
  }
}

}  // namespace

int dialog_key_command(int ascii) {
  if (dialog_mode == 0) return 0;
  if (ascii == KEY_ENTER) return ok_key();
  switch (std::tolower(ascii)) {
    case 'b':
    case 'd':
    case 'h': return done_key();
    // A question has no Ok: a person's O leaves it to Y and N.
    case 'o': return dialog_mode == DIALOG_YES_NO && !replaying_input ? 0 : ok_key();
    case '+': return amount_key(NUMBER_PLUS_ID);
    case '-': return amount_key(NUMBER_MINUS_ID);
    case 'y':
      if (dialog_mode != DIALOG_YES_NO) return 0;
      press_dialog_button(1, 1);
      return 1;
    case 'n':
      if (dialog_mode != DIALOG_YES_NO) return 0;
      press_dialog_button(2, 2);
      return 1;
    default: return 0;
  }
}
