#include "operations/naval_movement_step.h"

#include "model/turn_flow.h"

// not built yet: naval movement and every movement and combat step after it
// end at once, so the (sub-)turn ends here.
void start_naval_movement() { end_player_turn(); }
void remove_stranded_units_in_hex(int, int) {}
