#include "strategy/turn/end_of_turn.h"

#include "model/rules/mode_machine.h"
#include "model/rules/turn_hand_on.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/order_chains.h"
#include "model/state/work_buffer.h"
#include "operations/combat/bridgehead_removal.h"
#include "operations/combat/combat_sequence.h"
#include "operations/ground/overstacking.h"
#include "operations/ground/stranded_units.h"
#include "operations/ground/unit_outlines.h"
#include "strategy/conquest/ussr_collapse.h"
#include "strategy/diplomacy/minor_allies.h"
#include "strategy/diplomacy/soviet_war_permission.h"
#include "strategy/production/excess_air.h"
#include "strategy/redeployment/redeployment.h"
#include "strategy/redeployment/sr_allowances.h"
#include "strategy/supply/supply.h"
#include "strategy/turn/phase_caption.h"
#include "strategy/turn/turn_end_air.h"
#include "strategy/conquest/ussr_collapse.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/windows.h"

namespace {

// A resumed pass ends with its Done: the sequence that opened it goes on.
void end_resumed_redeployment() {
  set_mode(MODE_SR, SUB_SR_REDEPLOY);
  dialog_done = 1;
}

// Air units left beyond their hex's capacity may still be redeployed in a
// resumed pass; whatever is left over is lost. A computer-run side has
// redeployed what it meant to and goes on. True when a pass was resumed.
bool settle_excess_air() {
  int x = 0, y = 0;
  bool resumed = false;
  if (find_air_over_capacity(x, y) && !side_is_computer(phasing_side) &&
      !ask_yes_no_line("There are air factors that are not in a city or airbase. Continue?")) {
    show_hex(x, y);
    resume_redeployment();
    run_event_loop();
    dialog_done = 0;
    resumed = true;
  }
  eliminate_excess_air();
  return resumed;
}

// The land supply check of the turn's end; with every unit supplied the
// corner picture of the new player turn shows and the outlines go (the
// fleets the check marks for supply runs among them). True when a unit is
// cut off.
bool check_supply_at_turn_end() {
  if (check_land_supply_end_of_turn()) return true;
  show_reinter_picture();
  clear_unit_outlines();
  return false;
}

}  // namespace

void finish_redeployment() {
  if (current_sub_mode == SUB_SR_RESUMED) {
    end_resumed_redeployment();
    return;
  }
  const bool axis = phasing_side == SIDE_AXIS;
  if (axis) {
    check_soviet_dow_permission(2);
    check_soviet_dow_permission(4);
  }
  if (turn_number == 2 && axis) {
    if (side_is_computer(phasing_side)) {  // the box's OK, and a yes for the question that follows
      queue_ok_key();
      queue_yes_no_key(1);
    }
    show_message_box("All Axis units in East Europe will be eliminated");
  }
  if (!ask_yes_no_line("Have you finished the SR of all units?")) return;
  remove_stranded_ground_units();
  if (!overstack_removal_confirmed()) return;
  set_work_buffer(WORKBUF_NONE);
  place_pending_air_bases();
  hand_on.destroy_listed_units();
  hand_on.clear_destruction_list();
  activate_entered_minor_allies();
  bool cut_off = check_supply_at_turn_end();
  // A resumed pass took the supply phase's place and may have moved units
  // out of supply or into it: the phase opens anew from a fresh check.
  if (settle_excess_air() && cut_off) cut_off = check_supply_at_turn_end();
  remove_idle_bridgeheads();
  eliminate_overstacks();
  settle_soviet_dow_captures();
  if (axis) {
    check_soviet_dow_permission(0);
    check_russian_garrison();
  }
  show_phase_name("END PLAYER-TURN");
  clear_all_orders();
  reset_sr_allowances();
  if (!cut_off) hand_on.end_player_turn();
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
