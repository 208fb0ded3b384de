// Enemy ground units that threaten an objective from next to a hex: the
// planner's test of a threatened top priority and the computer's front
// lines read them alike.
#pragma once

#include <cstdint>

struct stack_rec;

// 1: any enemy ground unit makes a hex hostile; 0: only enemies whose goal
// serves the objective (and any enemy in the objective's own country).
extern std::int32_t line_test_any_enemy;

// The unit is an enemy ground unit of the nation that counts for the
// objective, read with the goal of the given side.
bool enemy_counts_for(const stack_rec* u, int nation, int side, int objective);
bool enemy_adjacent_for_objective(int nation, int x, int y, bool crossing, int objective);
// The same, reading the enemy units' goal for the side the nation fights
// (the Axis planner's test of a threatened top priority).
bool neighbour_threatens_objective(int nation, int x, int y, bool crossing, int objective);
