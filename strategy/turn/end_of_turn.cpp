#include "strategy/turn/end_of_turn.h"

#include "model/rules/mode_machine.h"
#include "model/rules/turn_hand_on.h"
#include "model/state/work_buffer.h"
#include "operations/ground/overstacking.h"
#include "strategy/redeployment/sr_allowances.h"
#include "strategy/supply/supply.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

// not built yet: the rest of the end-of-turn sequence. The SR record goes,
// the allowances start again and the land supply check runs; with every
// unit supplied the player turn ends at once.
void finish_redeployment() {
  set_work_buffer(WORKBUF_NONE);
  reset_sr_allowances();
  if (!check_land_supply_end_of_turn()) hand_on.end_player_turn();
}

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
