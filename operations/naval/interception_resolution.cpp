// The resolution of the implemented interceptions: each target task force
// is walked along its route, and at each interception point in route order
// it meets the air attack, the naval combat and its transport losses, after
// which it may be turned back.
#include "model/rules/elimination.h"
#include "model/rules/rule_predicates.h"
#include "model/rules/side_tests.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/naval/interception.h"
#include "operations/naval/interception_records.h"
#include "operations/naval/naval_air_combat.h"
#include "operations/naval/naval_paths.h"
#include "operations/naval/transport_losses.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

// Unlinks every unit that passes the test and pushes it onto a new list, which is returned; units
// that fail stay in their original order.
template <typename Test>
stack_rec* take_out(stack_rec*& list, Test test) {
  stack_rec* out = nullptr;
  for (stack_rec** link = &list; *link;) {
    stack_rec* u = *link;
    if (!test(*u)) {
      link = &u->next;
      continue;
    }
    *link = u->next;
    push_unit(out, u);
  }
  return out;
}

// Empties the list into the hex and redraws the hex once, after all units are placed.
void put_into_hex(stack_rec*& list, int x, int y) {
  while (stack_rec* u = pop_unit(list)) place_unit_in_hex(u, x, y);
  redraw_hex(x, y);
}

// Clears each unit's mission before placing it at its recorded origin, then redraws that origin
// hex.
void send_home(stack_rec*& list) {
  while (stack_rec* u = pop_unit(list)) {
    u->mission = MISSION_NONE;
    place_unit_in_hex(u, u->origin_x, u->origin_y);
    redraw_hex(u->origin_x, u->origin_y);
  }
}

// Both helpers start from an empty list for the extract call to fill, so callers get a fresh list.
stack_rec* take_task_force(int x, int y, int id) {
  stack_rec* fleets = nullptr;
  extract_task_force(id, x, y, fleets);
  return fleets;
}

stack_rec* take_interceptors(int x, int y, int number) {
  stack_rec* fleets = nullptr;
  extract_intercepting_fleets(number, x, y, fleets);
  return fleets;
}

// The points where the task force is met, ascending: the air units' points,
// the record's point and every point where one of its fleets waits.
int interception_points(const interception_rec* record, int* points) {
  // Indexes outside the target route, including NO_POINT, are dropped and repeats are skipped, so
  // each point appears once before sorting. Air at 4, the record point at 2 and fleets waiting at
  // 2 and 7 give 2, 4, 7.
  int raw[NAVAL_PATH_POINTS * 2], n = 0;
  auto add = [&](int k) {
    if (k < 0 || k >= record->target->point_count) return;
    for (int i = 0; i < n; ++i)
      if (raw[i] == k) return;
    raw[n++] = k;
  };
  for (const stack_rec* u = record->naval_force; u; u = u->next) add(u->mission);
  for (const stack_rec* u = record->air_force; u; u = u->next) add(u->mission);
  if (record->point != NO_POINT) add(record->point);
  for (int k = 0; k < record->target->point_count; ++k)
    if (hex_has_intercepting_fleet(record->target->points[k].x, record->target->points[k].y, record->number)) add(k);
  sort_small_ints(raw, points, n);
  return n;
}

// With the phasing side defending, a computer never aborts and a human is asked. Otherwise the
// non-phasing player is asked, and a computer side has key 0 queued as its answer first.
bool aborts_after_combat(bool attacker_phasing) {
  if (!attacker_phasing) {
    if (side_is_computer(phasing_side)) return false;
    return ask_yes_no_line("Does the Phasing Player fleet wish to abort its move?");
  }
  if (side_is_computer(enemy_side(phasing_side))) queue_yes_no_key(0);
  return ask_yes_no_line("Does the Non-Phasing Player fleet wish to abort its move?");
}

}  // namespace

// The tail record is resolved while still linked and detached afterwards, so records run from the
// last appended to the first. Each record's remaining forces go home before it is deleted.
void resolve_all_interceptions() {
  movement_work_rec* work = movement_work();
  if (!work) return;
  while (work->interception_list) {
    interception_rec** link = &work->interception_list;
    while ((*link)->next) link = &(*link)->next;
    interception_rec* record = *link;
    resolve_path_interceptions(record);
    *link = nullptr;
    send_home(record->naval_force);
    send_home(record->air_force);
    delete_interception(record);
  }
  // In movement mode every naval route is freed too. The loop relies on free_naval_path unlinking
  // the route with that id from path_list.
  if (current_mode == MODE_MOVEMENT)
    while (work->path_list) free_naval_path(work->path_list->id);
  // Clears the outline of every unit on the map.
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next) u->outline = 0;
  // With no designation left, the hex info window redrawn next shows its ordinary panels.
  work->design_interception = nullptr;
  redraw_window(WIN_HEX_INFO);
}

// Nothing moves when the target route is gone. The task force is taken from the route's last point
// through each interception point in ascending order, meeting the air attack and then the naval
// combat at each. If combat stops it, the forces at that point and every later one are sent home;
// otherwise it moves on to the end of the route from the last point reached.
void resolve_path_interceptions(interception_rec* record) {
  naval_path_rec* target = find_naval_path(record->target_id);
  if (!target) return;
  record->target = target;
  int points[NAVAL_PATH_POINTS * 2];
  int count = interception_points(record, points);
  const int id = target->id;
  naval_point at = target->points[target->point_count - 1];
  for (int i = 0; i < count; ++i) {
    const naval_point p = target->points[points[i]];
    move_path_units(id, at.x, at.y, p.x, p.y);
    at = p;
    air_attack_on_task_force(p.x, p.y, id, record, points[i]);
    if (!naval_interception_combat(p.x, p.y, id, record, points[i])) {
      for (int j = i; j < count; ++j) return_intercepted_force(id, record, points[j]);
      return;
    }
  }
  move_path_units_to_end(at.x, at.y, target);
}

// Only air units whose mission equals this point index fight here; with none, the task force is
// not touched. The air always goes home afterwards, and the surviving fleets return to the hex.
void air_attack_on_task_force(int x, int y, int id, interception_rec* record, int point) {
  stack_rec* air = take_out(record->air_force, [point](const stack_rec& u) { return u.mission == point; });
  if (!air) return;
  stack_rec* fleets = take_task_force(x, y, id);
  if (fleets) {
    show_hex(x, y);
    resolve_air_vs_naval(air, fleets, 0);
    apply_transport_losses(id, fleets);
  }
  send_home(air);
  put_into_hex(fleets, x, y);
}

// Returns 1 at once when no fleet of this record waits in the hex. The record is set as the
// designation before the redraw so both panels show while the question is asked; key 0 is queued
// when the intercepting side is the computer.
int naval_interception_combat(int x, int y, int id, interception_rec* record, int) {
  if (!hex_has_intercepting_fleet(x, y, record->number)) return 1;
  naval_path_rec* target = find_naval_path(id);
  movement_work_rec* work = movement_work();
  work->design_interception = record;
  redraw_window(WIN_HEX_INFO);
  if (side_is_computer(enemy_side(nation_side(target->nation)))) queue_yes_no_key(0);
  bool break_off = ask_yes_no_line("Do you wish to break off attack?");
  stack_rec* attackers = take_interceptors(x, y, record->number);
  stack_rec* defenders = take_task_force(x, y, id);
  // Whether the attacker is phasing is judged from the first attacker's nationality, by its
  // setup_order against phasing_side.
  bool attacker_phasing = nation_table[attackers->nationality].setup_order == phasing_side;
  // With no defenders in the hex r is 1, yet the move still counts as aborted below.
  int r = defenders ? resolve_naval_combat(attackers, defenders, break_off ? 1 : 0, y) : 1;
  if (defenders) apply_transport_losses(id, defenders);
  send_home(attackers);
  work->design_interception = nullptr;
  // A task force stopped, turned back or sunk sails no farther.
  bool abort = r == 0 || !defenders || aborts_after_combat(attacker_phasing);
  if (!abort) {
    put_into_hex(defenders, x, y);
    return 1;
  }
  // On abort the route's units are returned and the defenders are sent to their origins.
  return_path_units(target, -1, target->carried_factors + 1);
  send_home(defenders);
  return 0;
}

// Sends home all of the record's remaining air, not only this point's, so later calls for the
// following points find the air list empty; then the fleets waiting at this point go home.
void return_intercepted_force(int, interception_rec* record, int point) {
  send_home(record->air_force);
  const naval_point& p = record->target->points[point];
  stack_rec* fleets = take_interceptors(p.x, p.y, record->number);
  send_home(fleets);
}
