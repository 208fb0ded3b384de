// How the computer weighs fleets against fleets: the odds class of two
// factor sums, each side's margin in a sea area, and the factors and the
// fighting value of the fleets in a hex.
#pragma once

// The odds band of a against b on the naval combat table: 0 near even, 1..5
// as a outweighs b by 4:3, 5:3, 2, 3 and 4 times, -1..-5 the same for b;
// 0 when either is 0.
int strength_ratio_class(int a, int b);
// The side's naval factors less the other side's in the one sea area the
// water-front bits name (the Atlantic before the Mediterranean before the
// eastern seas); 0 for a hex on no sea.
int sea_area_naval_balance(unsigned water_fronts, int side);
// The naval factors of the fleets in the hex sailing with that task force.
int task_force_factors(int x, int y, int task_force);
// Choosing the fleets whose fighting value counts: those of a task force,
// or those holding orders.
constexpr int FLEETS_WITH_ORDERS = -11;
// The lowest fighting value of the chosen fleets in the hex; 3 when none.
int best_naval_modifier(int x, int y, int selector);
