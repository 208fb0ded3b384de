#include "model/turn_flow.h"

// not built yet: the step waits for the player and does nothing.
void finish_declarations() {}
