// The redeployment marker the computer hangs on a unit it wants moved in
// strategic redeployment, and the hex tests redeployment and builds share.
#pragma once

struct ai_order_rec;
struct stack_rec;

// A new order of kind AI_ORDER_SR with no points.
ai_order_rec* new_sr_order();
// Hangs a new marker on the unit; the chain it replaces is freed.
void hang_sr_marker(stack_rec* unit);
// Naval factors of the fleets in the hex; none counted in the Murmansk
// holding box and the US Box.
int hex_naval_factors(int x, int y);
// The twelve hexes where British replacements stand before turn 12.
bool british_replacement_hex(int x, int y);
