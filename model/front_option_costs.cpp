#include "model/front_option_costs.h"

// not built yet: the step waits for the player and does nothing.
void next_front_options() {}
void undo_front_options() {}
