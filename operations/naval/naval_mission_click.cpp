// The naval mission click of the offensive missions step: a fleet chosen
// with its mission, its destination, its route plotted as in naval
// movement, then more fleets of its port and the units that board.
#include <cstdio>

#include "model/map/movement_predicates.h"
#include "model/rules/elimination.h"
#include "model/rules/mode_machine.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "operations/air/airdrops.h"
#include "operations/combat/combat_sequence.h"
#include "operations/combat/ground_combat_choice.h"
#include "operations/ground/displacement.h"
#include "operations/naval/naval_boarding.h"
#include "model/rules/naval_mission_predicates.h"
#include "operations/naval/naval_missions.h"
#include "operations/naval/naval_movement.h"
#include "operations/naval/naval_paths.h"
#include "operations/naval/sea_areas.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/refusal_line.h"

namespace {

constexpr int PARIS_X = 13, PARIS_Y = 14;
constexpr char NEXT_MISSION_PROMPT[] = "Select air/naval unit for Offensive Mission, then (if air) Select its target hex";

// The three hexes where a fleet may land troops whatever the landform.
bool invasion_landform_ok(int x, int y) {
  unsigned land = hex_landform(hex_at(x, y));
  return land == LAND_BEACH || land == LAND_ISLAND || land == LAND_ISLAND_FORT || (x == 4 && y == 26) ||
         (x == 29 && y == 3) || (x == 32 && y == 21);
}

// During a minor's combat subturn only that minor's units may be picked; otherwise the
// controller's setup order must equal the phasing side. Returns true after showing the refusal.
bool fleet_side_refused(const stack_rec* unit) {
  char text[MESSAGE_LINE_BYTES];
  int minor = combat_subturn_minor();
  if (!minor) {
    if (nation_table[unit->controller].setup_order == phasing_side) return false;
    show_refusal_line(phasing_side == SIDE_ALLIES ? "You may Select only an Allied unit" : "You may Select only an Axis unit");
    return true;
  }
  if (unit->nationality == minor) return false;
  std::snprintf(text, sizeof text, "You can only move %s units!", nation_names[minor]);
  show_refusal_line(text);
  return true;
}

// Clears outline, mission and selection, so the next click chooses a fleet again.
void cancel_fleet(movement_work_rec* work, stack_rec* fleet) {
  fleet->outline = 0;
  fleet->mission = MISSION_NONE;
  redraw_hex(work->selected_x, work->selected_y);
  reset_movement_selection();
}

// The first click: the fleet and its mission.
void choose_fleet_and_mission(movement_work_rec* work, int x, int y) {
  // Only the top unit of the clicked hex is considered.
  stack_rec* fleet = hex_at(x, y).units;
  if (!fleet || fleet->kind != KIND_NAVAL || fleet_side_refused(fleet)) return;
  if (fleet->used) {
    show_error_message(fleet->used == USE_BUILT_THIS_TURN ? 204 : 75);
    return;
  }
  // A fleet in the US Box takes no mission while western_allied_port_exists holds; a transport
  // from the box is refused further on when safe_western_allied_port_exists holds.
  if (hex_in_us_box(x, y) && western_allied_port_exists()) {
    show_error_message(76);
    return;
  }
  if (fleet->nationality == NATION_FRANCE && hex_controller(hex_at(PARIS_X, PARIS_Y)) != NATION_FRANCE) {
    show_error_message(77);
    return;
  }
  work->selected_unit = fleet;
  work->selected_x = work->start_x = x;
  work->selected_y = work->start_y = y;
  static const char* const columns[] = {"Sea Transport", "Invasion/Bombardment"};
  static const char* const turn13_columns[] = {"Sea Transport", "Bombardment       "};
  // The row has no label, so the two choices stand where the computer
  // player clicks them.
  static const char* const rows[] = {"", ""};
  // The same condition as bombardment_turn; on that turn the second choice reads Bombardment but
  // still yields MISSION_INVASION.
  bool bombardment_only = scenario == SCENARIO_1939 && turn_number == 13 && phasing_side == SIDE_ALLIES;
  std::uint8_t choice = 1;
  set_message_line("Select Mission for naval unit");
  radio_grid_dialog(2, 1, &choice, bombardment_only ? turn13_columns : columns, rows, "Naval Unit Mission");
  // choice starts at 1, and any value but 2 gives sea transport.
  int mission = choice == 2 ? MISSION_INVASION : MISSION_SEA_TRANSPORT;
  if (hex_in_us_box(x, y) && mission == MISSION_SEA_TRANSPORT && safe_western_allied_port_exists()) {
    show_error_message(78);
    reset_movement_selection();
    return;
  }
  // current_x goes back to NO_HEX since no destination exists yet; the next click is taken by
  // choose_destination.
  fleet->mission = static_cast<std::int16_t>(mission);
  work->mission_flags = static_cast<std::uint8_t>(mission);
  work->fleet_mission = mission;
  work->current_x = NO_HEX;
  fleet->outline = 1;
  redraw_hex(x, y);
  show_mess_message(mission == MISSION_SEA_TRANSPORT ? 8 : 9);
}

// A transport must end in a port held by the fleet's controller or an ally, where entering would
// not take control.
bool transport_destination_refused(const stack_rec* fleet, int x, int y) {
  const hex_rec& h = hex_at(x, y);
  if (!(h.terrain_word & HEX_PORT)) {
    show_error_line("This hex does not have a port, choose another hex.");
    return true;
  }
  int holder = hex_controller(h);
  if (holder != fleet->controller && relation_state(fleet->controller, holder) != REL_ALLIED) {
    show_error_message(84);
    return true;
  }
  if (entering_takes_control(x, y, fleet->nationality)) {
    show_error_message(85);
    return true;
  }
  return false;
}

// An enemy 9-factor fleet guards the beach: only an airborne drop on an
// empty hex can clear it.
bool guarded_beach_refused(movement_work_rec* work, stack_rec* fleet, int x, int y) {
  // Returns true in both outcomes: with the drop, the mode switches to the fleet airdrop step with
  // the hex recorded and the fleet still selected; without it the mission is cancelled.
  if (!enemy_nine_factor_fleet(fleet->controller, x, y)) return false;
  if (!hex_has_ground_unit(x, y) && ask_yes_no_line("Do you wish to airborne drop to negate the 9-factor fleet?")) {
    fleet_airdrop_x = x;
    fleet_airdrop_y = y;
    set_mode(MODE_COMBAT, SUB_COMBAT_FLEET_AIRDROP);
    show_mess_message(10);
    return true;
  }
  show_error_message(87);
  cancel_fleet(work, fleet);
  return true;
}

// The click after the mission: the destination.
void choose_destination(movement_work_rec* work, int x, int y) {
  stack_rec* fleet = work->selected_unit;
  // Clicking the fleet's own hex asks first; a yes goes on to check that hex like any other.
  if (x == work->selected_x && y == work->selected_y &&
      !ask_yes_no_line("Do you wish to Select this hex as the destination for your Sea Transport?")) {
    show_error_line("Naval Mission aborted; Select another air/naval unit");
    cancel_fleet(work, fleet);
    return;
  }
  const hex_rec& h = hex_at(x, y);
  // Only the destination's land fronts are tested here, unlike destination_fronts in boarding,
  // which adds the water fronts.
  if (!nation_offensive_on_front(fleet->controller, static_cast<int>(hex_land_fronts(h)))) {
    show_error_message(79);
    return;
  }
  if (!hexes_share_sea_area(work->selected_x, work->selected_y, x, y)) {
    show_error_message(work->fleet_mission == MISSION_INVASION ? 80 : 81);
    return;
  }
  if (!extra_hex_rule_ok(x, y, fleet->controller)) {
    show_error_message(82);
    return;
  }
  if (!cooperation_hex_allowed(x, y, fleet->controller)) {
    show_error_message(83);
    return;
  }
  if (work->fleet_mission == MISSION_SEA_TRANSPORT) {
    if (transport_destination_refused(fleet, x, y)) return;
  } else {
    if (!invasion_landform_ok(x, y)) {
      show_error_message(86);
      return;
    }
    if (guarded_beach_refused(work, fleet, x, y)) return;
  }
  // With current_path now set, later clicks go to naval_move_click to plot the route.
  hex_at(x, y).marks |= HEX_MARK_STEP;
  redraw_hex(x, y);
  work->current_x = x;
  work->current_y = y;
  work->current_path = new_naval_path(x, y);
  fleet->origin_x = static_cast<std::uint8_t>(work->selected_x);
  fleet->origin_y = static_cast<std::uint8_t>(work->selected_y);
  show_hex(work->selected_x, work->selected_y);
  show_mess_message(11);
}

}  // namespace

// A path with no selected unit means the route is done and boarding runs; a path with a unit means
// plotting; no path and no fleet means the first click; otherwise the destination. No work record
// or an off-grid click does nothing.
void naval_mission_click(int x, int y) {
  movement_work_rec* work = movement_work();
  if (!work || !hex_in_grid(x, y)) return;
  if (work->current_path && !work->selected_unit)
    board_convoy_click(work, x, y);
  else if (work->current_path)
    naval_move_click(x, y, 1);
  else if (work->selected_x == NO_HEX || !work->selected_unit)
    choose_fleet_and_mission(work, x, y);
  else
    choose_destination(work, x, y);
}

// Returns 0 only when no path exists; while a unit is still selected the route is unfinished and
// it returns 1 doing nothing.
int complete_naval_mission_path() {
  movement_work_rec* work = movement_work();
  if (!work) return 0;
  naval_path_rec* route = work->current_path;
  if (!route) {
    if (hex_in_grid(work->selected_x, work->selected_y))
      if (stack_rec* top = hex_at(work->selected_x, work->selected_y).units) top->outline = 0;
    // A fleet picked but never sent anywhere stays in port with no mission.
    if (work->selected_unit) work->selected_unit->mission = MISSION_NONE;
    reset_movement_selection();
    return 0;
  }
  if (work->selected_unit) return 1;
  bool invasion = work->fleet_mission == MISSION_INVASION;
  const naval_point& end = route->points[route->point_count - 1];
  // The first call ends fleet joining: transports start loading, invasions with no troops to take
  // or on the bombardment-only turn finish at once, others prompt for boarding. A later call
  // unmarks the path and displaces naval units at an invasion's end.
  if (work->chosen_fronts == 0) {
    work->chosen_fronts = 1;
    if (!invasion) {
      set_mode(MODE_COMBAT, SUB_COMBAT_TRANSPORT_LOAD);
      start_sea_transport_moves();
    } else if (!port_has_invaders(work) || bombardment_turn()) {
      unmark_path_hexes(route);
      displace_units_of_kind(KIND_NAVAL, end.x, end.y);
      reset_movement_selection();
      set_message_line(NEXT_MISSION_PROMPT);
    } else {
      set_message_line("Select ground/air unit(s) in marked port hexes to join the Transport fleet(s)");
    }
    return 1;
  }
  unmark_path_hexes(route);
  if (invasion) displace_units_of_kind(KIND_NAVAL, end.x, end.y);
  reset_movement_selection();
  set_message_line(NEXT_MISSION_PROMPT);
  return 1;
}

// A no leaves everything as it was; the unit simply does not board.
void abort_transport_for_stacking(naval_path_rec* route) {
  if (!ask_yes_no_line("Hex is at stacking limits, do you wish to abort transport?")) return;
  abort_naval_transport(route);
  set_message_line(NEXT_MISSION_PROMPT);
}

// Each carried unit returns to the origin board recorded; each fleet tagged with the route id
// returns to its origin unused with movement_used cleared; then the path record is freed.
void abort_naval_transport(naval_path_rec* route) {
  movement_work_rec* work = movement_work();
  unmark_path_hexes(route);
  while (stack_rec* unit = pop_unit(route->carried_units)) {
    unit->mission = MISSION_NONE;
    place_unit_in_hex(unit, unit->origin_x, unit->origin_y);
    redraw_hex(unit->origin_x, unit->origin_y);
  }
  int fx = 0, fy = 0;
  // find_fleet_of_path gives the next hex holding a tagged fleet, and the inner loop picks that
  // fleet out of its stack.
  while (find_fleet_of_path(fx, fy, route->id)) {
    stack_rec* fleet = nullptr;
    for (stack_rec* u = hex_at(fx, fy).units; u && !fleet; u = u->next)
      if (u->kind == KIND_NAVAL && u->movement_used == route->id) fleet = u;
    unlink_from_hex(fx, fy, fleet);
    fleet->mission = MISSION_NONE;
    fleet->used = USE_NONE;
    fleet->movement_used = 0;
    place_unit_in_hex(fleet, fleet->origin_x, fleet->origin_y);
    redraw_hex(fx, fy);
    redraw_hex(fleet->origin_x, fleet->origin_y);
  }
  free_naval_path(route->id);
  work->current_path = nullptr;
  if (work->selected_unit) {
    work->selected_unit->outline = 0;
    work->selected_unit->mission = MISSION_NONE;
  }
  reset_movement_selection();
}
