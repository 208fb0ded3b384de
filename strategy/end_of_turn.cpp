#include "strategy/end_of_turn.h"

// not built yet: the step waits for the player and does nothing.
void finish_redeployment() {}
