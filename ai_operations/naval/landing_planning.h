// The fleets and troops the computer's attack planner orders for a landing
// on a beach or an island, and for naval support of an attack on a coast:
// fleets of the objective's ports sail to the target (sea move, or invasion
// carrying troops), ground units of those ports embark, and once the hex is
// accepted the orders settle into what the invasion step carries out.
#pragma once

struct stack_rec;

// Mode 0: fleets sail in support, up to the need in attack factors (naval
// factors / 3). Mode 1: troops embark in up to two ports and invasion
// fleets are ordered to carry them. The attack factors the fleets give.
int plan_naval_support(int tx, int ty, int objective, int need, int mode);
// More armour (then infantry) embarks for the landing to exploit, up to
// three embarkations.
void plan_landing_fleets(int tx, int ty, int objective);
// One port's share of plan_naval_support: pass 0 and 3 embark armour,
// 1 and 2 infantry; a need of 1000 embarks for exploitation.
int assign_naval_orders(int px, int py, int tx, int ty, int need, int objective, int mode, int so_far, int pass);
bool fleet_may_support_target(const stack_rec* fleet, int px, int py, int tx, int ty);
// Ground units of the port (a US Box port: of the category's box cell) of
// the category, up to `capacity` factors, ordered to embark for the target.
int assign_invasion_units(int tx, int ty, int px, int py, int category, int objective, bool embark,
                          bool armour_stop, bool infantry_stop, int capacity);
// Ground units in the US Box ordered to attack the target; none counted
// in the exploitation's missions and attacks.
int count_attackers_from_us_box(int tx, int ty);
// Embarking troops become attackers (or exploiters), and only as many
// supporting fleets as the need still wants turn into invasion fleets.
void settle_landing_orders(int tx, int ty, int need);
