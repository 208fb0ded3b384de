#include "operations/air/forced_rebase.h"

// not built yet: the step waits for the player and does nothing.
void forced_rebase_click(int, int) {}
