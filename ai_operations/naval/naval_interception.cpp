#include "ai_operations/naval/naval_interception.h"

#include "ai_operations/combat/attack_orders.h"
#include "ai_operations/naval/naval_balance.h"
#include "ai_operations/turn/replay.h"
#include "model/map/hex_geometry.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/naval_path_records.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "operations/naval/interception_records.h"
#include "operations/naval/sea_areas.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"

std::int32_t interceptor_nationality = 0;
std::int32_t intercept_point_x = 0, intercept_point_y = 0;
std::int32_t ai_interceptions_made = 0;

namespace {

constexpr int NO_FLEET_NEAR = 150;
// British and French fleets sail apart until the turn the USA enters.
constexpr int JOINT_FLEETS_TURN = 12;
constexpr int OTHER_ALLIED = 42;

int intercepting_side() {
  const movement_work_rec* work = movement_work();
  return work ? work->intercept_side : SIDE_NONE;
}

unsigned water_fronts_at(int x, int y) { return hex_water_fronts(hex_at(x, y)); }

bool intercepts(const stack_rec* u, int x, int y) {
  return u->kind == KIND_NAVAL && order_aims_at(u, AI_ORDER_NAVAL_INTERCEPT, 0, x, y);
}

int nationality_class(int nationality) {
  switch (nationality) {
    case NATION_FRANCE: return 1;
    case NATION_BRITAIN: return 2;
    case NATION_USSR: return 4;
    default: return OTHER_ALLIED;
  }
}

// The route of the task force is offered at the click on its last hex
// after every earlier route that ends there: those are declined.
void answer_route_offers(int x, int y, int task_force, int side) {
  for (const naval_path_rec* r = movement_work()->path_list; r; r = r->next) {
    if (r->point_count < 1) continue;
    const naval_point& end = r->points[r->point_count - 1];
    if (end.x != x || end.y != y || r->interception_barred || nation_side(r->nation) == side) continue;
    queue_yes_no_key(r->id == task_force);
    if (r->id == task_force) return;
  }
}

// The task force is picked once per interception; later attempts only add
// fleets to the designation in hand.
void queue_interception_target(int x, int y, int task_force, int side) {
  if (movement_work()->design_interception) return;
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_NAVAL && u->movement_used == task_force) {
      bring_unit_to_top(u, x, y);
      break;
    }
  queue_hex_click(x, y);
  answer_route_offers(x, y, task_force, side);
}

// The fleet plots its way to the point with a second click there; a fleet
// already at the point is asked whether to call its move off, and stays.
void sail_to_point(int fx, int fy, int px, int py) {
  queue_hex_click(px, py);
  if (fx == px && fy == py) queue_yes_no_key(0);
}

stack_rec* next_intercepting_fleet(int hx, int hy, int x, int y) {
  for (stack_rec* u = hex_at(hx, hy).units; u; u = u->next)
    if (intercepts(u, x, y)) return u;
  return nullptr;
}

struct interception_walk {
  int x, y, side, task_force;
  const naval_point* points;
  int count;
  bool first = true;
};

bool point_chosen() { return intercept_point_x != 0 || intercept_point_y != 0; }

void move_first_fleet(interception_walk& w, stack_rec* fleet, int fx, int fy) {
  if (!point_chosen()) {
    int px = 0, py = 0;
    // No point left for it (the click may have made it ineligible): click
    // nothing more, so no hex off the route is ever clicked.
    if (nearest_eligible_fleet(fx, fy, w.points, w.count, &px, &py, fleet->controller, fleet, w.side, w.task_force) >=
        NO_FLEET_NEAR)
      return;
    queue_hex_click(px, py);
    replay_queued_input_now();
    sail_to_point(fx, fy, px, py);
    queue_yes_no_key(1);
    replay_queued_input_now();
    intercept_point_x = px;
    intercept_point_y = py;
  } else {
    sail_to_point(fx, fy, intercept_point_x, intercept_point_y);
    replay_queued_input_now();
  }
}

// A fleet from a port that already sends one of the group is asked, as it
// is clicked, whether it joins that group: it does, and sails with it.
bool joins_group_from(int fx, int fy) {
  const movement_work_rec* work = movement_work();
  const interception_rec* record = work ? work->design_interception : nullptr;
  if (!record) return false;
  for (const stack_rec* u = record->naval_force; u; u = u->next)
    if (u->origin_x == fx && u->origin_y == fy) return true;
  return false;
}

void move_later_fleet(int fx, int fy) {
  if (!point_chosen()) return;
  sail_to_point(fx, fy, intercept_point_x, intercept_point_y);
  replay_queued_input_now();
}

void ai_move_intercepting_fleets(interception_walk& w) {
  ai_dispatch_pending = 0;
  for (int hx = 0; hx < MAP_COLUMNS; ++hx)
    for (int hy = 0; hy < MAP_ROWS; ++hy)
      while (stack_rec* fleet = next_intercepting_fleet(hx, hy, w.x, w.y)) {
        free_unit_orders(fleet);
        bring_unit_to_top(fleet, hx, hy);
        const bool joins = !w.first && joins_group_from(hx, hy);
        queue_hex_click(hx, hy);
        if (joins) queue_yes_no_key(1);
        replay_queued_input_now();
        if (w.first) {
          move_first_fleet(w, fleet, hx, hy);
          w.first = false;
        } else if (!joins) {
          move_later_fleet(hx, hy);
        }
      }
  replay_queued_input_now();
}

// The computer's own designations are finished where they are made: one
// found open was begun by a click of its air step that fell on a task
// force's hex, and took the next air unit clicked as its interceptor. It
// would be offered for implementing at every Done and declined for ever:
// it is called off, and the air unit goes back to its base.
void call_off_stray_designation(const movement_work_rec& work) {
  if (!work.design_interception) return;
  queue_done_key();
  queue_yes_no_key(0);  // not implemented
  queue_yes_no_key(1);  // but called off
  replay_queued_input_now();
  set_message_line("The computer calls off an interception it did not mean");
}

}  // namespace

int ai_intercept_fleet_missions() {
  movement_work_rec* work = movement_work();
  if (work) call_off_stray_designation(*work);
  if (!work || !work->path_list) return 1;
  const int side = intercepting_side();
  int handled = 0;
  for (naval_path_rec* r = work->path_list; r; r = r->next) {
    // Routes the interceptions open belong to the intercepting side and are
    // passed over.
    if (r->interception_barred || nation_side(r->nation) == side || r->point_count < 1) continue;
    const naval_point& end = r->points[r->point_count - 1];
    handled |= ai_intercept_fleet_at(end.x, end.y, r->id, r->points, r->point_count, r->nation);
  }
  return handled;
}

int ai_intercept_fleet_at(int x, int y, int task_force, const naval_point* points, int count, int nation) {
  const int side = intercepting_side();
  if (nation_side(nation) == side) return 0;
  const int balance = sea_area_naval_balance(water_fronts_at(x, y), side) / 9;
  int attempts = balance > 0 ? balance + 1 : 1;
  intercept_point_x = intercept_point_y = 0;
  interceptor_nationality = 0;
  interception_walk walk{x, y, side, task_force, points, count};
  int made = 0;
  while (attempts > 0 && ai_assign_interceptors(x, y, balance, side, task_force, attempts)) {
    queue_interception_target(x, y, task_force, side);
    ai_move_intercepting_fleets(walk);
    --attempts;
    ++made;
  }
  if (made == 0) return 0;
  queue_done_key();
  queue_yes_no_key(1);
  replay_queued_input_now();
  ++ai_interceptions_made;
  return 1;
}

int ai_assign_interceptors(int x, int y, int balance, int side, int task_force, int& attempts) {
  const naval_path_rec* route = find_naval_path(task_force);
  if (!route) return 0;
  const int enemy = task_force_factors(x, y, task_force);
  int ordered = 0;
  // Each fleet ordered leaves the pick, so the fleets run out.
  for (;;) {
    int fx = 0, fy = 0;
    if (!pick_interceptor(route->points, route->point_count, side, fx, fy, task_force)) {
      clear_fleet_intercept_orders(x, y);
      return 0;
    }
    ordered += give_fleet_intercept_order(x, y, fx, fy, side, task_force);
    const int v = strength_ratio_class(ordered, enemy) - best_naval_modifier(x, y, task_force) +
                  best_naval_modifier(fx, fy, FLEETS_WITH_ORDERS);
    if (v >= 1) attempts = 1;
    if (v + balance >= 1) return 1;
  }
}

bool pick_interceptor(const naval_point* points, int count, int side, int& x, int& y, int task_force) {
  if (count < 1) return false;
  const naval_point& last = points[count - 1];
  int best = NO_FLEET_NEAR;
  for (int hx = 0; hx < MAP_COLUMNS; ++hx)
    for (int hy = 0; hy < MAP_ROWS; ++hy)
      for (const stack_rec* u = hex_at(hx, hy).units; u; u = u->next) {
        if (!fleet_may_intercept(last.x, last.y, hx, hy, u, side, task_force)) continue;
        const int d = nearest_eligible_fleet(hx, hy, points, count, nullptr, nullptr, u->controller, u, side, task_force);
        if (d < best) {
          best = d;
          x = hx;
          y = hy;
        }
        break;
      }
  return best < NO_FLEET_NEAR;
}

int nearest_eligible_fleet(int fx, int fy, const naval_point* points, int count, int* px, int* py, int nation,
                           const stack_rec* fleet, int side, int task_force) {
  int best = NO_FLEET_NEAR;
  for (int i = 0; i < count; ++i) {
    const int x = points[i].x, y = points[i].y;
    if (!fleet_may_intercept(x, y, fx, fy, fleet, side, task_force)) continue;
    const int d = hex_distance(x, y, fx, fy);
    if (d >= best || !anglo_french_intercept_allowed(x, y, nation)) continue;
    best = d;
    if (px) *px = x;
    if (py) *py = y;
  }
  return best;
}

bool fleet_may_intercept(int px, int py, int fx, int fy, const stack_rec* unit, int side, int task_force) {
  if (unit->kind != KIND_NAVAL) return false;
  if (!sea_areas_connect(static_cast<int>(water_fronts_at(fx, fy)), static_cast<int>(water_fronts_at(px, py))))
    return false;
  if (nation_side(unit->controller) != side) return false;
  if (side != SIDE_AXIS && !interceptor_nationality_ok(unit->nationality)) return false;
  // A fleet committed from its port to another interception this phase
  // would be refused by the step as well.
  if (unit->step_state == INTERCEPT_TRIED || unit->step_state == INTERCEPT_COMMITTED) return false;
  if (unit->used != USE_NONE || unit->orders) return false;
  const naval_path_rec* route = find_naval_path(task_force);
  return route && unit_at_war_with(unit, route->nation);
}

bool interceptor_nationality_ok(int nationality) {
  const bool apart = turn_number < JOINT_FLEETS_TURN;
  switch (nationality) {
    case NATION_BRITAIN: return !((interceptor_nationality == 1 && apart) || interceptor_nationality == 4);
    case NATION_FRANCE: return !((interceptor_nationality == 2 && apart) || interceptor_nationality == 4);
    case NATION_USSR: return interceptor_nationality == 0 || interceptor_nationality == 4;
    default: return true;
  }
}

int give_fleet_intercept_order(int x, int y, int fx, int fy, int side, int task_force) {
  int factors = 0;
  for (stack_rec* u = hex_at(fx, fy).units; u; u = u->next) {
    if (!fleet_may_intercept(x, y, fx, fy, u, side, task_force)) continue;
    new_single_order(u, AI_ORDER_NAVAL_INTERCEPT, x, y);
    factors += unit_factors(u);
    if (nation_side(u->nationality) != SIDE_AXIS) interceptor_nationality = nationality_class(u->nationality);
  }
  return factors;
}

void clear_fleet_intercept_orders(int x, int y) {
  for (int hx = 0; hx < MAP_COLUMNS; ++hx)
    for (int hy = 0; hy < MAP_ROWS; ++hy)
      for (stack_rec* u = hex_at(hx, hy).units; u; u = u->next)
        if (intercepts(u, x, y)) free_unit_orders(u);
}
