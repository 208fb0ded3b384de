#include "strategy/conquest.h"

// not built yet: the step waits for the player and does nothing.
void seize_italian_fleet_click(int, int) {}
