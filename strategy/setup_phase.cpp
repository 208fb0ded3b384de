#include "strategy/setup_phase.h"

// not built yet: the step waits for the player and does nothing.
void next_setup_nation() {}
void place_italian_fleet_click(int, int) {}
