#include "operations/ground_movement.h"

// not built yet: the step waits for the player and does nothing.
void ground_air_move_click(int, int) {}
