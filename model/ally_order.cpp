#include "model/ally_order.h"

// not built yet: the step waits for the player and does nothing.
void finish_unit_destruction() {}
void destroy_unit_click(int, int) {}
