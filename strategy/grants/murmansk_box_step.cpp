#include "strategy/grants/murmansk_box_step.h"

#include "operations/naval/naval_movement_step.h"

// not built yet: the box is left as it stands and naval movement begins.
void murmansk_box_movement() { start_naval_movement(); }
