/*
 * Keeps the interception records and answers the questions designation and resolution ask about
 * routes, fleets and points. Records form a singly linked list numbered in append order. A fleet
 * on the map is tied to a record when interception_of_path of its movement_used route gives that
 * number. Units added to a record are unlinked from their hex into its naval or air force. The
 * success roll depends on route length with Suez points counted twice, and fleets in a port are
 * flagged through step_state.
 */
#include "operations/naval/interception_records.h"
#include "model/map/sea_gates.h"

#include "model/rules/rule_predicates.h"
#include "model/state/blocks.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "operations/naval/naval_paths.h"

namespace {

// Each passage of the canal counts twice in the length of a route.
constexpr int ALL_HEXES = 199;

}  // namespace

interception_rec* new_interception() { return new_record<interception_rec>(41); }

// Walks to the tail on every call. The number follows the current last record, so an empty list
// starts again at 1.
void append_interception(interception_rec*& list, interception_rec* record) {
  record->next = nullptr;
  if (!list) {
    record->number = 1;
    list = record;
    return;
  }
  interception_rec* last = list;
  while (last->next) last = last->next;
  record->number = last->number + 1;
  last->next = record;
}

void delete_interception(interception_rec* record) { delete_record(record); }

// Worked: a 12-point route needs a die of 4 or less, and a 31-point route only a 1.
bool interception_succeeds_by_length(int n) {
  if (n <= 1) return true;
  int best = n <= 10 ? 5 : n <= 18 ? 4 : n <= 24 ? 3 : n <= 30 ? 2 : 1;
  return roll_die() <= best;
}

bool interception_succeeds(const naval_path_rec* list, int id) {
  for (const naval_path_rec* p = list; p; p = p->next) {
    if (p->id != id) continue;
    // A route with no points fails before any roll.
    if (p->point_count < 1) return false;
    int n = p->point_count;
    // n gains one per Suez point, so 10 points with one at Suez gives 11, moving the roll from 5
    // or less to 4 or less.
    for (int i = 0; i < p->point_count; ++i)
      if (p->points[i].x == SUEZ_X && p->points[i].y == SUEZ_Y) ++n;
    return interception_succeeds_by_length(n);
  }
  return false;
}

// Insertion sort: each value read from in is placed by shifting larger earlier outputs one slot
// right. Equal values keep their input order.
void sort_small_ints(const int* in, int* out, int n) {
  // Point indexes run up to the longest route, 199.
  for (int i = 0; i < n; ++i) {
    int v = in[i], j = i;
    for (; j > 0 && out[j - 1] > v; --j) out[j] = out[j - 1];
    out[j] = v;
  }
}

naval_path_rec* find_naval_path(int id) {
  movement_work_rec* work = movement_work();
  // Null also when the movement work record is absent.
  for (naval_path_rec* p = work ? work->path_list : nullptr; p; p = p->next)
    if (p->id == id) return p;
  return nullptr;
}

int path_point_index(const naval_path_rec* route, int x, int y) {
  // A null route gives NO_POINT; when a hex repeats on the route, the first index wins.
  for (int i = 0; route && i < route->point_count; ++i)
    if (route->points[i].x == x && route->points[i].y == y) return i;
  return NO_POINT;
}

bool unit_at_war_with(const stack_rec* unit, int nation) { return unit && at_war_both_ways(unit->controller, nation); }

bool hex_has_intercepting_fleet(int x, int y, int number) {
  // Number 0 never matches, and fleets with movement_used 0 are skipped as having no route.
  if (!hex_in_grid(x, y) || number == 0) return false;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_NAVAL && u->movement_used && interception_of_path(u->movement_used) == number) return true;
  return false;
}

void mark_port_fleets_committed(int x, int y) {
  // The map-wide reset touches only committed fleets; fleets marked INTERCEPT_TRIED keep their
  // mark.
  if (x == ALL_HEXES) {
    for (int hx = 0; hx < MAP_COLUMNS; ++hx)
      for (int hy = 0; hy < MAP_ROWS; ++hy)
        for (stack_rec* u = hex_at(hx, hy).units; u; u = u->next)
          if (u->kind == KIND_NAVAL && u->step_state == INTERCEPT_COMMITTED) u->step_state = 0;
    return;
  }
  if (!hex_in_grid(x, y)) return;
  // A fleet already marked as tried keeps that mark, so a refusal is never overwritten by a
  // commitment.
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_NAVAL && u->step_state != INTERCEPT_TRIED) u->step_state = INTERCEPT_COMMITTED;
}

void add_unit_to_force(interception_rec* record, stack_rec* unit, int x, int y) {
  // Walks the hex's link pointers so the unit can be unlinked in place, even at the list head; a
  // unit not in that hex is left untouched.
  for (stack_rec** link = &hex_at(x, y).units; *link; link = &(*link)->next)
    if (*link == unit) {
      *link = unit->next;
      unit->next = nullptr;
      // Air units go to air_force and every other kind goes to naval_force.
      push_unit(unit->kind == KIND_AIR ? record->air_force : record->naval_force, unit);
      return;
    }
}
