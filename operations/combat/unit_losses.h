// Losses taken from single units: an air unit gives up factors by being
// exchanged for a smaller counter of its force pool; and the bridgehead
// counters that a landing or a crossing leaves behind.
#pragma once

struct stack_rec;

// Takes `loss` factors from the hex's top unit: the largest air counter of
// its nation's pool with at most the factors left takes its place (with its
// state), or the unit is eliminated when there is none. The factors
// actually removed (0 for no loss or a loss above the unit's factors).
int reduce_hex_top_unit(int x, int y, int loss);
// The same on a unit of a list, the new counter taking its place in the
// list, with the notice "Check force pool". The unit now in that place: the
// new counter, or for no loss or an elimination the unit that followed.
stack_rec* reduce_unit(stack_rec*& list, stack_rec* unit, int loss);

// The first counter of the side's bridgehead pool goes on top of the hex
// with the state (1: placed by choice after an attack); nothing when the
// pool is empty.
void place_bridgehead_counter(int x, int y, int side, int state);
