// The Done of the interception steps: implementing the designated
// interception with its success rolls, passing the designation to the
// other side for counter-interceptions, and at last resolving them all.
#include "operations/naval/interception.h"

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/combat/combat_sequence.h"
#include "operations/combat/ground_combat_choice.h"
#include "operations/ground/ground_movement.h"
#include "operations/naval/interception_records.h"
#include "operations/naval/naval_movement.h"
#include "operations/naval/naval_paths.h"
#include "ui/map/map_view.h"
#include "ui/screens/calendar_window.h"
#include "ui/screens/nation_banner.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"

namespace {

// Groups of one interception: each port's fleets sail as one.
constexpr int MAX_GROUPS = 64;

// A fleet still on its way to its point when the designation ends sails no
// farther: it goes back to its port, its move called off.
void clear_designation(movement_work_rec* work) {
  // A fleet still plotting its move is returned to port by return_plotted_fleet, and its mission
  // is cleared. Every designation field is then reset, so the next click starts again at the
  // choice of a target.
  if (work->selected_unit && work->current_path) return_plotted_fleet(work)->mission = MISSION_NONE;
  work->design_interception = nullptr;
  work->selected_unit = nullptr;
  work->intercepting_unit = nullptr;
  work->start_x = work->start_y = work->intercept_x = work->intercept_y = NO_HEX;
}

// Each unit goes back on top of the hex it started from.
void send_to_origin(stack_rec* unit) {
  place_unit_in_hex(unit, unit->origin_x, unit->origin_y);
  redraw_hex(unit->origin_x, unit->origin_y);
}

// The distinct routes of the naval force's groups, in list order.
int group_routes(const interception_rec* record, int* ids) {
  // Groups are told apart by movement_used, which holds a route id for force fleets. Example:
  // fleets with 7, 7 and 9 give ids {7, 9} and a count of 2. Ids beyond MAX_GROUPS are dropped.
  int count = 0;
  for (const stack_rec* u = record->naval_force; u; u = u->next) {
    bool seen = false;
    for (int i = 0; i < count; ++i) seen = seen || ids[i] == u->movement_used;
    if (!seen && count < MAX_GROUPS) ids[count++] = u->movement_used;
  }
  return count;
}

// Undoes a designation without any roll: each naval and air unit loses its movement, mission and
// outline and goes back to its origin. Each group's route is freed, the target may be intercepted
// again, and the record is deleted.
void abort_designation(movement_work_rec* work, interception_rec* record) {
  int ids[MAX_GROUPS];
  // Must run before the loop below, which zeroes movement_used and so would erase the route ids.
  int groups = group_routes(record, ids);
  unmark_path_hexes(record->target);
  for (stack_rec** force : {&record->naval_force, &record->air_force})
    while (stack_rec* u = pop_unit(*force)) {
      u->movement_used = 0;
      u->mission = MISSION_NONE;
      u->outline = 0;
      send_to_origin(u);
    }
  for (int i = 0; i < groups; ++i) free_naval_path(ids[i]);
  record->target->interception_barred = 0;
  delete_interception(record);
  clear_designation(work);
}

// One group's roll: its fleets reach the point, or sail home and may not
// try again this player turn.
bool roll_for_group(interception_rec* record, int id) {
  movement_work_rec* work = movement_work();
  // A single roll decides every fleet of the group.
  bool success = interception_succeeds(work->path_list, id);
  // Walks by pointer-to-link, so a matching fleet can be unlinked in place; the link advances only
  // past fleets of other groups.
  for (stack_rec** link = &record->naval_force; *link;) {
    stack_rec* fleet = *link;
    if (fleet->movement_used != id) {
      link = &fleet->next;
      continue;
    }
    *link = fleet->next;
    fleet->next = nullptr;
    int ox = fleet->origin_x, oy = fleet->origin_y;
    if (success) {
      fleet->used = USE_USED;
      mark_port_fleets_committed(ox, oy);
      // The fleet's own point index is used when its mission is a valid index on the target route;
      // otherwise the record's point is used, and NO_POINT falls back to the route's last point.
      int k = fleet->mission >= 0 && fleet->mission < record->target->point_count ? fleet->mission : record->point;
      const naval_point& own = record->target->points[k == NO_POINT ? record->target->point_count - 1 : k];
      place_unit_in_hex(fleet, own.x, own.y);
      redraw_hex(own.x, own.y);
    } else {
      fleet->used = USE_NONE;
      fleet->movement_used = 0;
      fleet->mission = MISSION_NONE;
      mark_port_fleets_committed(ox, oy);
      // Makes unit_refusal reject the fleet for the rest of the player turn.
      fleet->step_state = INTERCEPT_TRIED;
      send_to_origin(fleet);
    }
  }
  if (!success) {
    show_message_box("This naval Interception attempt failed");
    free_naval_path(id);
    // A failed group also bars further interception attempts against this target.
    record->target->interception_barred = 1;
  }
  return success;
}

void implement_designation(movement_work_rec* work, interception_rec* record) {
  int ids[MAX_GROUPS];
  int groups = group_routes(record, ids);
  unmark_path_hexes(record->target);
  prompt_interception_step(1);
  int succeeded = 0;
  for (int i = 0; i < groups; ++i) {
    if (roll_for_group(record, ids[i])) {
      // Successful ids are packed to the front of ids in place; succeeded never passes i, so no id
      // still to be rolled is overwritten.
      ids[succeeded++] = ids[i];
    } else if (!succeeded && !record->naval_force && !record->air_force) {
      delete_interception(record);
      clear_designation(work);
      return;
    }
  }
  // Air units are marked used only once the interception stands.
  for (stack_rec* u = record->air_force; u; u = u->next) u->used = USE_USED;
  append_interception(work->interception_list, record);
  // Each route belonging to a successful group is tagged with this interception's number.
  for (naval_path_rec* route = work->path_list; route; route = route->next)
    for (int i = 0; i < succeeded; ++i)
      if (route->id == ids[i]) route->interception_number = record->number;
  record->target->interception_barred = 1;
  // Stage 1 makes the next Done ask whether the designating side has finished.
  work->design_stage = 1;
  clear_designation(work);
}

void finish_designation(movement_work_rec* work) {
  interception_rec* record = work->design_interception;
  // Answering No leads to a second question, and answering No to that as well leaves the
  // designation open for more units.
  if (!ask_yes_no_line("Implement this Interception?(A 'Yes' will bar further Interception attempts vs. this fleet.)")) {
    if (ask_yes_no_line("Are you sure you want to abort?")) abort_designation(work, record);
    return;
  }
  implement_designation(work, record);
}

bool designation_pass_over(movement_work_rec* work, bool skip_question) {
  static const char* const phasing = "Has the Phasing Player finished designating all Interceptions?";
  static const char* const other = "Has the Non-Phasing Player finished designating all Interceptions?";
  // A computer side and a skipped question both count as finished.
  if (skip_question || side_is_computer(work->intercept_side)) return true;
  return ask_yes_no_line(work->intercept_side == phasing_side ? phasing : other);
}

void end_interception_step(movement_work_rec* work) {
  resolve_all_interceptions();
  work->design_interception = nullptr;
  mark_port_fleets_committed(199, 0);
  if (current_mode == MODE_MOVEMENT)
    start_ground_movement();
  else if (current_mode == MODE_COMBAT)
    start_sea_transport_moves();
  // The side banner is shown only outside the minor allies' sub-turns.
  if (!work->minor_subturns) show_nation_banner(SIDE_BANNER);
}

}  // namespace

void resolve_interceptions() {
  // Set on every Done, before any early return.
  ai_dispatch_pending = 1;
  movement_work_rec* work = movement_work();
  if (!work) return;
  // Done acts by stage: an open designation is implemented or aborted. At stage 1 the side is
  // asked whether it has finished, and if so the right to designate passes, as
  // counter-interception, to the other side or to the enemies of the minor moving in this
  // sub-turn. Otherwise, after the final question, all interceptions are resolved and the step
  // moves on.
  if (work->design_interception) {
    finish_designation(work);
    return;
  }
  if (work->design_stage == 1) {
    if (!designation_pass_over(work, false)) return;
    work->design_stage = 0;
    if (work->minor_subturns)
      work->intercept_side = minor_intercept_side(combat_subturn_minor());
    else
      work->intercept_side = work->intercept_side == SIDE_ALLIES ? SIDE_AXIS : SIDE_ALLIES;
    prompt_counter_interception();
    return;
  }
  // no_fleet_to_move is read and cleared before the question; when it was set, the question is
  // skipped.
  bool no_fleet = no_fleet_to_move != 0;
  no_fleet_to_move = 0;
  if (!designation_pass_over(work, no_fleet)) return;
  end_interception_step(work);
}

int minor_intercept_side(int minor) {
  // A minor with setup order ORDER_ALLIED_MINOR is intercepted by the Axis, and every other minor
  // by the Allies.
  return nation_table[minor].setup_order == ORDER_ALLIED_MINOR ? SIDE_AXIS : SIDE_ALLIES;
}

void prompt_counter_interception() {
  const movement_work_rec* work = movement_work();
  if (!work) return;
  bool axis = work->intercept_side == SIDE_AXIS;
  // The turn indicator depends on the side, and for the Allies also on whether the USA is already
  // an Allied major.
  if (axis)
    load_turn_indicator("axis.tur");
  else
    load_turn_indicator(nation_table[NATION_USA].setup_order == ORDER_ALLIED_MAJOR ? "allies2.tur" : "allies1.tur");
  set_message_line(axis ? "Select the Allied Intercepting fleet that will be Counter-Intercepted"
                        : "Select the Axis Intercepting fleet that will be Counter-Intercepted");
}
