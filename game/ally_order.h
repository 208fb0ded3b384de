// The minor allies' order of movement, the voluntary destruction of units
// and the reset at the end of every game turn.
#pragma once

struct stack_rec;

// The step after the last front options.
void start_movement();
// Fills `out` with the `count` nations in movement order: the highest BRP
// base first, ties broken by die rolls. The input entries become 0.
void order_minor_allies(int* nations, int* out, int count);
void prompt_unit_destruction();
// A click on a unit the player chooses to destroy.
void destroy_unit_click(int x, int y);
// The rule number refusing the unit's voluntary destruction, 0 when it may go.
int destruction_refusal(const stack_rec* u);
// Done of the voluntary destruction step.
void finish_unit_destruction();
void clear_destruction_list();
// Eliminates every unit chosen for destruction.
void destroy_listed_units();
void end_turn_reset();
