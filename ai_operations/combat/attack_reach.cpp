/*
 * Holds the rule tests the attack planner asks before giving a unit an order or counting a hex for
 * an objective. unit_can_reach_hex applies, in turn, the tests for side, war and front, unit kind,
 * mission and adjacency to a ground unit. In the exploitation sub-steps it relaxes the mission
 * tests. air_unit_may_reach does the same for air units, with a separate branch for defensive
 * support. All functions read the global phase and map state and change nothing.
 */
#include "ai_operations/combat/attack_reach.h"

#include "ai_planner/objectives/goal_coverage.h"
#include "model/map/hex_geometry.h"
#include "model/map/path_search.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/setup_order.h"
#include "model/state/units.h"
#include "operations/combat/ground_combat.h"
#include "operations/combat/ground_combat_choice.h"
#include "operations/naval/naval_missions.h"

namespace {

bool exploitation_step() {
  return current_sub_mode == SUB_COMBAT_EXPLOIT_MISSIONS || current_sub_mode == SUB_COMBAT_EXPLOIT_DAS ||
         current_sub_mode == SUB_COMBAT_EXPLOIT_ATTACK;
}

// During a minor's combat sub-turn only that minor's units attack. Otherwise a unit counts when
// its controller's setup order equals the phasing side.
bool of_attacking_side(const stack_rec* u) {
  if (int minor = combat_subturn_minor()) return u->nationality == minor;
  return setup_order_of(u->controller) == phasing_side;
}

bool allied_or_same(int a, int b) { return a == b || relation_nibble(a, b) == REL_ALLIED; }

}  // namespace

// The tests run in a fixed order and the first failure refuses. In exploitation steps units with
// no mission are refused. An invader may only attack the hex it stands in. Unless `anywhere` is
// set, infantry needs a ground unit in the target, and a unit outside the target must touch it
// across a passable hexside. At the end an outlined unit passes, as does any unit when its hex
// holds at most one outlined unit, an airdropped unit, or any unit in exploitation.
bool unit_can_reach_hex(const stack_rec* u, int tx, int ty, int hx, int hy, bool anywhere) {
  if (!u || !hex_on_map(tx, ty) || !of_attacking_side(u)) return false;
  const hex_rec& t = hex_at(tx, ty);
  if (!at_war_both_ways(u->controller, hex_controller(t)) ||
      !nation_offensive_on_front(u->controller, static_cast<int>(hex_land_fronts(t))))
    return false;
  const int category = unit_category(u);
  if (u->kind != KIND_GROUND || category == CATEGORY_REPLACEMENT) return false;
  const bool in_target = tx == hx && ty == hy;
  if (exploitation_step() && u->mission == MISSION_NONE) return false;
  if (u->mission == MISSION_INVADER && !in_target) return false;
  if (!anywhere && category == CATEGORY_INFANTRY && !hex_has_ground_unit(tx, ty)) return false;
  if (!outlined_neighbours_cooperate(hx, hy, tx, ty)) return false;
  if (!anywhere && !in_target) {
    const int d = hex_direction(tx, ty, hx, hy);
    if (!d || !hexside_passable(tx, ty, d, true)) return false;
  }
  if (tx != hx && ty == hy && t.units && t.units->mission == MISSION_INVADER) return false;
  if (u->used) return false;
  const bool dropped = u->mission == MISSION_AIRDROP;
  if (u->mission != MISSION_NONE && !exploitation_step() && u->mission != MISSION_INVADER && !dropped) return false;
  return u->outline || !several_outlined_units(hx, hy) || dropped || exploitation_step();
}

// In the defender and exploitation support steps, the target must be held by the air unit's own
// controller or an ally. Otherwise it must hold an enemy unit on a front where the controller is
// on the Offensive. Flagged targets are always refused.
bool air_unit_may_reach(const stack_rec* u, int tx, int ty, int hx, int hy) {
  if (!u || u->used || !hex_on_map(tx, ty)) return false;
  const hex_rec& t = hex_at(tx, ty);
  if (!t.units) return false;
  if (current_sub_mode == SUB_COMBAT_DEFENDER_DAS || current_sub_mode == SUB_COMBAT_EXPLOIT_DAS) {
    if (!allied_or_same(hex_controller(t), u->controller)) return false;
  } else {
    const int fronts = static_cast<int>(hex_land_fronts(t) | hex_water_fronts(t));
    if (!hex_has_enemy_unit(u->controller, tx, ty) || !minor_air_mission_allowed(u->nationality, tx, ty) ||
        !nation_offensive_on_front(u->controller, fronts))
      return false;
  }
  return anglo_french_cooperation_ok(tx, ty, u->controller) && extra_hex_rule_ok(tx, ty, u->controller) &&
         air_path_in_range(u->controller, u->nationality, hx, hy, tx, ty, true) && !(t.owner_word & HEX_ATTACKED);
}

// An empty hex, or one whose owner is the objective, serves it at once. Otherwise any ground unit
// whose Allied or Axis goal covers the objective decides.
bool hex_serves_objective(int x, int y, int objective) {
  const hex_rec& h = hex_at(x, y);
  if (!h.units || hex_owner(h) == objective) return true;
  for (const stack_rec* u = h.units; u; u = u->next)
    if (u->kind == KIND_GROUND && either_goal_covers(u, objective)) return true;
  return false;
}

bool hex_borders_enemy_major(int side, int x, int y) {
  for (int d = 1; d <= 6; ++d) {
    if (!hexside_passable(x, y, d, true)) continue;
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (!hex_on_map(nx, ny)) continue;
    // Only majors count; a minor on the other side does not.
    const int c = hex_controller(hex_at(nx, ny));
    if (c >= FIRST_MAJOR && c <= LAST_MAJOR && nation_side(c) != side) return true;
  }
  return false;
}

bool goals_match(const stack_rec* u, int objective) {
  return goal_covers_objective(phasing_side == SIDE_AXIS ? u->axis_goal : u->allied_goal, objective);
}

bool either_goal_covers(const stack_rec* u, int objective) {
  return goal_covers_objective(u->allied_goal, objective) || goal_covers_objective(u->axis_goal, objective);
}
