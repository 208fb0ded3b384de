#include "operations/ground_combat.h"

// not built yet: the step waits for the player and does nothing.
void ground_combat_click(int, int) {}
void combat_resolution_step() {}
