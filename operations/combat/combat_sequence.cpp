#include "operations/combat/combat_sequence.h"

#include "model/rules/mode_machine.h"
#include "model/rules/turn_hand_on.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "operations/air/airdrops.h"
#include "operations/combat/attrition.h"
#include "operations/combat/ground_combat_choice.h"
#include "strategy/conquest/conquest.h"
#include "ui/toolkit/messages.h"

// not built yet: the step waits for the player and does nothing.
void finish_sea_transport_moves() {}
// not built yet: while a convoy loads, the player picks the units to board;
// otherwise the transports land and the airdrops follow at once.
void start_sea_transport_moves() {
  if (current_sub_mode == SUB_COMBAT_TRANSPORT_LOAD) {
    set_message_line("Select a Unit to be moved to Sea Tranport port or  Select Done");
    return;
  }
  land_transports_and_invaders();
  start_normal_airdrop();
}
void redraw_sea_transported_units() {}

namespace {

// A major of the phasing side (the minor ally in its own sub-turn) chose
// Offensive on some front.
bool offensive_follows() {
  const int minor = combat_subturn_minor();
  const int first = minor ? minor : phasing_side == SIDE_ALLIES ? NATION_FRANCE : NATION_GERMANY;
  const int last = minor ? minor : phasing_side == SIDE_ALLIES ? NATION_USSR : NATION_ITALY;
  for (int n = first; n <= last; ++n) {
    const nation_rec& r = nation_table[n];
    if (r.option_east == OPTION_OFFENSIVE || r.option_west == OPTION_OFFENSIVE || r.option_med == OPTION_OFFENSIVE)
      return true;
  }
  return false;
}

// The fronts chosen for attrition are resolved: the offensive begins with
// its air missions, or the remaining fronts are resolved at once.
void close_first_attrition_stage() {
  movement_work_rec* work = movement_work();
  if (work) attrition_fronts_chosen = work->chosen_fronts;
  if (!offensive_follows()) {
    ai_dispatch_pending = 1;
    set_mode(MODE_COMBAT, SUB_COMBAT_ATTRITION_LATE);
    start_attrition_combat();
    return;
  }
  if (combat_rec* c = combat_record()) c->mission_unit = nullptr;
  reset_movement_selection();
  if (work) work->intercept_side = 0;
  set_mode(MODE_COMBAT, SUB_COMBAT_MISSIONS);
  show_mess_message(44);
}

}  // namespace

// not built yet: the end of combat ends the (sub-)turn with only the
// conquest checks.
void close_combat_step() {
  clear_attacked_marks();
  if (current_sub_mode == SUB_COMBAT_ATTRITION) {
    close_first_attrition_stage();
    return;
  }
  free_combat_record();
  end_turn_conquest_checks();
  hand_on.end_player_turn();
}
