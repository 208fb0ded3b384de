// The fights that do not use the combat results table: fleets against
// fleets, aircraft against fleets, aircraft against aircraft; and the
// counter-air and fleet-in-port missions that bring them about. Losses
// are taken in factors from the lists given.
#pragma once

struct stack_rec;

// The intercepting force (attacker) against the moving task force
// (defender) at row y; with break_off the attacker declines a fight it
// wins. 0 when the task force is stopped, 1 when it may go on.
int resolve_naval_combat(stack_rec*& attackers, stack_rec*& defenders, int break_off, int y);
// One die per air factor; in port more of them hit and more are lost.
void resolve_air_vs_naval(stack_rec*& air, stack_rec*& fleets, int in_port);
// 1 when the attacker, having fewer factors, did not outscore the
// defender (it is repulsed), else 0. Losses are taken either way.
int resolve_air_combat(stack_rec*& attackers, stack_rec*& defenders);

// The bonus of the larger fleet for the ratio of its factors to the
// smaller's (0 to 5: 5 against none, 0 with none); the computer weighs a
// naval fight it may seek by the same bands.
int naval_ratio_bonus(int larger, int smaller_side);

// The fighting value of a fleet of that nationality at row y, and the
// lowest air value over a list (3 for an empty list).
int naval_nationality_modifier(int nationality, int y);
int air_nationality_modifier(const stack_rec* list);

// Moves the air units of the list carrying the mission to the head of out.
void pull_air_with_mission(stack_rec*& out, stack_rec*& list, int mission);
// Moves the units at war with the nation that are air units or fly ground
// support to the head of out.
void pull_defending_air(int nation, stack_rec*& out, stack_rec*& list);
// An air unit of the side not moving, not used this turn, stands in the hex.
bool hex_has_unused_enemy_air(int x, int y);

// The counter-air mission (1) or the attack on fleets in port (3) at every
// hex holding an air unit on it.
void resolve_air_missions(int mission);
void resolve_counter_air_missions();
void resolve_fleet_in_port_missions();
void resolve_counter_air(int x, int y);
void resolve_fleet_in_port_attack(int x, int y);
