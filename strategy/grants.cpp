#include "strategy/grants.h"

// not built yet: the step waits for the player and does nothing.
void grant_step_done() {}
void grant_escort_click(int, int) {}
