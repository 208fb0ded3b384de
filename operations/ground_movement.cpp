#include "operations/ground_movement.h"

#include "model/turn_flow.h"

// not built yet: ground movement and every step after it up to the end of
// the (sub-)turn end at once.
void start_ground_movement() { end_player_turn(); }
// not built yet: the step waits for the player and does nothing.
void ground_air_move_click(int, int) {}
