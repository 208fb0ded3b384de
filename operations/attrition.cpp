#include "operations/attrition.h"

// not built yet: the step waits for the player and does nothing.
void attrition_click(int, int) {}
void attrition_step() {}
void start_attrition_combat() {}
