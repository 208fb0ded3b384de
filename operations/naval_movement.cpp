#include "operations/naval_movement.h"

// not built yet: the step waits for the player and does nothing.
void naval_move_click(int, int, int) {}
void finish_naval_movement() {}
