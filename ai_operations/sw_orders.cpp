#include "ai_operations/sw_orders.h"

// not built yet: the computer buys nothing and gives nothing up; the
// purchase and the loss wait for the player.
void ai_buy_axis_sw() {}
void ai_buy_british_sw() {}
void ai_buy_us_sw() {}
void ai_remove_german_air() {}
