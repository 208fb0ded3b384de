/*
 * Checks land supply at the end of a player turn and removes what cannot trace it.
 * check_land_supply_end_of_turn enters the supply mode, tests every stack and resupplies those
 * that trace, returning 1 when a ground unit is cut off. end_supply_phase, the phase's Done, first
 * lets a fleet run in progress finish. Then, once the player agrees or the side is computer run,
 * it eliminates unsupplied air bases, excess air and unsupplied units before handing the turn on.
 */
#include <cstdio>

#include "model/map/path_search.h"
#include "model/map/supply_rules.h"
#include "model/rules/elimination.h"
#include "model/rules/mode_machine.h"
#include "model/rules/turn_hand_on.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "operations/combat/combat_eliminations.h"
#include "operations/ground/unit_outlines.h"
#include "strategy/conquest/conquest.h"
#include "strategy/production/excess_air.h"
#include "strategy/supply/supply.h"
#include "strategy/supply/supply_marking.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"

namespace {

int order_of(int n) { return n > 0 && n < NATION_COUNT ? nation_table[n].setup_order : 0; }

// The unit whose supply decides the hex at the end of the turn: the first
// (bridgeheads aside) that is out of supply or is a phasing major's fleet.
stack_rec* unit_to_check(int x, int y) {
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    if (u->kind == KIND_BRIDGEHEAD) continue;
    // An out-of-supply unit of either side counts here, but a fleet counts only when its
    // controller's setup order equals phasing_side.
    if (u->supply == SUPPLY_OUT || (u->kind == KIND_NAVAL && order_of(u->controller) == phasing_side)) return u;
  }
  return nullptr;
}

void eliminate_unsupplied_air_bases() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      // A reference to the list head lets eliminate_unit unlink the unit from the hex, and next is
      // saved before eliminate_unit runs on u.
      stack_rec*& list = hex_at(x, y).units;
      // Only hexes whose first unit belongs to the phasing side are searched.
      if (!list || order_of(list->controller) != phasing_side) continue;
      for (stack_rec* u = list; u;) {
        stack_rec* next = u->next;
        if (u->kind == KIND_AIR_BASE && u->supply == SUPPLY_OUT) {
          u->origin_x = static_cast<std::uint8_t>(x);
          u->origin_y = static_cast<std::uint8_t>(y);
          eliminate_unit(list, u);
          redraw_hex(x, y);
        }
        u = next;
      }
    }
}

// Resupplies every stack that traces supply; true when a ground unit is
// cut off.
bool resupply_every_stack() {
  supply_sweep sweep;  // the map stands still while every stack is checked
  bool failure = false;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      stack_rec* unit = unit_to_check(x, y);
      if (!unit) continue;
      // Each search starts with clear path marks and the route-limited flag off, so nothing
      // carries over from the previous stack.
      clear_hex_bitset(*path_marks);
      supply_route_limited = 0;
      // Only a ground unit that fails the test counts as a failure; a fleet or other unit that
      // fails does not.
      if (supply_test(x, y, unit->controller, unit->nationality, true))
        resupply_stack(x, y);
      else if (unit->kind == KIND_GROUND)
        failure = true;
    }
  return failure;
}

}  // namespace

int check_land_supply_end_of_turn() {
  movement_work_rec* work = alloc_movement_work();
  update_extra_supply_sources();
  single_supply_search = 0;
  set_mode(MODE_SUPPLY, SUB_SUPPLY_FLEETS);
  work->selected_unit = nullptr;
  work->start_x = work->current_x = NO_HEX;
  set_message_line("Checking Land Supply... Please wait...");
  show_mess_message(1);
  clear_unit_outlines();
  supply_scratch_alloc();
  bool failure = resupply_every_stack();
  supply_scratch_free();
  if (!failure) {
    set_work_buffer(WORKBUF_NONE);
    set_message_line("");  // the check is over: its "please wait" must not stand under the next question
    return 0;
  }
  show_mess_message(2);
  unoutline_unsupplied_fleets();
  return 1;
}

int eliminate_unsupplied_units() {
  int x = 0, y = 0;
  // With no unsupplied hex there is nothing to remove, and 1 lets the phase end.
  if (!find_unsupplied_hex(x, y, false, true)) return 1;
  show_hex(x, y);
  static const char* const lines[] = {"Units are unsupplied and will be eliminated. OK?"};
  // A human player's No returns 0, which stops end_supply_phase before the turn is handed on.
  if (!(computer_control & phasing_side) && !ask_yes_no(lines, 1)) {
    show_hex(x, y);
    return 0;
  }
  eliminate_unsupplied_air_bases();
  eliminate_excess_air();
  for (int hx = 0; hx < MAP_COLUMNS; ++hx)
    for (int hy = 0; hy < MAP_ROWS; ++hy) remove_unsupplied_units_in_hex(hx, hy);
  return 1;
}

void end_supply_phase() {
  // A Done pressed with a fleet in hand only finishes that fleet's run.
  if (end_supply_phase_run()) return;
  if (!eliminate_unsupplied_units()) return;
  set_work_buffer(WORKBUF_NONE);
  if (phasing_side == SIDE_ALLIES) check_ussr_surrender_at_build();
  clear_unit_outlines();
  hand_on.end_player_turn();
}
