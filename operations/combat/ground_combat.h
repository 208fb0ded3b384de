// One ground attack from the choice of its target to its end: the map
// click of the attack steps, which serves the stage the combat record is
// in, and the start and end of an attack.
#pragma once

struct stack_rec;

// The click of normal and exploitation combat.
void ground_combat_click(int x, int y);
// Done of normal combat: resolves the attack, ends it, or ends the step.
void combat_resolution_step();
// Normal combat begins: no hex attacked yet, the first attack number.
void start_combat_resolution();
// The record waits for a new target.
void reset_combat_target();
// Ends the attack on the record's target: an aborted one leaves its
// attackers free, otherwise they are used and, with take_over, the
// phasing side's units in the target take it.
void finish_attack(bool abort, bool take_over);

bool hex_has_outlined_unit(int x, int y);
// A neighbour holds an outlined unit.
bool outlined_unit_adjacent(int x, int y);
// The outlined units next to (x, y), across land and crossings, may join
// an attack on (x2, y2).
bool outlined_neighbours_cooperate(int x, int y, int x2, int y2);
