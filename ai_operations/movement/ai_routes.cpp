/*
 * Builds the computer player's movement routes and replays them as clicks. route_unit_to_hex looks
 * for a unit to bring into a hex, and route_unit_from_hex looks for a destination for a unit
 * already standing in one. Both leave the chain they find in the global ai_route and free any
 * earlier chain first. execute_ai_route turns the chain's points into queued hex clicks, replays
 * them through the movement handler and then frees the route, so each route must be searched and
 * executed before the next search. While ai_exploit_routes is 1, routes out of a hex are shortened
 * and units may stay put.
 */
#include "ai_operations/movement/ai_routes.h"

#include <algorithm>
#include <cstdlib>

#include "ai_operations/movement/hex_tests.h"
#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_operations/movement/mover_actions.h"
#include "ai_operations/movement/unit_choice.h"
#include "ai_operations/turn/replay.h"
#include "ai_planner/assignment/candidate_list.h"
#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/path_search.h"
#include "model/map/stacking.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "ui/toolkit/input_queue.h"

// Held here only: each search frees the old chain through free_ai_route before storing a new one,
// and execute_ai_route frees it after the replay.
ai_order_rec* ai_route = nullptr;
std::int32_t ai_exploit_routes = 0;

namespace {

constexpr int MOST_ROUTE_STEPS = 6;

// Movement left to the unit, capped at six; a unit with no type has no allowance, so the budget
// can be zero or below. Example: allowance 4 with 1 used gives 3.
int route_budget(const stack_rec* u) {
  const int allowance = u->type ? u->type->movement : 0;
  return std::min(MOST_ROUTE_STEPS, allowance - u->movement_used);
}

// True when every land front of the hex is a pass front and an enemy stands beside it on such a
// front; units in such hexes are not routed.
bool held_off_by_pass_front(int nation, int x, int y) {
  return fronts_all_pass(nation, hex_land_fronts(hex_at(x, y))) && enemy_adjacent_on_pass_front_land(nation, x, y);
}


// The zeroed point that drop_first_route_point writes into the last slot also reads as an end.
bool is_point_end(const ai_order_point& p) { return p.x == 0 && p.y == 0; }

// One destination of route_unit_from_hex.
struct route_out {
  stack_rec* unit;
  int x, y;
  const candidate_hex_list& list;
  int objective, nation;

  // The old route is freed before the search, so a failed try leaves ai_route null. While
  // exploiting, a budget above 2 is cut to 2 steps (budget 5 gives 2 steps); otherwise the step
  // count equals the budget.
  bool try_hex(int dx, int dy) const {
    if (dx == x && dy == y) return false;
    if (!hex_wanted_for_objective(dx, dy, nation, objective, 1) || !unit_may_enter_hex(unit, dx, dy)) return false;
    free_ai_route();
    const int budget = route_budget(unit);
    const int steps = ai_exploit_routes == 1 && budget > 2 ? 2 : budget;
    ai_route = find_route(unit->controller, unit->controller, x, y, dx, dy, budget, list.x, list.y, list.count, steps);
    return ai_route != nullptr;
  }
  // Both stay tests hold only while exploiting, so outside it a unit is never left standing beside
  // a hostile hex.
  bool stays_under_limit() const { return ai_exploit_routes == 1 && stacking_state(nation, x, y) < 2; }
  bool stays_under_exploit_limit() const {
    return ai_exploit_routes == 1 && ground_unit_count(x, y) <= exploit_stay_limit(nation, x, y);
  }
};

enum class outcome { routed, stays, none };

// Two passes over the list hexes beside a hostile hex. The first pass lets the unit stay under the
// stacking test, and the second under the exploit stay limit. In each pass the first hex that
// yields a route wins.
outcome try_beside_hostile_hex(const route_out& r, int hx, int hy) {
  int xs[18], ys[18];
  const int count = list_hexes_beside(hx, hy, r.list, xs, ys);
  for (int j = 0; j < count; ++j) {
    if (xs[j] == r.x && ys[j] == r.y && r.stays_under_limit()) return outcome::stays;
    if (r.try_hex(xs[j], ys[j])) return outcome::routed;
  }
  for (int j = 0; j < count; ++j) {
    if (xs[j] == r.x && ys[j] == r.y && r.stays_under_exploit_limit()) return outcome::stays;
    if (r.try_hex(xs[j], ys[j])) return outcome::routed;
  }
  return outcome::none;
}

// A step the handler refused leaves the unit selected where it stopped, and
// the next route's first click would end its move and the second pick up
// another unit: a click on its own hex ends its move there, as a player's
// would.
void end_move_cut_short() {
  const movement_work_rec* work = movement_work();
  if (!work || !work->selected_unit || !hex_in_grid(work->current_x, work->current_y)) return;
  queue_hex_click(work->current_x, work->current_y);
  replay_queued_input_now();
}

}  // namespace

// Gathers the up to six neighbours across passable hexsides that lie on the map, then
// intersect_hex_lists narrows them against the list.
int list_hexes_beside(int hx, int hy, const candidate_hex_list& list, int* xs, int* ys) {
  int count = 0;
  for (int d = 1; d <= 6; ++d) {
    int nx = hx, ny = hy;
    hex_neighbour(nx, ny, d);
    if (!hexside_passable(hx, hy, d, true) || !hex_on_map(nx, ny)) continue;
    xs[count] = nx;
    ys[count] = ny;
    ++count;
  }
  intersect_hex_lists(count, xs, ys, list.x, list.y, list.count);
  return count;
}

void free_ai_route() {
  free_order_chain(ai_route);
  ai_route = nullptr;
}

// Walks the list from its last entry to its first. A unit already on the target is held there and
// the walk continues. The first unit that gets a route is brought to the top of its stack, so the
// route's first replayed click picks it.
stack_rec* route_unit_to_hex(int tx, int ty, int category, const candidate_hex_list& list, int objective, int nation) {
  for (int i = list.count - 1; i >= 0; --i) {
    const int sx = list.x[i], sy = list.y[i];
    // Most listed hexes are too far or hold no unit: the rows alone bound the
    // distance, and an empty hex has no unit to pick.
    if (!hex_in_grid(sx, sy) || std::abs(sy - ty) > MOST_ROUTE_STEPS || !hex_at(sx, sy).units) continue;
    if (hex_distance(sx, sy, tx, ty) > MOST_ROUTE_STEPS) continue;
    if (held_off_by_pass_front(nation, sx, sy)) continue;
    stack_rec* u = pick_unit_for_objective(sx, sy, nation, objective, category);
    if (!u || !unit_may_enter_hex(u, tx, ty)) continue;
    const int budget = route_budget(u);
    free_ai_route();
    if (sx == tx && sy == ty) {
      bring_unit_to_top(u, tx, ty);
      hold_unit(u, tx, ty, true);
      continue;
    }
    // Unlike try_hex, this search passes the unit's nationality and uses the full budget as its
    // step count.
    ai_route = find_route(u->controller, u->nationality, sx, sy, tx, ty, budget, list.x, list.y, list.count, budget);
    if (!ai_route) continue;
    bring_unit_to_top(u, sx, sy);
    return u;
  }
  return nullptr;
}

// Tries the list's head hex if it is not hostile, then the hexes beside each hostile list hex,
// then any list hex; a false result means the unit stays.
bool route_unit_from_hex(stack_rec* unit, int x, int y, const candidate_hex_list& list, int objective, int nation) {
  const route_out r{unit, x, y, list, objective, nation};
  for (int i = 0; i < list.count; ++i) {
    const int lx = list.x[i], ly = list.y[i];
    const bool hostile = ai_line_hex_test(nation, lx, ly, objective);
    if (i == 0 && !hostile) {
      // The unit already stands on the head hex and stacking_state there is below 2, so it stays.
      if (lx == x && ly == y && stacking_state(nation, x, y) < 2) return false;
      if (r.try_hex(lx, ly)) return true;
    }
    if (!hostile) continue;
    const outcome o = try_beside_hostile_hex(r, lx, ly);
    if (o != outcome::none) return o == outcome::routed;
  }
  for (int i = 0; i < list.count; ++i) {
    if (list.x[i] == x && list.y[i] == y && r.stays_under_limit()) return false;
    if (r.try_hex(list.x[i], list.y[i])) return true;
  }
  return false;
}

void execute_ai_route() {
  // The dispatch flag is cleared even when no route is held.
  ai_dispatch_pending = 0;
  if (!ai_route) return;
  int last = -1;
  // A route ends at its first (0, 0) point; column 0 itself is a column of
  // the map like any other.
  for (int k = 0; k < ORDER_POINTS && !is_point_end(ai_route->points[k]); ++k) {
    queue_hex_click(ai_route->points[k].x, ai_route->points[k].y);
    last = k;
  }
  replay_queued_input_now();
  // If the last point's top unit still has its outline after the replay, it is still selected, and
  // one more click on that hex ends its move.
  if (last >= 0) {
    const int lx = ai_route->points[last].x, ly = ai_route->points[last].y;
    const stack_rec* top = hex_in_grid(lx, ly) ? hex_at(lx, ly).units : nullptr;
    if (top && top->outline) {
      queue_hex_click(lx, ly);
      replay_queued_input_now();
    }
  }
  end_move_cut_short();
  free_ai_route();
}

// Shifts each point one slot left and zeroes the last slot, so the end marker moves along with the
// points; without a route nothing happens.
void drop_first_route_point() {
  if (!ai_route) return;
  for (int k = 0; k + 1 < ORDER_POINTS; ++k) ai_route->points[k] = ai_route->points[k + 1];
  ai_route->points[ORDER_POINTS - 1] = ai_order_point{};
}
