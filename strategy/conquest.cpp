#include "strategy/conquest.h"

// not built yet: the step waits for the player and does nothing.
void seize_italian_fleet_click(int, int) {}
// not built yet: no garrison unit is placed.
void place_soviet_garrison(int, int) {}
// not built yet: the holder of a minor's capital is not noted.
void update_minor_recapture(int, int) {}
