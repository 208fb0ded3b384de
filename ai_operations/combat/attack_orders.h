// The orders the computer's attack planner hangs on units: the ground
// attackers and the air support of a target, the armour that exploits
// through it, and the clean-up when a target is given up.
#pragma once

struct stack_rec;

// Ground attackers from the target's neighbours, at most two a hex (outside
// exploitation); stops once four times the defence is reached. Sets the
// bit d-1 of `sides` for each neighbour d that sends one.
int gather_ground_attackers(int tx, int ty, int objective, unsigned& sides, int defence);
int assign_ground_attackers(int tx, int ty, int hx, int hy, int objective);
// Infantry from every side and one armour unit from the hex whose breach
// opens most armour behind it; `infantry` and `armour` tell what was found.
int assign_combined_arms_attackers(int tx, int ty, int objective, unsigned& sides, bool& infantry, bool& armour);
// Category 1 infantry, 2 armour, 11 every unsupplied non-replacement unit.
// A target of (0,0) takes back the order of one unit of the category.
int assign_attack_orders_from_hex(int tx, int ty, int hx, int hy, int category, int objective, bool armour_stop,
                                  bool infantry_stop);
// Ground units of (hx, hy) ordered against the target; 0 in exploitation.
int count_attackers_from_hex(int tx, int ty, int hx, int hy);
// The two strongest ground units go to the top of the stack.
void raise_strongest_ground_units(int x, int y);
// Air support from within four hexes, up to the need; before turn 12 the
// French and British do not fly together.
int assign_air_support(int tx, int ty, int need, int objective);
int cancel_air_orders_by_nationality(int tx, int ty, int count, int nationality);

// Armour behind the attackers told to exploit through an accepted target,
// at most five.
void plan_exploitation(int tx, int ty, int objective);

// Clean-up of a refused target.
void cancel_orders_around_hex(int x, int y, bool air, int objective);
void clear_orders_aimed_at(int x, int y);
void clear_exploit_orders_near(int x, int y);
void cancel_air_orders_at(int x, int y);

// The unit's first order is of the kind and aims point `point` at (x, y).
bool order_aims_at(const stack_rec* unit, int kind, int point, int x, int y);
