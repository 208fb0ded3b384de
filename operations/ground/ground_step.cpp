// One step of a selected ground unit into a neighbouring hex, and the jump
// of an exploiting unit to its group.
#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/ground/control_log.h"
#include "operations/ground/displacement.h"
#include "operations/ground/hex_capture.h"
#include "operations/ground/unit_move_steps.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"

namespace {

constexpr int ZOC_COST = 3;  // leaving a hex next to enemy armour

bool germany_and_ussr_at_war() { return at_war_both_ways(NATION_GERMANY, NATION_USSR); }
bool in_special_area(const hex_rec& h) { return (h.owner_word & HEX_SPECIAL_AREA) != 0; }
bool fronts_pass(int ctrl, const hex_rec& h) { return fronts_all_pass(ctrl, hex_land_fronts(h)); }

// Rule 0 gives only the tone, with no message.
bool refuse(int rule) {
  refusal_beep();
  if (rule) show_error_message(rule);
  return false;
}

// A click that is no neighbour of the unit's hex.
void not_adjacent(const movement_work_rec& work, int x, int y) {
  // A click on an empty hex that is not a neighbour only beeps. On a hex with units, the player is
  // told to deselect first, and the moving unit's hex is brought into view.
  refusal_beep();
  if (!hex_at(x, y).units) return;
  show_message_box("You must first Deselect the previously Selected unit");
  if (!hex_fully_in_view(work.current_x, work.current_y)) show_hex(work.current_x, work.current_y);
}

// The entry rules of the hex itself: friendship, war, the Soviet-German
// neutrality of Eastern Europe, the Pass options and the minor countries.
bool hex_may_be_entered(const movement_work_rec& work, const stack_rec* unit, int x, int y, bool hostile) {
  int ctrl = unit->controller;
  const hex_rec& h = hex_at(x, y);
  int held_by = hex_controller(h);
  bool axis_major = ctrl == NATION_GERMANY || ctrl == NATION_ITALY;
  // A hex that is not friendly to the controller can be entered only when it is hostile, or by
  // Germany or Italy into a hex held by an Axis minor.
  if (!hex_friendly_to_nation(ctrl, x, y) && !hostile && !(axis_major && is_axis_minor(held_by))) return refuse(0);
  // Germany may not enter hexes of an Axis minor at war with the USSR while Germany and the USSR
  // are still at peace, unless the USSR is conquered.
  if (ctrl == NATION_GERMANY && is_axis_minor(held_by) && at_war_both_ways(held_by, NATION_USSR) &&
      !germany_and_ussr_at_war() && !nation_conquered(NATION_USSR))
    return refuse(0);
  if (ctrl == NATION_USSR && hex_owner(h) == NATION_POLAND && !in_special_area(h) && !germany_and_ussr_at_war())
    return refuse(0);
  const hex_rec& start = hex_at(work.start_x, work.start_y);
  // The pass test is on the start hex of work, but the enemy check is around the unit's origin
  // hex: a unit whose origin on a pass front touches the enemy may not move at all.
  if (fronts_pass(ctrl, start) && hex_in_grid(unit->origin_x, unit->origin_y) &&
      enemy_unit_adjacent(hex_controller(hex_at(unit->origin_x, unit->origin_y)), unit->origin_x, unit->origin_y, false)) {
    show_error_line("This unit may not move due to pass option");
    return false;
  }
  if (fronts_pass(ctrl, h) && enemy_adjacent_on_pass_front(ctrl, x, y, false)) {
    show_error_line("This unit may not move adjacent to an enemy unit if a front with a pass option");
    return false;
  }
  int own = unit->nationality;
  // Minor nations lie between LAST_MAJOR and NATION_COUNT. A minor ally's units obey
  // minor_ally_hex_allowed, and any other minor's units stay in hexes that their own nation owns.
  if (own > LAST_MAJOR && own < NATION_COUNT) {
    if (nation_table[own].status == STATUS_MINOR_ALLY) {
      if (!minor_ally_hex_allowed(x, y, own)) return refuse(21);
    } else if (hex_owner(h) != own) {
      return refuse(22);
    }
  }
  if (fronts_pass(ctrl, h) && hostile) return refuse(23);
  if (ctrl == NATION_GERMANY && in_special_area(h) && hex_owner(h) == 16 && !germany_and_ussr_at_war() &&
      !nation_conquered(NATION_USSR)) {
    show_error_message(25);
    return false;
  }
  return true;
}

// Enemy ground units bar the hex.
bool enemy_ground_bars(const stack_rec* unit, int x, int y) {
  // The unit is stopped when the top unit's controller and the mover are at war both ways; Polish
  // units are also stopped by units at war with NATION_EAST_EUROPE.
  if (!hex_has_enemy_ground(unit->controller, x, y)) return false;
  int top = hex_at(x, y).units->controller;
  if (at_war_both_ways(top, unit->controller)) return true;
  return unit->nationality == NATION_POLAND && at_war_both_ways(top, NATION_EAST_EUROPE);
}

// 1, or 3 when the hex being left lies in the zone of control of enemy armour.
int step_cost(int ctrl, int x, int y) {
  // Directions run from 1 to 6, and one enemy armour unit across any side is enough. For example,
  // a unit with allowance 6 and 4 used, leaving such a hex, needs 4+3=7 > 6 and is refused.
  for (int d = 1; d <= 6; ++d)
    if (enemy_armor_across(ctrl, x, y, d)) return ZOC_COST;
  return 1;
}

// The unit enters the hex: enemy units that cannot stay are displaced, the
// entry is logged before control changes, and the hex is taken.
void enter_hex(movement_work_rec& work, stack_rec* unit, int x, int y, int direction, int cost) {
  int ctrl = unit->controller;
  // The global count is zeroed first so that a count left from an earlier step cannot mark this
  // unit.
  units_displaced = 0;
  if (hex_at(x, y).units && at_war_both_ways(hex_controller(hex_at(x, y)), ctrl)) displace_units_from_hex(x, y);
  // turn_flags 1 later bars this unit from aborting its move.
  if (units_displaced) unit->turn_flags = 1;
  move_unit_step_cost(unit, work.current_x, work.current_y, direction, cost);
  // Exploitation moves are not logged.
  if (current_sub_mode != SUB_COMBAT_EXPLOIT_MOVE) record_taken_hex(x, y, unit);
  take_hex_control(ctrl, x, y, &work);
  work.current_x = x;
  work.current_y = y;
}

}  // namespace

void ground_step_click(movement_work_rec& work, int x, int y) {
  stack_rec* unit = work.selected_unit;
  // hex_direction gives 1..6 for a neighbouring hex and 0 otherwise.
  int d = hex_direction(work.current_x, work.current_y, x, y);
  if (d == 0) {
    not_adjacent(work, x, y);
    return;
  }
  const hex_rec& here = hex_at(work.current_x, work.current_y);
  // Bit d-1 of the land sides lets the unit cross on land; otherwise only a crossing on that side
  // lets it through.
  if (!((hex_land_sides(here) >> (d - 1)) & 1) && !hex_has_crossing(work.current_x, work.current_y, d)) {
    refusal_beep();
    return;
  }
  int held_by = hex_controller(hex_at(x, y));
  // A hex held by nobody, or by a nation at war with the mover, counts as hostile.
  bool hostile = held_by == NATION_NOBODY || relation_nibble(held_by, unit->controller) == REL_AT_WAR;
  if (!hex_may_be_entered(work, unit, x, y, hostile)) return;
  if (enemy_ground_bars(unit, x, y)) {
    refusal_beep();
    return;
  }
  int cost = step_cost(unit->controller, work.current_x, work.current_y);
  int allowance = unit->type ? unit->type->movement : 0;
  // Too little movement left ends the move where the unit stands, rather than only refusing the
  // step.
  if (allowance < unit->movement_used + cost) {
    show_error_message(26);
    end_unit_move(work, 27);
    return;
  }
  enter_hex(work, unit, x, y, d, cost);
  // In exploitation a unit takes at most two steps, and reaching step_state 2 ends its move.
  if (current_sub_mode == SUB_COMBAT_EXPLOIT_MOVE && ++unit->step_state >= 2) {
    deselect_unit(work);
    return;
  }
  // A unit that has spent exactly its allowance ends its move without another click.
  if (unit->movement_used == allowance) end_unit_move(work, 27);
}

bool exploitation_jump(movement_work_rec& work, int x, int y) {
  stack_rec* unit = work.selected_unit;
  int least = 0;
  // group_min_moves fills least only when (x, y) is allowed for the unit's mission; otherwise the
  // caller falls back to a normal step.
  if (!group_min_moves(x, y, unit->mission, least)) return false;
  // The jump charges the least movement reported, and its target hex becomes the unit's origin.
  unit->movement_used = static_cast<std::int16_t>(least);
  move_unit_to_hex(unit, work.current_x, work.current_y, x, y);
  unit->origin_x = static_cast<std::uint8_t>(x);
  unit->origin_y = static_cast<std::uint8_t>(y);
  work.current_x = x;
  work.current_y = y;
  return true;
}
