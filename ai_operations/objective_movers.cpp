#include "ai_operations/objective_movers.h"

// not built yet: the computer's units hold where they stand.
void ai_move_ground_units() {}
