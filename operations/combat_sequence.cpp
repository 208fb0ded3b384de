#include "operations/combat_sequence.h"

#include "model/codes.h"
#include "model/game_state.h"
#include "model/mode_machine.h"
#include "model/turn_flow.h"
#include "operations/airdrops.h"
#include "operations/attrition.h"
#include "operations/combat_record.h"
#include "operations/movement_work.h"
#include "strategy/conquest.h"

// not built yet: the step waits for the player and does nothing.
void finish_sea_transport_moves() {}
// not built yet: the transports land and the airdrops follow at once.
void start_sea_transport_moves() {
  land_transports_and_invaders();
  start_normal_airdrop();
}
void redraw_sea_transported_units() {}

// not built yet: no attack follows the first attrition stage, so the fronts
// left for later are resolved at once; the end of combat ends the (sub-)turn
// with only the conquest checks.
void close_combat_step() {
  if (current_sub_mode == SUB_COMBAT_ATTRITION) {
    if (movement_work_rec* work = movement_work()) attrition_fronts_chosen = work->chosen_fronts;
    ai_dispatch_pending = 1;
    set_mode(MODE_COMBAT, SUB_COMBAT_ATTRITION_LATE);
    start_attrition_combat();
    return;
  }
  free_combat_record();
  end_turn_conquest_checks();
  end_player_turn();
}
