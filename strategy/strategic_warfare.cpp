#include "strategy/strategic_warfare.h"

// not built yet: the step waits for the player and does nothing.
void sw_air_loss_click(int, int) {}
void murmansk_sw_movement() {}
