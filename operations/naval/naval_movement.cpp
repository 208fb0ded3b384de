/*
 * Handles the clicks of naval movement, also used to plot a mission's route and an intercepting
 * move: pick a fleet, pick its destination port, then plot the path or call it off.
 * naval_move_click dispatches on the work record: no selected unit means selection, current_x
 * still NO_HEX means the destination, and otherwise each click extends or aborts the path. A
 * destination matching a finished path from the same port may instead join that task force, the
 * fleet carrying the path id in movement_used. return_plotted_fleet and offer_abort undo a plot in
 * progress.
 */
#include "operations/naval/naval_movement.h"

#include <cstdio>

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/stacking.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "operations/naval/interception.h"
#include "operations/naval/interception_records.h"
#include "operations/naval/naval_movement_plot.h"
#include "operations/naval/naval_paths.h"
#include "operations/naval/sea_areas.h"
#include "ui/map/map_view.h"
#include "ui/map/map_window.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"

std::int32_t no_fleet_to_move = 0;

namespace {

// Every click on the US Box acts on the fleets' cell, which stands for the box.
constexpr int BOX_FLEET_X = 0, BOX_FLEET_Y = 2;

// The hex's water-front bits, used as a sea-area mask by the area queries.
int water_code(int x, int y) { return static_cast<int>(hex_water_fronts(hex_at(x, y))); }

// The same side rule as for missions, but the minor is the one of the work's current subturn.
bool fleet_side_refused(const movement_work_rec* work, const stack_rec* fleet) {
  char text[MESSAGE_LINE_BYTES];
  if (!work->minor_subturns) {
    if (nation_table[fleet->controller].setup_order == phasing_side) return false;
    show_error_line(phasing_side == SIDE_ALLIES ? "You may only choose an allied fleet" : "You may only choose an axis fleet");
    return true;
  }
  int minor = work->subturn_nations[work->subturn_index];
  if (fleet->nationality == minor) return false;
  std::snprintf(text, sizeof text, "You can only move %s fleets!", nation_names[minor]);
  show_error_line(text);
  return true;
}

// The top unit must be a fleet standing at its recorded origin. With Pass on every front of its
// water, it may not sail from a single sea area holding an enemy fleet, nor with enemy air within
// four hexes.
void select_fleet(movement_work_rec* work, int x, int y) {
  stack_rec* fleet = hex_at(x, y).units;
  if (!fleet || fleet->kind != KIND_NAVAL) {
    show_error_message(207);
    return;
  }
  if (fleet->origin_x != x || fleet->origin_y != y) {
    show_error_message(199);
    return;
  }
  int code = water_code(x, y);
  work->fleet_fronts_pass = fronts_all_pass(fleet->controller, static_cast<unsigned>(code));
  work->fleet_sea_bits = static_cast<std::uint8_t>(code);
  if (work->fleet_fronts_pass && ((count_sea_areas(code) == 1 && enemy_fleet_in_sea_area(code, fleet->controller)) ||
                                  enemy_air_within_four(fleet->controller, x, y))) {
    show_error_message(200);
    return;
  }
  if (fleet_side_refused(work, fleet)) return;
  // A fleet that has moved is refused unless current_sub_mode is 1.
  if (fleet->movement_used && current_sub_mode != 1) {
    show_error_message(201);
    return;
  }
  work->selected_unit = fleet;
  fleet->outline = 1;
  work->selected_x = x;
  work->selected_y = y;
  redraw_hex(x, y);
  show_mess_message(work->mission_flags == MISSION_SEA_TRANSPORT ? 8 : 22);
}

void deselect_fleet(movement_work_rec* work) {
  work->selected_unit->outline = 0;
  redraw_hex(work->selected_x, work->selected_y);
  reset_movement_selection();
}

// A fleet whose nation has Pass on every front of the destination may not
// base near enemy air or where enemy fleets sail. An empty land-front mask
// names no sea.
bool pass_rules_refuse(const movement_work_rec* work, int controller, int x, int y) {
  const hex_rec& h = hex_at(x, y);
  unsigned water = hex_water_fronts(h), land = hex_land_fronts(h);
  if (!fronts_all_pass(controller, water | land)) return false;
  if (enemy_air_within_four(controller, x, y)) {
    show_error_message(210);
    return true;
  }
  int start_code = water_code(work->selected_x, work->selected_y);
  // The start hex counts only when it borders more than one sea area, and then only in the areas
  // it shares with the destination's water; the land mask is tried only when non-empty.
  if (enemy_fleet_in_sea_area(static_cast<int>(water), controller) ||
      (land && enemy_fleet_in_sea_area(static_cast<int>(land), controller)) ||
      (count_sea_areas(start_code) > 1 && enemy_fleet_in_sea_area(start_code & static_cast<int>(water), controller))) {
    show_error_message(211);
    return true;
  }
  return false;
}

// Majors and Axis minors may base in any hex friendly to their nationality that
// anglo_french_intercept_allowed accepts; any other minor only where its own nation controls the
// hex.
bool base_refused(const stack_rec* fleet, int x, int y) {
  int nationality = fleet->nationality;
  if ((nationality >= FIRST_MAJOR && nationality <= LAST_MAJOR) || is_axis_minor(nationality)) {
    if (!hex_friendly_to_nation(nationality, x, y)) {
      show_error_message(213);
      return true;
    }
    if (!anglo_french_intercept_allowed(x, y, fleet->controller)) {
      show_error_message(214);
      return true;
    }
    return false;
  }
  if (hex_controller(hex_at(x, y)) == nationality) return false;
  char text[MESSAGE_LINE_BYTES];
  std::snprintf(text, sizeof text, "You may only base in %s", nation_names[nationality]);
  show_error_line(text);
  return true;
}

// Offers each finished path from the fleet's port to the destination; the
// fleet that takes one joins its task force and sails straight there.
bool join_task_force(movement_work_rec* work, int x, int y) {
  static const char* const question[] = {"Take this same path?"};
  int sx = work->selected_x, sy = work->selected_y;
  for (naval_path_rec* path = work->path_list; path; path = path->next) {
    const naval_point& start = path->points[0];
    const naval_point& end = path->points[path->point_count - 1];
    if (start.x != sx || start.y != sy || end.x != x || end.y != y) continue;
    mark_path_hexes(path);
    // A no unmarks that path and offers the next match; a yes adds the fleet to the path with its
    // id and moves it straight to the destination with no plotting.
    if (!ask_yes_no(question, 1)) {
      unmark_path_hexes(path);
      continue;
    }
    stack_rec* fleet = work->selected_unit;
    path->fleets++;
    fleet->movement_used = static_cast<std::int16_t>(path->id);
    fleet->outline = 0;
    fleet->origin_x = start.x;
    fleet->origin_y = start.y;
    move_unit_to_hex(fleet, sx, sy, x, y);
    unmark_path_hexes(path);
    reset_movement_selection();
    show_fleet_moved_prompt();
    return true;
  }
  return false;
}

// Clicking the fleet's own hex drops the selection. The port must have naval capacity left for the
// whole fleet, e.g. 4 for a 4-factor fleet.
void choose_destination(movement_work_rec* work, int x, int y) {
  stack_rec* fleet = work->selected_unit;
  int sx = work->selected_x, sy = work->selected_y;
  if (x == sx && y == sy) {
    deselect_fleet(work);
    set_message_line("Select a fleet to move");
    return;
  }
  hex_rec& h = hex_at(x, y);
  if (!(h.terrain_word & HEX_PORT)) {
    show_error_message(208);
    return;
  }
  if (naval_capacity_left(x, y) < unit_factors(fleet)) {
    show_error_message(209);
    return;
  }
  if (pass_rules_refuse(work, fleet->controller, x, y)) return;
  if (!hexes_share_sea_area(sx, sy, x, y)) {
    show_error_message(212);
    return;
  }
  if (base_refused(fleet, x, y)) return;
  if (join_task_force(work, x, y)) return;
  h.marks |= HEX_MARK_STEP;
  redraw_hex(x, y);
  work->current_x = x;
  work->current_y = y;
  work->current_path = new_naval_path(x, y);
  fleet->origin_x = static_cast<std::uint8_t>(sx);
  fleet->origin_y = static_cast<std::uint8_t>(sy);
  show_mess_message(23);
  show_hex(sx, sy);
}

// An intercepting fleet that stops on a hex of its target's route meets the
// task force there.
void stop_interceptor_on_target_route(movement_work_rec* work) {
  // Only in interception with a target: if the path ends on the target's route at index k, the
  // destination mark is dropped, k is stored in the fleet's mission and the path finishes there.
  if (!in_interception_step() || !work->design_interception) return;
  naval_path_rec* path = work->current_path;
  const naval_point end = path->points[path->point_count - 1];
  int k = path_point_index(work->design_interception->target, end.x, end.y);
  if (k == NO_POINT) return;
  hex_at(work->current_x, work->current_y).marks &= static_cast<std::uint8_t>(~HEX_MARK_STEP);
  redraw_hex(work->current_x, work->current_y);
  work->selected_unit->mission = static_cast<std::int16_t>(k);
  finish_naval_path(work, path, work->selected_unit, end.x, end.y);
}

// A click on the path's present end offers to call the move off: the fleet
// goes back to its port and the path is dropped unnumbered.
void offer_abort(movement_work_rec* work) {
  static const char* const question[] = {"Do you wish to abort move?"};
  if (!ask_yes_no(question, 1)) {
    stop_interceptor_on_target_route(work);
    return;
  }
  stack_rec* fleet = return_plotted_fleet(work);
  if (current_mode == MODE_MOVEMENT && current_sub_mode == SUB_MOVE_NAVAL) show_mess_message(24);
  if (in_interception_step()) intercepting_move_called_off(fleet);
  // In the combat mode outside interception, the aborted fleet loses its mission.
  if (current_mode == MODE_COMBAT && !in_interception_step()) {
    fleet->mission = MISSION_NONE;
    set_message_line("Select a naval or air unit");
  }
}

}  // namespace

// While plotting, the fleet stands at the path's present end; it moves back to the selected hex
// unless already there. The selection is reset last, so work is read before it.
stack_rec* return_plotted_fleet(movement_work_rec* work) {
  hex_rec& destination = hex_at(work->current_x, work->current_y);
  destination.marks &= static_cast<std::uint8_t>(~HEX_MARK_STEP);
  redraw_hex(work->current_x, work->current_y);
  stack_rec* fleet = work->selected_unit;
  fleet->outline = 0;
  const naval_path_rec* path = work->current_path;
  const naval_point& end = path->points[path->point_count - 1];
  if (end.x != work->selected_x || end.y != work->selected_y)
    move_unit_to_hex(fleet, end.x, end.y, work->selected_x, work->selected_y);
  else
    redraw_hex(end.x, end.y);
  reset_movement_selection();
  return fleet;
}

void show_fleet_moved_prompt() { show_mess_message(phasing_side == SIDE_AXIS ? 27 : 28); }

// Any button but the first only selects the hex. A US Box click becomes a click on the box's fleet
// cell, whose water fronts are set to FRONT_WEST on each such click.
void naval_move_click(int x, int y, int mouse_button) {
  if (mouse_button != 1) {
    select_hex(x, y);
    return;
  }
  movement_work_rec* work = movement_work();
  if (!work || !hex_in_grid(x, y)) return;
  if (hex_in_us_box(x, y)) {
    x = BOX_FLEET_X;
    y = BOX_FLEET_Y;
    set_hex_water_fronts(hex_at(x, y), FRONT_WEST);
  }
  if (!work->selected_unit) {
    select_fleet(work, x, y);
  } else if (work->current_x == NO_HEX) {
    choose_destination(work, x, y);
  } else {
    // A click on the path's present end offers to abort; any other hex is plotted as the next
    // step.
    const naval_point& end = work->current_path->points[work->current_path->point_count - 1];
    if (end.x == x && end.y == y)
      offer_abort(work);
    else
      plot_naval_step(work, x, y);
  }
}
