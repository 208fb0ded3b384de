#include "model/idle_tick.h"

// not built yet: the side banner's animation comes with the game start.
void idle_tick() {}
