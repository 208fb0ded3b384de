#include "operations/combat_sequence.h"

// not built yet: the step waits for the player and does nothing.
void finish_sea_transport_moves() {}
