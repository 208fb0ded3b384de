// The enemy air that could cover a target the computer plans to attack:
// marked, then answered with counter-air over its bases, or with
// interceptors when counter-air would not be enough.
#include "ai_operations/air/air_operations.h"
#include "ai_operations/combat/attack_orders.h"
#include "ai_operations/combat/attack_reach.h"
#include "model/map/hex_geometry.h"
#include "model/map/path_search.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"

namespace {

// The scan around a centre is a square of column and row offsets from -4 to +4, so 9 by 9
// coordinates, clipped to the map by hex_on_map; it is not a hex distance.
constexpr int REACH = 4;

// Visits each air unit of either side in every on-map hex of that square, column by column and
// then row by row, giving the visitor the unit and the hex it stands in.
template <typename Visit>
void each_air_unit_near(int x, int y, Visit visit) {
  for (int hx = x - REACH; hx <= x + REACH; ++hx)
    for (int hy = y - REACH; hy <= y + REACH; ++hy) {
      if (!hex_on_map(hx, hy)) continue;
      for (stack_rec* u = hex_at(hx, hy).units; u; u = u->next)
        if (u->kind == KIND_AIR) visit(u, hx, hy);
    }
}

// A unit counts as marked only when the first order in its chain is the air-cover order; a unit
// with no orders is never marked.
bool cover_marked(const stack_rec* u) { return u->orders && u->orders->kind == AI_ORDER_AIR_COVER; }

bool phasing_air(const stack_rec* u) { return u->kind == KIND_AIR && nation_side(u->controller) == phasing_side; }

// Despite the name, only the one hex is summed: the phasing side's air flying counter-air there.
int side_air_factors_near(int x, int y) {
  int f = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (phasing_air(u) && u->mission == MISSION_COUNTER_AIR) f += unit_factors(u);
  return f;
}

// Only the other side's air in the one hex that is not yet used this turn is counted.
int enemy_air_factors_near(int x, int y) {
  int f = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_AIR && nation_side(u->controller) != phasing_side && !u->used) f += unit_factors(u);
  return f;
}

// True when the enemy's unused air in the hex outweighs the phasing side's counter-air there: 3
// against 2 is true, and a tie such as 2 against 2 is false.
bool air_superiority_at(int x, int y) { return side_air_factors_near(x, y) < enemy_air_factors_near(x, y); }

int cover_marked_air_factors(int x, int y) {
  int f = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (cover_marked(u)) f += unit_factors(u);
  return f;
}

// The marks are read with the defender's rules of air support: the step
// is set to the defender's air step while they are made, and set back on
// every path.
class sub_mode_scope {
 public:
  explicit sub_mode_scope(int sub_mode) : saved_(current_sub_mode) { current_sub_mode = sub_mode; }
  ~sub_mode_scope() { current_sub_mode = saved_; }
  sub_mode_scope(const sub_mode_scope&) = delete;
  sub_mode_scope& operator=(const sub_mode_scope&) = delete;

 private:
  int saved_;
};

// Any old cover mark on a visited unit is freed first, so marks left by an earlier target do not
// stay. A unit is then marked only where its hex lacks superiority and it can reach the target.
// The result is true when at least one mark was made.
bool give_air_cover_orders(int tx, int ty) {
  sub_mode_scope defender_rules(SUB_COMBAT_DEFENDER_DAS);
  bool marked = false;
  each_air_unit_near(tx, ty, [&](stack_rec* u, int hx, int hy) {
    if (cover_marked(u)) free_unit_orders(u);
    if (!air_superiority_at(hx, hy) || !air_unit_may_reach(u, tx, ty, hx, hy)) return;
    new_single_order(u, AI_ORDER_AIR_COVER, tx, ty, 0, 0);
    marked = true;
  });
  return marked;
}

bool may_fly_for(const stack_rec* u, int x, int y, int hx, int hy, int objective) {
  return phasing_air(u) && !u->orders && goals_match(u, objective) && air_unit_may_reach(u, x, y, hx, hy);
}

int sum_unordered_air_near(int x, int y, int objective) {
  int f = 0;
  each_air_unit_near(x, y, [&](stack_rec* u, int hx, int hy) {
    if (may_fly_for(u, x, y, hx, hy, objective)) f += unit_factors(u);
  });
  return f;
}

stack_rec* pick_unordered_air_near(int x, int y, int objective, int& ux, int& uy) {
  stack_rec* found = nullptr;
  each_air_unit_near(x, y, [&](stack_rec* u, int hx, int hy) {
    if (found || !may_fly_for(u, x, y, hx, hy, objective)) return;
    found = u;
    ux = hx;
    uy = hy;
  });
  return found;
}

// Counter-air is not ordered during the exploit-missions step, or when the free phasing air in
// reach falls short of the enemy's factors. In those cases the marked factors of the hex are
// returned and still need an answer. Otherwise each pass orders one free unit, so up to `enemy`
// units are ordered. A unit that gets an order is no longer free, so the next pick finds another
// one. The marks in the hex are then freed and 0 is returned.
int give_counter_air_orders(int x, int y, int objective) {
  const int enemy = enemy_air_factors_near(x, y);
  if (current_sub_mode == SUB_COMBAT_EXPLOIT_MISSIONS || sum_unordered_air_near(x, y, objective) < enemy)
    return cover_marked_air_factors(x, y);
  for (int i = 0; i < enemy; ++i) {
    int ux = 0, uy = 0;
    stack_rec* u = pick_unordered_air_near(x, y, objective, ux, uy);
    if (!u) break;
    new_single_order(u, AI_ORDER_COUNTER_AIR, ux, uy, x, y);
  }
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (cover_marked(u)) free_unit_orders(u);
  return 0;
}

bool air_unit_may_strike(const stack_rec* u, int tx, int ty, int ux, int uy) {
  const hex_rec& t = hex_at(tx, ty);
  const int n = u->controller;
  const bool offensive = nation_offensive_on_front(n, static_cast<int>(hex_land_fronts(t))) ||
                         nation_offensive_on_front(n, static_cast<int>(hex_water_fronts(t)));
  return hex_has_enemy_unit(n, tx, ty) && !u->used && minor_air_mission_allowed(u->nationality, tx, ty) && offensive &&
         anglo_french_cooperation_ok(tx, ty, n) && extra_hex_rule_ok(tx, ty, n) &&
         air_path_in_range(n, u->nationality, ux, uy, tx, ty, true);
}

// Pass 1 counts units that already hold an intercept order aimed at the base (hx, hy). Pass 2
// orders free units. `n` counts units, not factors, and carries from one pass into the next. For
// example, with n = 2, one existing interceptor is counted in pass 1 and one new order in pass 2
// finishes the count.
bool give_interception_orders(int tx, int ty, int n, int objective, int hx, int hy) {
  for (int pass = 1; pass <= 2; ++pass) {
    bool done = false;
    each_air_unit_near(tx, ty, [&](stack_rec* u, int ux, int uy) {
      if (done) return;
      const bool candidate = pass == 1 ? order_aims_at(u, AI_ORDER_INTERCEPT, 0, hx, hy) : !u->orders;
      if (!candidate || !air_unit_may_strike(u, tx, ty, ux, uy) || !goals_match(u, objective)) return;
      if (!u->orders) new_single_order(u, AI_ORDER_INTERCEPT, hx, hy, tx, ty);
      done = --n <= 0;
    });
    if (done) return true;
  }
  return false;
}

void free_near(int tx, int ty, int kind, int point) {
  each_air_unit_near(tx, ty, [&](stack_rec* u, int, int) {
    if (order_aims_at(u, kind, point, tx, ty)) free_unit_orders(u);
  });
}

}  // namespace

// The first pass over the square answers each hex that still has marks with counter-air. `s`
// collects the marked factors that counter-air left unanswered. The second pass tries interceptors
// against each such hex and takes away its factors only when the hex is fully met. If anything is
// left, the intercept orders aimed at the target are freed; otherwise the cover marks are dropped.
// `cover_found` stays set in either case.
void ai_plan_air_cover(int tx, int ty, int objective, bool& cover_found) {
  if (!give_air_cover_orders(tx, ty)) return;
  cover_found = true;
  int s = 0;
  for (int hx = tx - REACH; hx <= tx + REACH; ++hx)
    for (int hy = ty - REACH; hy <= ty + REACH; ++hy)
      if (hex_on_map(hx, hy) && cover_marked_air_factors(hx, hy) > 0) s += give_counter_air_orders(hx, hy, objective);
  if (s > 0)
    for (int hx = tx - REACH; hx <= tx + REACH; ++hx)
      for (int hy = ty - REACH; hy <= ty + REACH; ++hy) {
        if (!hex_on_map(hx, hy)) continue;
        const int c = cover_marked_air_factors(hx, hy);
        if (c > 0 && give_interception_orders(tx, ty, c, objective, hx, hy)) s -= c;
      }
  if (s > 0)
    free_near(tx, ty, AI_ORDER_INTERCEPT, 1);
  else
    free_near(tx, ty, AI_ORDER_AIR_COVER, 0);
}
