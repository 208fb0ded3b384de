// Which unit of a nation serves an objective in a hex, whether a unit may
// enter a hex at all, and how many of a nation's units serve an objective.
#pragma once

#include <cstdint>

#include "ai_planner/objectives/goal_coverage.h"

struct stack_rec;

// 1 while only units that have already moved this turn may be picked.
extern std::int32_t ai_moved_units_wanted;

// The first unit from the top of the hex that is a ground unit of the
// category controlled by the nation, unmoved (moved while
// ai_moved_units_wanted is 1), in supply, unused and serving the objective;
// none in a hex whose controller and the nation are at war both ways.
stack_rec* pick_unit_for_objective(int x, int y, int nation, int objective, int category);
// The unit may end a move in the hex: minor, friendliness, Anglo-French and
// minor-ally rules. True for no unit.
bool unit_may_enter_hex(const stack_rec* unit, int x, int y);

struct objective_unit_counts {
  std::int32_t infantry = 0, armor = 0, air = 0;
};
// Adds the hex's units controlled by the nation whose goal is the objective
// to the counts; with orders_only, only units with orders (and replacements
// and airborne then count as infantry).
void count_objective_units(int x, int y, int objective, objective_unit_counts& counts, int nation, bool orders_only);
