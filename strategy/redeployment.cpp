#include "strategy/redeployment.h"

// not built yet: the step waits for the player and does nothing.
void sr_hex_click(int, int) {}
void pick_suez_fleet_click(int, int) {}
