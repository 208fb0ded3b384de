/*
 * Looks through the six neighbours of a hex for an enemy that threatens an objective. A neighbour
 * threatens when its controller is off-limits, or when it holds an enemy ground unit that counts
 * for the objective. Which enemy units count depends on the global line_test_any_enemy, and on the
 * goal side read: the nation's own side for front lines, the opposing side for the planner's
 * top-priority test.
 */
#include "ai_planner/objectives/objective_threats.h"

#include "ai_planner/objectives/goal_coverage.h"
#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

// Starts at 0, so by default only enemies whose goal covers the objective count.
std::int32_t line_test_any_enemy = 0;

namespace {

bool enemy_next_to(int nation, int x, int y, bool crossing, int objective, int goal_side) {
  for (int d = 1; d <= 6; ++d) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    // Checks the hexside first, then skips off-map neighbours, before the neighbour's hex is read.
    if (!hexside_passable(x, y, d, crossing) || !hex_on_map(nx, ny)) continue;
    // An off-limits controller makes the neighbour a threat even when it holds no units.
    if (hex_off_limits(hex_controller(hex_at(nx, ny)), nation, objective)) return true;
    for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
      if (enemy_counts_for(u, nation, goal_side, objective)) return true;
  }
  return false;
}

}  // namespace

bool enemy_counts_for(const stack_rec* u, int nation, int side, int objective) {
  if (u->kind != KIND_GROUND || !nations_at_war(u->controller, nation)) return false;
  return line_test_any_enemy == 1 || goal_covers_objective(unit_goal_for_side(u, side), objective);
}

bool enemy_adjacent_for_objective(int nation, int x, int y, bool crossing, int objective) {
  return enemy_next_to(nation, x, y, crossing, objective, nation_side(nation));
}

bool neighbour_threatens_objective(int nation, int x, int y, bool crossing, int objective) {
  // Any side other than Axis reads the enemies' Axis goal.
  return enemy_next_to(nation, x, y, crossing, objective, nation_side(nation) == SIDE_AXIS ? SIDE_ALLIES : SIDE_AXIS);
}
