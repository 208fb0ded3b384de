#include "strategy/friendly_neighbours.h"

// not built yet: every hex counts as linked to a friendly neighbour.
bool has_friendly_neighbour(int, int, int, int) { return true; }
