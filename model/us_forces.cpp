#include "model/us_forces.h"

// not built yet: the US forces stay in their force pool.
void place_us_forces() {}
