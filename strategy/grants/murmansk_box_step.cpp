#include "strategy/grants/murmansk_box_step.h"

#include <cstdio>

#include "model/map/movement_predicates.h"
#include "model/map/stacking.h"
#include "model/rules/mode_machine.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/rules/naval_mission_predicates.h"
#include "operations/naval/naval_movement_step.h"
#include "platform/gfx.h"
#include "strategy/conquest/vichy_france.h"
#include "strategy/grants/murmansk_box.h"
#include "ui/screens/phase_name_window.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int LAST_ASW_RETURN_TURN = 23;

bool port_friendly_to_germany() {
  return hex_friendly_to_nation(NATION_GERMANY, MURMANSK_PORT_X, MURMANSK_PORT_Y);
}

// With the port lost, the German fleets leave the box; the air
// units leave only in the Axis turn (in the Allied turn they stay).
void clear_box_of_lost_port() {
  if (port_friendly_to_germany()) return;
  if (hex_has_fleet(MURMANSK_BOX_X, MURMANSK_BOX_Y)) send_box_units_home(KIND_NAVAL);
  if (!port_friendly_to_germany() && hex_has_air_unit(MURMANSK_BOX_X, MURMANSK_BOX_Y) && phasing_side == SIDE_AXIS)
    send_box_units_home(KIND_AIR);
}

bool convoys_run() {
  return nation_table[NATION_USSR].status != STATUS_CONQUERED &&
         relation_nibble(NATION_USSR, NATION_BRITAIN) == REL_ALLIED;
}

bool spring() { return turn_number % 4 == 0; }

// How many factors of `count` move: the number chooser, which a
// computer-run Axis closes at once with its Done.
int choose_factors_to_move(const char* title_format, const char* text_format, int text_value, int count) {
  char title[80], text[80];
  std::snprintf(title, sizeof title, title_format, count);
  std::snprintf(text, sizeof text, text_format, text_value);
  if (phasing_side == SIDE_AXIS && side_is_computer(SIDE_AXIS)) queue_done_key();
  return choose_number(title, text, count);
}

void offer_asw_return() {
  if (!spring() || turn_number > LAST_ASW_RETURN_TURN || murmansk_asw <= 0) return;
  int k = choose_factors_to_move("Move up to %d ASW factors back from Murmansk", "%d ASW factors currently uncommitted",
                                 sw_asw, murmansk_asw);
  murmansk_asw -= k;
  sw_asw += k;
}

void offer_submarine_return() {
  if (!spring() || murmansk_subs <= 0) return;
  int k = choose_factors_to_move("Move up to %d sub factors back from Murmansk", "Currently %d SW in pool",
                                 sw_submarines, murmansk_subs);
  murmansk_subs -= k;
  sw_submarines += k;
}

void offer_submarines_to_murmansk() {
  if (sw_submarines <= 0) return;
  show_mess_message(42);
  current_phase_name = "MURMANSK MOVEMENT";
  redraw_window(WIN_PHASE_NAME);
  int k = choose_factors_to_move("Move up to %d sub factors to Murmansk", "Currently %d in Murmansk", murmansk_subs,
                                 sw_submarines);
  gfx_set_colour(7);
  gfx_fill_rect(217, 368, 420, 451);
  murmansk_subs += k;
  sw_submarines -= k;
}

// Germany may move units between Norway and the box while an Axis major
// holds the port with a fleet in it.
bool box_movement_open() {
  return murmansk_port_held_by_axis_major() && port_friendly_to_germany() &&
         hex_has_fleet(MURMANSK_PORT_X, MURMANSK_PORT_Y);
}

}  // namespace

void murmansk_box_movement() {
  clear_box_of_lost_port();
  if (!convoys_run()) {
    start_naval_movement();
    return;
  }
  if (phasing_side == SIDE_ALLIES) {
    offer_asw_return();
    start_naval_movement();
    return;
  }
  offer_submarine_return();
  offer_submarines_to_murmansk();
  if (!box_movement_open()) {
    start_naval_movement();
    return;
  }
  // A computer-run Axis ends this step through its own movement routine.
  set_mode(0, SUB_MOVE_MURMANSK);
  show_mess_message(43);
}
