#include "ai_operations/sea_redeployment.h"

// not built yet: the units in the off-map boxes stay there.
void ai_empty_off_map_boxes() {}
