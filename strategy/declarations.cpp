#include "strategy/declarations.h"

// not built yet: the step waits for the player and does nothing.
void declare_war_click(int, int, int) {}
