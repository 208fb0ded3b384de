/*
 * Handles the clicks that fill a convoy once its route is plotted: first more fleets of the
 * embarkation port join it, then ground and air units board it. work->chosen_fronts acts as the
 * phase flag, 0 while fleets join and nonzero once units board, and board_convoy_click dispatches
 * on it and on the fleet's mission. A joining fleet gets the route id in movement_used and moves
 * to the route's end. A boarding unit leaves its hex for the route's carried list with its origin
 * recorded, which is how the abort and landing code elsewhere finds both.
 */
#include "operations/naval/naval_boarding.h"

#include <cstdio>

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/stacking.h"
#include "model/rules/elimination.h"
#include "model/rules/factor_sums.h"
#include "model/rules/mode_machine.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "operations/combat/combat_sequence.h"
#include "operations/naval/interception_records.h"
#include "model/rules/naval_mission_predicates.h"
#include "operations/naval/naval_missions.h"
#include "operations/naval/naval_paths.h"
#include "model/rules/north_africa.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/messages.h"

namespace {

// Naval factors a convoy needs for each factor it carries.
constexpr int TRANSPORT_CAPACITY = 2, INVASION_CAPACITY = 3;

// The US Box counts as one port, so any two of its hexes match.
bool same_port(int x1, int y1, int x2, int y2) {
  return (x1 == x2 && y1 == y2) || (hex_in_us_box(x1, y1) && hex_in_us_box(x2, y2));
}

// A unit with no type is never airborne.
bool is_airborne(const stack_rec* u) { return u->type && u->type->category == CATEGORY_AIRBORNE; }

// Water and land fronts of the route's last point together; a nation must hold an offensive on
// them for its fleets and units to sail.
unsigned destination_fronts(const naval_path_rec* route) {
  const hex_rec& h = hex_at(route->points[route->point_count - 1].x, route->points[route->point_count - 1].y);
  return hex_water_fronts(h) | hex_land_fronts(h);
}

bool is_activated_minor_ally(int nation) {
  int order = nation_table[nation].setup_order;
  return order >= ORDER_ALLIED_MINOR && order <= ORDER_AXIS_MINOR_NEW;
}

// 0 when the minor's unit may sail there; else the refusal of the rule.
int minor_refusal(const stack_rec* unit, const naval_path_rec* route) {
  // Majors pass at once. An activated minor is judged by minor_ally_hex_allowed at the route's end
  // (refusal 90); any other minor may only sail to a hex it owns (refusal 91).
  if (unit->nationality <= LAST_MAJOR) return 0;
  const naval_point& end = route->points[route->point_count - 1];
  if (is_activated_minor_ally(unit->nationality)) return minor_ally_hex_allowed(end.x, end.y, unit->nationality) ? 0 : 90;
  return hex_owner(hex_at(end.x, end.y)) == unit->nationality ? 0 : 91;
}

// The origin recorded here is where abort_naval_transport puts the unit back. Only ground units
// pay the boarding cost in movement, and air units also add their factors to air_aboard.
void board(naval_path_rec* route, stack_rec* unit, int x, int y, int cost) {
  unlink_from_hex(x, y, unit);
  push_unit(route->carried_units, unit);
  unit->origin_x = static_cast<std::uint8_t>(x);
  unit->origin_y = static_cast<std::uint8_t>(y);
  if (unit->kind == KIND_GROUND) unit->movement_used = static_cast<std::int16_t>(unit->movement_used + cost);
  int f = unit_factors(unit);
  route->carried_factors += f;
  if (unit->kind == KIND_AIR) route->air_aboard += f;
  redraw_hex(x, y);
}

// chosen_fronts is set first so later clicks are taken as boarding, not joining.
void enter_transport_load(movement_work_rec* work) {
  work->chosen_fronts = 1;
  set_mode(MODE_COMBAT, SUB_COMBAT_TRANSPORT_LOAD);
  start_sea_transport_moves();
}

// The convoy is whole: transports start loading, invasions take troops or
// complete at once.
void convoy_complete(movement_work_rec* work, const char* invasion_prompt) {
  if (work->fleet_mission == MISSION_SEA_TRANSPORT) {
    enter_transport_load(work);
    return;
  }
  // An invasion with no ground unit left in the port to take, or on the bombardment-only turn, is
  // completed at once instead of prompting.
  work->chosen_fronts = 1;
  if (!port_has_invaders(work) || bombardment_turn())
    complete_naval_mission_path();
  else
    set_message_line(invasion_prompt);
}

// A click in the embarkation port adds its top fleet to the convoy; a click there on an empty hex
// ends joining.
void join_convoy(movement_work_rec* work, int x, int y) {
  naval_path_rec* route = work->current_path;
  stack_rec* fleet = hex_at(x, y).units;
  if (!same_port(x, y, work->selected_x, work->selected_y)) {
    show_error_message(88);
    return;
  }
  if (!fleet) {
    convoy_complete(work, "Select ground/air unit(s) in marked port hexes to join Transport fleet(s)");
    return;
  }
  if (fleet->kind != KIND_NAVAL) {
    show_error_message(88);
    return;
  }
  if (fleet->used) {
    show_error_message(75);
    return;
  }
  // The fleet's own controller must hold an offensive on the destination's fronts.
  if (!nation_offensive_on_front(fleet->controller, static_cast<int>(destination_fronts(route)))) {
    show_error_message(79);
    return;
  }
  const naval_point& end = route->points[route->point_count - 1];
  // The route id kept in movement_used lets abort_naval_transport and send_fleets_back find this
  // fleet at the destination; its origin is the port it returns to. E.g. a 4-factor fleet joining
  // 6 naval factors lifts the route to 10.
  fleet->used = USE_USED;
  route->naval_factors += unit_factors(fleet);
  fleet->movement_used = static_cast<std::int16_t>(route->id);
  fleet->origin_x = static_cast<std::uint8_t>(work->selected_x);
  fleet->origin_y = static_cast<std::uint8_t>(work->selected_y);
  fleet->mission = static_cast<std::int16_t>(work->fleet_mission);
  move_unit_to_hex(fleet, x, y, end.x, end.y);
  // Once the port holds no more fleets, joining ends without a further click.
  if (!hex_has_fleet(x, y))
    convoy_complete(work, "Select ground unit(s) from the fleet's embarkation port to join Invasion fleet(s)");
}

// A transport may load at any point of its route: the clicked hex is looked up among them, a US
// Box click maps to point 0 when the route starts in the box, and a hex off the route is ignored.
void board_sea_transport(movement_work_rec* work, int x, int y) {
  naval_path_rec* route = work->current_path;
  int k = path_point_index(route, x, y);
  if (k == NO_POINT && hex_in_us_box(x, y) && hex_in_us_box(route->points[0].x, route->points[0].y)) k = 0;
  if (k == NO_POINT) return;
  const naval_point& port = route->points[k];
  if (!hex_friendly_to_nation(route->nation, port.x, port.y)) {
    show_error_message(84);
    return;
  }
  if (!(hex_at(port.x, port.y).terrain_word & HEX_PORT) && !hex_in_us_box(port.x, port.y)) {
    show_error_message(61);
    return;
  }
  stack_rec* unit = hex_at(port.x, port.y).units;
  if (!unit) return;
  if (unit->kind != KIND_GROUND && unit->kind != KIND_AIR) {
    show_error_message(89);
    return;
  }
  if (int refusal = minor_refusal(unit, route)) {
    show_error_message(refusal);
    return;
  }
  int f = unit_factors(unit);
  // Each carried factor needs TRANSPORT_CAPACITY naval factors: with 6 naval and 2 aboard, a
  // 1-factor unit gives 6 >= 6 and boards, a 2-factor one gives 6 < 8 and is refused.
  bool capacity_ok = route->naval_factors >= TRANSPORT_CAPACITY * (route->carried_factors + f);
  const naval_point& end = route->points[route->point_count - 1];
  int cost = 0;
  if (unit->kind == KIND_GROUND) {
    if (unit->supply == SUPPLY_OUT) {
      set_message_line("Unit must be in supply to board");
      return;
    }
    // Cost is 1, plus 2 each when the port or the mission's start hex lies in an enemy armour
    // zone; the limit is checked only when extra is added. Both in a zone gives 5, so a unit of
    // movement 4 with none used is refused.
    cost = 1 + (enemy_armor_zoc(port.x, port.y) ? 2 : 0) +
           (enemy_armor_zoc(work->start_x, work->start_y) ? 2 : 0);
    if (cost > 1 && unit->type && unit->type->movement < cost + unit->movement_used) {
      show_error_message(95);
      return;
    }
    if (!capacity_ok) {
      show_error_message(94);
      return;
    }
    // A German unit carried into western North Africa from outside it must fit under
    // africa_limit_left together with German factors already there and ground factors already
    // aboard; otherwise the player may call off the whole transport.
    if (unit->controller == NATION_GERMANY && !is_north_africa_west(port.x, port.y) &&
        is_north_africa_west(end.x, end.y) &&
        f + german_factors_in_africa() + carried_ground_factors(route->carried_units) > africa_limit_left()) {
      set_message_line("Germany can only supply up to 18 factors in Africa.  Choose another hex.");
      abort_transport_for_stacking(route);
      return;
    }
  } else {
    if (unit->used || unit->movement_used) {
      show_error_message(92);
      return;
    }
    if (hex_air_factors(end.x, end.y) + f > air_capacity(end.x, end.y, unit->controller)) {
      show_error_message(93);
      return;
    }
    if (!capacity_ok) {
      show_error_message(94);
      return;
    }
  }
  board(route, unit, port.x, port.y, cost);
  // Aboard, a transported unit keeps the length of its voyage.
  unit->mission = static_cast<std::int16_t>(route->point_count);
}

// Invaders must come from the port where the fleets began and be unmoved, supplied,
// non-replacement ground units.
void board_invasion(movement_work_rec* work, int x, int y) {
  naval_path_rec* route = work->current_path;
  if (!same_port(x, y, work->selected_x, work->selected_y)) {
    set_message_line("You must Select a unit from the hex the fleet began its Mission in");
    return;
  }
  stack_rec* unit = hex_at(x, y).units;
  if (!unit) return;
  if (!nation_offensive_on_front(unit->controller, static_cast<int>(destination_fronts(route)))) {
    set_message_line("This nation did not choose an Offensive option for this Front");
    return;
  }
  if (unit->kind != KIND_GROUND) {
    show_error_line("Select a ground unit");
    return;
  }
  if (unit->type && unit->type->category == CATEGORY_REPLACEMENT) {
    show_error_line("Replacement counters can only move during the SR phase.");
    return;
  }
  const char* refusal = nullptr;
  if (unit->supply == SUPPLY_OUT)
    refusal = "Unit must be in supply to board";
  else if (unit->movement_used)
    refusal = "Ground unit must have begun turn in port hex";
  else if (route->naval_factors < INVASION_CAPACITY * (route->carried_factors + unit_factors(unit)))
    refusal = "There are not enough fleet factors in the convoy to carry this unit";
  else if (int minor = minor_refusal(unit, route))
    refusal = minor == 90 ? "This move violates minor ally restrictions" : "A Minor unit may not leave its country";
  if (refusal) {
    set_message_line(refusal);
    return;
  }
  board(route, unit, x, y, 0);
  // Aboard, an invader is marked as one, ready to land.
  unit->mission = MISSION_INVADER;
  // After every boarding, the set-up completes by itself once no non-airborne ground unit is left
  // in the port or on the bombardment-only turn.
  if (!port_has_invaders(work) || bombardment_turn()) complete_naval_mission_path();
}

}  // namespace

bool bombardment_turn() { return scenario == SCENARIO_1939 && turn_number == 13 && phasing_side == SIDE_ALLIES; }

// A selected hex off the grid counts as holding no invaders, and airborne ground units never
// count.
bool port_has_invaders(const movement_work_rec* work) {
  if (!hex_in_grid(work->selected_x, work->selected_y)) return false;
  for (const stack_rec* u = hex_at(work->selected_x, work->selected_y).units; u; u = u->next)
    if (u->kind == KIND_GROUND && !is_airborne(u)) return true;
  return false;
}

// chosen_fronts 0 means fleets are still joining; after that the fleet's mission picks the
// boarding rule.
void board_convoy_click(movement_work_rec* work, int x, int y) {
  if (work->chosen_fronts == 0)
    join_convoy(work, x, y);
  else if (work->fleet_mission == MISSION_SEA_TRANSPORT)
    board_sea_transport(work, x, y);
  else
    board_invasion(work, x, y);
}
