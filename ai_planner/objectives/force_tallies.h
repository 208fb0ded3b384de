// How the computer player counts units for an objective: the goal a side
// gives a unit, which units belong to a side and serve a nation, and the
// tallies of a side's factors in an objective's area. Every unit a tally
// counts gets the objective as its goal for the goal side.
#pragma once

#include <cstdint>

struct stack_rec;

// Planner categories: 0 air, 1 infantry, 2 armour, 3 replacement,
// 4 airborne, 5 a fleet of exactly 9 naval factors (earmarking only).
enum : int { PLAN_AIR = 0, PLAN_FLEET_9 = 5 };

// The unit's goal field for side 1 or 2; null for any other side.
std::int16_t* goal_field(stack_rec* unit, int side);
// The unit's nationality is on the side (Vichy units count as Axis).
bool unit_on_side(const stack_rec* unit, int side);
// The unit serves the nation: its own, or an Italian unit Germany controls.
bool unit_serves(const stack_rec* unit, int nation);
// A ground or air unit whose counter category is the planner category.
bool unit_of_category(const stack_rec* unit, int category);
// Soviet units the Allies keep out of the west early in the war.
bool soviet_held_back(const stack_rec* unit, int side);
// Gives the unit the objective for the side and adds its factors to the
// side's tallies of the objective.
void give_goal(stack_rec* unit, int side, int objective);
// Adds the unit's factors to the tally of its category.
void tally_unit(const stack_rec* unit, int side, int objective);

void tally_hex_ground(int x, int y, int side, int objective, int& sum, int goal_side);
void tally_hex_armor(int x, int y, int side, int objective, int& sum, int goal_side);
void tally_iops_ground(int objective, int side, int& sum, int goal_side);
void tally_aops_armor(int objective, int side, int& sum, int goal_side);
// what 3: air units; what 4: airborne units.
int tally_air_near_hex(int objective, int what, int side, int radius, int x, int y, int goal_side);
// Side 2 clears the Axis goals on the map, any other side the Allied ones.
void clear_unit_goals(int side);
