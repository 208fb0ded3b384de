#include "strategy/construction.h"

// not built yet: the step waits for the player and does nothing.
void build_hex_click(int, int, int, int) {}
