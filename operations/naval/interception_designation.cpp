// The designation of an interception, click by click: the target task
// force, then for each intercepting unit the unit, its point on the target's
// route and, for a fleet, its own route there.
#include <cstdio>

#include "model/map/hex_geometry.h"
#include "model/map/path_search.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/naval/interception.h"
#include "operations/naval/interception_records.h"
#include "operations/naval/naval_movement.h"
#include "operations/naval/naval_paths.h"
#include "operations/naval/sea_areas.h"
#include "ui/map/map_view.h"
#include "ui/map/map_window.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

namespace {

// Resets the unit choice; start_x at NO_HEX sends the next left click back to
// choose_intercepting_unit.
void clear_choice(movement_work_rec* work) {
  work->intercepting_unit = nullptr;
  work->start_x = work->start_y = NO_HEX;
}

// Stage 1: the task force to intercept, offered route by route.
void choose_target(movement_work_rec* work, int x, int y) {
  // Only the top unit of the clicked hex is tested, and an empty hex is ignored.
  stack_rec* top = hex_at(x, y).units;
  if (!top) return;
  if (nation_side(top->controller) == work->intercept_side) {
    refusal_beep();
    return;
  }
  if (top->movement_used == 0) {
    set_message_line("That unit cannot be intercepted because it has not moved");
    return;
  }
  // A route is offered only when it ends on the clicked hex, is not barred and belongs to a nation
  // of the other side. Each such route is marked and asked about in turn; a refusal unmarks it and
  // moves on to the next.
  for (naval_path_rec* route = work->path_list; route; route = route->next) {
    const naval_point& end = route->points[route->point_count - 1];
    if (end.x != x || end.y != y || route->interception_barred || nation_side(route->nation) == work->intercept_side)
      continue;
    mark_path_hexes(route);
    redraw_window(WIN_HEX_INFO);
    if (!ask_yes_no_line("Intercept this group?")) {
      unmark_path_hexes(route);
      continue;
    }
    // Accepting creates the record and moves to stage 2; no point is set on the record here.
    interception_rec* record = new_interception();
    record->target_id = route->id;
    record->target = route;
    record->side = work->intercept_side;
    work->design_interception = record;
    clear_choice(work);
    // Both the unit-choice fields and the point fields are reset, so the next left click chooses
    // an intercepting unit.
    work->intercept_x = work->intercept_y = NO_HEX;
    prompt_interception_step(2);
    return;
  }
  // Reached when no route qualifies or every offered route was declined.
  set_message_line("No naval unit is eligible to Intercept this fleet");
}

// The rules are checked in order and the message of the first one broken is returned; null means
// the unit may intercept. Earlier movement counts against a unit only in the movement mode, and
// only for units whose controller is on the phasing side.
const char* unit_refusal(const movement_work_rec* work, const stack_rec* unit) {
  if (!unit_at_war_with(unit, work->design_interception->target->nation)) return "Select a unit at war with that fleet";
  if (unit->kind != KIND_NAVAL && unit->kind != KIND_AIR) return "Choose a Naval or Air Unit.";
  if (unit->step_state == INTERCEPT_TRIED) return "This unit has already tried to Intercept during this Player Turn.";
  if (unit->step_state == INTERCEPT_COMMITTED)
    return "Fleets in same port cannot Intercept different targets during the same phase";
  if (unit->used) return "This counter has performed a mission, choose another";
  if (current_mode == MODE_MOVEMENT && unit->movement_used && nation_side(unit->controller) == phasing_side)
    return "This unit has already moved.";
  if (unit->nationality == NATION_FRANCE && nation_table[NATION_FRANCE].status == 1)
    return "French Units may not intercept while Axis occupies Paris";
  return nullptr;
}

// Finds a fleet already in the naval force that started from the same hex, so a new fleet can be
// offered a place in that group.
const stack_rec* force_fleet_from(const interception_rec* record, int x, int y) {
  for (const stack_rec* u = record->naval_force; u; u = u->next)
    if (u->origin_x == x && u->origin_y == y) return u;
  return nullptr;
}

// The fleet sets out for point k of the target: a route of its own is
// opened toward it and plotted through the naval move click. False when a
// rule keeps it in port.
bool sail_for_point(movement_work_rec* work, stack_rec* fleet, int x, int y, int k) {
  const naval_point& point = work->design_interception->target->points[k];
  // On a refusal the fleet only loses its outline; the caller decides whether its choice is
  // dropped.
  if (!anglo_french_intercept_allowed(point.x, point.y, fleet->controller)) {
    fleet->outline = 0;
    redraw_hex(x, y);
    set_message_line("Anglo-French Cooperation prevents this move");
    return false;
  }
  if (fleet->mission != 0) {
    set_message_line("This unit has already intercepted");
    return false;
  }
  // Setting intercept_x sends the next left click to naval_move_click, which plots the fleet's own
  // route toward the point. intercepting_fleet_arrived or intercepting_move_called_off later
  // resets these fields.
  work->start_x = x;
  work->start_y = y;
  work->intercept_x = point.x;
  work->intercept_y = point.y;
  work->selected_unit = fleet;
  work->selected_x = x;
  work->selected_y = y;
  work->current_x = point.x;
  work->current_y = point.y;
  work->current_path = new_naval_path(point.x, point.y);
  work->current_path->mission = 0;
  unmark_path_hexes(work->design_interception->target);
  fleet->outline = 1;
  // The chosen point index is kept in mission; intercepting_fleet_arrived copies it into the
  // record's point.
  fleet->mission = static_cast<std::int16_t>(k);
  hex_at(point.x, point.y).marks |= HEX_MARK_STEP;
  redraw_hex(point.x, point.y);
  redraw_hex(x, y);
  set_message_line(current_sub_mode == SUB_MOVE_INTERCEPT ? "Move the Intercepting fleet to the marked hex"
                                                          : "Move the fleet along path");
  return true;
}

// Stage 2: the unit to intercept with, the top unit of the hex.
void choose_intercepting_unit(movement_work_rec* work, int x, int y) {
  stack_rec* unit = hex_at(x, y).units;
  if (!unit) return;
  interception_rec* record = work->design_interception;
  if (const char* refusal = unit_refusal(work, unit)) {
    set_message_line(refusal);
    return;
  }
  work->intercepting_unit = unit;
  // The origin is stored so that an abort or a failed roll can send the unit back here.
  unit->origin_x = static_cast<std::uint8_t>(x);
  unit->origin_y = static_cast<std::uint8_t>(y);
  const naval_path_rec* target = record->target;
  if (unit->kind == KIND_NAVAL) {
    // For the first fleet no point is set yet. It must share a sea area with the route's last
    // point or with its second point, which is the first point when the route has only one.
    // Example: a route of 5 points checks indices 4 and 1.
    if (record->point == NO_POINT) {
      const naval_point& last = target->points[target->point_count - 1];
      const naval_point& second = target->points[target->point_count > 1 ? 1 : 0];
      if (!hexes_share_sea_area(x, y, last.x, last.y) && !hexes_share_sea_area(x, y, second.x, second.y)) {
        set_message_line("The intercepting unit must be on the same Front as its target");
        work->intercepting_unit = nullptr;
        return;
      }
    } else {
      // Once a point exists, later fleets must share a sea area with that point.
      const naval_point& point = target->points[record->point];
      if (!hexes_share_sea_area(x, y, point.x, point.y)) {
        set_message_line("This unit is not on the same front as the intercepted hex");
        work->intercepting_unit = nullptr;
        return;
      }
      // A fleet from the same port as one already in the force may join that group directly,
      // taking its route id in movement_used, without sailing.
      if (const stack_rec* group = force_fleet_from(record, x, y)) {
        if (!ask_yes_no_line("Add this unit to Intercepting group?")) {
          work->intercepting_unit = nullptr;
          prompt_interception_step(2);
          return;
        }
        unit->outline = 0;
        unit->mission = static_cast<std::int16_t>(record->point);
        unit->movement_used = group->movement_used;
        add_unit_to_force(record, unit, x, y);
        redraw_hex(x, y);
        work->intercepting_unit = nullptr;
        prompt_interception_step(2);
        return;
      }
      // A fleet kept in port is no interceptor: the designation waits for another.
      if (!sail_for_point(work, unit, x, y, record->point)) work->intercepting_unit = nullptr;
      return;
    }
  }
  // Air units and the first fleet go on to choose a point; start_x, now set, sends the next click
  // to choose_point.
  unit->outline = 1;
  work->start_x = x;
  work->start_y = y;
  redraw_hex(x, y);
  set_message_line("Select a marked hex to be the point of Interception");
}

// Stage 3: the point of interception on the target's route.
void choose_point(movement_work_rec* work, int x, int y) {
  interception_rec* record = work->design_interception;
  stack_rec* unit = work->intercepting_unit;
  int sx = work->start_x, sy = work->start_y;
  // Clicking the air unit's own hex offers to call off the choice of that unit.
  if (unit->kind == KIND_AIR && x == sx && y == sy) {
    if (!ask_yes_no_line("Abort this air unit's attack?")) return;
    unit->outline = 0;
    redraw_hex(sx, sy);
    clear_choice(work);
    set_message_line("Select unit to intercept with");
    return;
  }
  int k = path_point_index(record->target, x, y);
  // A hex that is not on the target's route is refused with a prompt to pick a marked hex.
  if (k == NO_POINT) {
    set_message_line("You must Select a marked hex");
    return;
  }
  if (unit->kind == KIND_NAVAL) {
    // If the fleet is kept in port, start_x stays set and intercept_x stays empty, so the next
    // click again chooses a point.
    sail_for_point(work, unit, sx, sy, k);
    return;
  }
  // An out-of-range air unit is dropped only when the player confirms the abort. It joins the
  // force only when in range, so declining the abort keeps the choice open for another point.
  if (!air_path_in_range(unit->controller, unit->nationality, sx, sy, x, y, true) &&
      !ask_yes_no_line("Air Unit not in range, Abort?"))
    return;
  unit->outline = 0;
  if (air_path_in_range(unit->controller, unit->nationality, sx, sy, x, y, true)) {
    unit->mission = static_cast<std::int16_t>(k);
    add_unit_to_force(record, unit, sx, sy);
  }
  redraw_hex(sx, sy);
  clear_choice(work);
  prompt_interception_step(2);
}

}  // namespace

// Called when the designated fleet ends its plotted move. Its route id becomes the record's own
// path and its point becomes the record's point, so later fleets are checked against that point.
void intercepting_fleet_arrived(naval_path_rec* route, stack_rec* fleet, int x, int y) {
  movement_work_rec* work = movement_work();
  interception_rec* record = work->design_interception;
  reset_movement_selection();
  record->own_path_id = route->id;
  record->point = fleet->mission;
  fleet->outline = 0;
  add_unit_to_force(record, fleet, x, y);
  redraw_hex(x, y);
  work->start_x = work->start_y = work->intercept_x = work->intercept_y = NO_HEX;
  work->intercepting_unit = nullptr;
  mark_path_hexes(record->target);
  prompt_interception_step(2);
}

// The target's route is marked again, so the designation can go on with another unit.
void intercepting_move_called_off(stack_rec* fleet) {
  movement_work_rec* work = movement_work();
  fleet->mission = MISSION_NONE;
  work->start_x = work->start_y = work->intercept_x = work->intercept_y = NO_HEX;
  work->intercepting_unit = nullptr;
  if (work->design_interception) mark_path_hexes(work->design_interception->target);
  show_mess_message(25);
}

void interception_click(int x, int y, int mouse_button) {
  movement_work_rec* work = movement_work();
  if (!work || !hex_in_grid(x, y)) return;
  // Buttons other than the left one only inspect: before a target exists they select the hex, and
  // afterwards they rotate the hex's stack to bring another unit to the top.
  if (mouse_button != 1) {
    if (!work->design_interception) {
      select_hex(x, y);
    } else {
      rotate_stack(x, y);
      redraw_hex(x, y);
    }
    return;
  }
  // A left click goes by stage, read from the work fields: no record chooses the target, no start
  // hex chooses the unit, no intercept point chooses the point, and otherwise the fleet's plotted
  // move goes on.
  if (!work->design_interception)
    choose_target(work, x, y);
  else if (work->start_x == NO_HEX)
    choose_intercepting_unit(work, x, y);
  else if (work->intercept_x == NO_HEX)
    choose_point(work, x, y);
  else
    naval_move_click(x, y, 1);
}

// Gives the left-button click the two-argument form.
void intercept_click_adapter(int x, int y) { interception_click(x, y, 1); }

void prompt_interception_step(int stage) {
  const movement_work_rec* work = movement_work();
  // A missing work record counts as the non-phasing side; any stage other than 1 prompts for an
  // intercepting unit.
  bool phasing = work && work->intercept_side == phasing_side;
  if (stage == 1)
    set_message_line(phasing ? "Select a Non-Phasing-Player fleet that will be intercepted"
                             : "Select a Phasing-Player fleet that will be intercepted");
  else
    set_message_line(phasing ? "Select a Phasing-Player naval/air unit to Intercept with"
                             : "Select a Non-Phasing-Player naval/air unit to Intercept with");
}
