/*
 * Flies the computer's air units that serve an objective to a base taken from the objective's
 * candidate list. advance_air scans every hex not held by a nation at war both ways with the
 * mover, brings each eligible unit to the top of its stack and hands it to air_move. find_target
 * takes the first list hex that passes the base tests; a strict first pass also requires the
 * region and exposure tests. refine_air_target may then swap that base for one nearer the
 * objective's key hex and farther from the enemy. The flight is queued as two clicks and replayed.
 * Each unit ends with movement_used set, which keeps the scan from picking it again.
 */
#include "ai_operations/movement/air_advance.h"

#include <algorithm>

#include "ai_operations/movement/unit_choice.h"
#include "ai_operations/turn/replay.h"
#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/objectives/objectives.h"
#include "ai_planner/priorities/priorities.h"
#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/path_search.h"
#include "model/map/stacking.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/rules/north_africa.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/input_queue.h"

namespace {

bool on_side(int x, int y, int side) { return nation_side(hex_controller(hex_at(x, y))) == side; }

// Only nations from FIRST_MAJOR to LAST_MAJOR count, and only those on the given side.
bool major_of_side(int nation, int side) {
  return nation >= FIRST_MAJOR && nation <= LAST_MAJOR && nation_side(nation) == side;
}

// A neighbour across a land or crossing hexside is held by a major of the side.
bool borders_major_of(int x, int y, int side) {
  for (int d = 1; d <= 6; ++d) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (hexside_passable(x, y, d, true) && hex_on_map(nx, ny) && major_of_side(hex_controller(hex_at(nx, ny)), side))
      return true;
  }
  return false;
}

// The head hex lies in a pocket: none of its neighbours (held by a major or
// by nobody) touches a hex held by a major of the phasing side.
bool head_hex_cut_off(int x, int y) {
  for (int d = 1; d <= 6; ++d) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (!hexside_passable(x, y, d, true) || !hex_on_map(nx, ny)) continue;
    const int c = hex_controller(hex_at(nx, ny));
    if ((c == 0 || (c >= FIRST_MAJOR && c <= LAST_MAJOR)) && borders_major_of(nx, ny, phasing_side)) return false;
  }
  return true;
}

// One unit's flight: its start hex (ux, uy), the moving nation, the objective, the holding flag
// and the objective's list, which is held by reference.
struct air_move {
  stack_rec* unit;
  int ux, uy, nation, objective, holding;
  const candidate_hex_list& list;

  int side() const { return nation_side(nation); }
  int factors() const { return unit->type ? unit->type->factors : 0; }
  // Applies to France only: once hex (13, 14) is no longer French-controlled, any base on a hex
  // France does not own is refused.
  bool france_held_in(int x, int y) const {
    return nation == NATION_FRANCE && hex_controller(hex_at(13, 14)) != NATION_FRANCE &&
           hex_owner(hex_at(x, y)) != NATION_FRANCE;
  }
  // Majors and out-of-range nationalities always pass. A minor ally's unit is checked with
  // minor_ally_hex_allowed; any other minor may base only on hexes it owns.
  bool minor_may_base(int x, int y) const {
    const int nat = unit->nationality;
    if (nat <= LAST_MAJOR || nat >= NATION_COUNT) return true;
    return nation_table[nat].status == STATUS_MINOR_ALLY ? minor_ally_hex_allowed(x, y, nat)
                                                          : hex_owner(hex_at(x, y)) == nat;
  }
  bool has_room(int x, int y) const {
    // The unit's own hex always counts as having room, since the unit already stands there; any
    // other base must have capacity left for the type's full factors.
    return air_capacity_left(x, y, nation) >= factors() || (x == ux && y == uy);
  }
  bool all_attrition() const { return fronts_all_attrition(nation, objective_front_bits(objective)); }

  // The tests every base passes, in both passes.
  bool base_allowed(int x, int y) const {
    const int ctrl = unit->controller;
    if (!on_side(x, y, side()) || entering_takes_control(x, y, nation)) return false;
    if (!air_path_in_range(ctrl, unit->nationality, ux, uy, x, y, false)) return false;
    if (france_held_in(x, y)) return false;
    if (fronts_all_pass(ctrl, hex_land_fronts(hex_at(x, y))) && enemy_adjacent_on_pass_front_land(ctrl, x, y))
      return false;
    return minor_may_base(x, y) && unit_may_enter_hex(unit, x, y);
  }
  // West North Africa always passes. A hex beside a major of the other side (3 - side) fails.
  // Otherwise the hex passes when it is within four hexes of the list's head hex, when the
  // objective's posture is 1 or less, or when the head hex is cut off.
  bool region_allowed(int x, int y) const {
    if (is_north_africa_west(x, y)) return true;
    if (borders_major_of(x, y, 3 - side())) return false;
    const int posture = priority_table(phasing_side)[objective].posture;
    return hex_distance(list.x[0], list.y[0], x, y) <= 4 || posture <= 1 || head_hex_cut_off(list.x[0], list.y[0]);
  }
  bool exposure_allowed(int x, int y) const {
    // A unit that is unused, not holding and whose fronts are not all attrition must base within
    // four hexes of an enemy-occupied hex.
    if (unit->used != 0 || holding != 0 || all_attrition()) return true;
    return distance_to_enemy_occupied_hex(nation, x, y) <= 4;
  }

  bool find_target(int& tx, int& ty) const {
    // Pass 2 drops the region and exposure tests, so a base that passes only the core tests is
    // still taken when pass 1 finds none.
    for (int pass = 1; pass <= 2; ++pass)
      for (int i = 0; i < list.count; ++i) {
        const int x = list.x[i], y = list.y[i];
        if (!hex_in_grid(x, y) || !base_allowed(x, y)) continue;
        if (pass == 1 && (!region_allowed(x, y) || !exposure_allowed(x, y))) continue;
        if (!has_room(x, y)) continue;
        tx = x;
        ty = y;
        return true;
      }
    return false;
  }

  // A safer base near the objective's key hex, at least five hexes from
  // the enemy.
  void refine_air_target(int& tx, int& ty) const {
    // A target on Malta is kept as it was found.
    if (tx == MALTA_X && ty == MALTA_Y) return;
    int kx, ky;
    objective_key_hex(objective, kx, ky);
    const bool close_to_home = (nation == NATION_FRANCE && objective == 1) ||
                               (nation == NATION_BRITAIN && (objective == 1 || objective == 2));
    // The key hex's reach is 4 for France's objective 1 and for Britain's objectives 1 and 2, and
    // 12 otherwise.
    const int reach = close_to_home ? 4 : 12;
    // Scans a 17-by-17 box, keeping hexes within eight of the target and more than four from the
    // enemy. The score is the smaller of the enemy distance and the key-hex distance, and the
    // lowest score wins, the first found on ties. Example: enemy 6 and key 3 gives a score of 3.
    // With no candidate the original target stands.
    int best = 100, bx = tx, by = ty;
    for (int x = tx - 8; x <= tx + 8; ++x)
      for (int y = ty - 8; y <= ty + 8; ++y) {
        if (!hex_on_map(x, y) || hex_distance(tx, ty, x, y) > 8 || france_held_in(x, y)) continue;
        if (hex_distance(kx, ky, x, y) > reach || !on_side(x, y, side())) continue;
        if (entering_takes_control(x, y, unit->controller)) continue;
        if (!air_path_in_range(unit->controller, unit->nationality, x, y, ux, uy, false)) continue;
        if (!minor_may_base(x, y) || !unit_may_enter_hex(unit, x, y) || !has_room(x, y)) continue;
        const int d = distance_to_enemy_hex(nation, x, y);
        if (d <= 4) continue;
        const int score = std::min(d, hex_distance(kx, ky, x, y));
        if (score < best) {
          best = score;
          bx = x;
          by = y;
        }
      }
    tx = bx;
    ty = by;
  }

  // The list's head hex is held by the mover's side and borders a major of the other side.
  bool head_hex_at_front() const {
    const int hx = list.x[0], hy = list.y[0];
    return borders_major_of(hx, hy, 3 - side()) && on_side(hx, hy, side());
  }

  void fly() const {
    int tx, ty;
    // With no base found, the unit is marked as moved where it stands, so the scan moves past it.
    if (!find_target(tx, ty)) {
      unit->movement_used = 1;
      redraw_hex(ux, uy);
      return;
    }
    // Refinement is skipped when the head hex is at the front, and otherwise applies only to units
    // that are used, holding or whose fronts are all attrition.
    if (!head_hex_at_front() && (unit->used != 0 || holding != 0 || all_attrition())) refine_air_target(tx, ty);
    queue_hex_click(ux, uy);
    queue_hex_click(tx, ty);
    replay_queued_input_now();
    // The target's top unit is marked as moved; advance_air separately marks the unit itself if it
    // is still unmarked.
    if (stack_rec* top = hex_at(tx, ty).units) top->movement_used = 1;
  }
};

// Unmoved air units controlled by the nation whose goal for the nation's side is this objective.
bool air_unit_to_advance(const stack_rec* u, int nation, int objective) {
  return u->kind == KIND_AIR && u->controller == nation && u->movement_used == 0 &&
         unit_goal_for_side(u, nation_side(nation)) == objective;
}

stack_rec* next_air_unit(int x, int y, int nation, int objective) {
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (air_unit_to_advance(u, nation, objective)) return u;
  return nullptr;
}

}  // namespace

void advance_air(int objective, int nation, const candidate_hex_list& list, int holding) {
  // An empty list or an objective outside the priority table does nothing.
  if (list.count == 0 || objective < 0 || objective >= PRIORITY_ENTRIES) return;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      if (at_war_both_ways(hex_controller(hex_at(x, y)), nation)) continue;
      if (fronts_all_pass(nation, hex_land_fronts(hex_at(x, y))) && enemy_adjacent_on_pass_front_land(nation, x, y))
        continue;
      // The loop ends because each flown unit gets movement_used set, so next_air_unit no longer
      // returns it.
      while (stack_rec* u = next_air_unit(x, y, nation, objective)) {
        bring_unit_to_top(u, x, y);
        air_move{u, x, y, nation, objective, holding, list}.fly();
        // A flight the handler refused leaves the unit where it was: it
        // counts as handled all the same.
        if (u->movement_used == 0) u->movement_used = 1;
      }
    }
}
