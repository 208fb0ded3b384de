#include "strategy/end_of_turn.h"

#include "model/mode_machine.h"
#include "operations/overstacking.h"
#include "ui/dialogs.h"
#include "ui/map_view.h"
#include "ui/windows.h"

// not built yet: the step waits for the player and does nothing.
void finish_redeployment() {}

void finish_overstack_elimination() {
  int x = 0, y = 0;
  if (find_overstacked_hex(y, x)) {
    show_message_box("Overstacked units remain");
    show_hex(x, y);
  } else {
    pop_mode();
  }
  dialog_done = 1;
}
