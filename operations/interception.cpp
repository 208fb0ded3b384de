#include "operations/interception.h"

// not built yet: the step waits for the player and does nothing.
void interception_click(int, int, int) {}
void resolve_interceptions() {}
