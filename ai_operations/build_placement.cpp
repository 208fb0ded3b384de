#include "ai_operations/build_placement.h"

// not built yet: nothing is earmarked, so nothing is placed.
void ai_place_builds(int, int) {}
