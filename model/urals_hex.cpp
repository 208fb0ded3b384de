#include "model/urals_hex.h"

// not built yet: the pick waits for the player and does nothing.
void pick_urals_hex_click(int, int) {}
