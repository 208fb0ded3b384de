#include "operations/overstacking.h"

// not built yet: the step waits for the player and does nothing.
void finish_ground_movement() {}
void overstack_elimination_click(int, int) {}
