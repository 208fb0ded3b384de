#include "strategy/murmansk_box_step.h"

#include "model/turn_flow.h"

// not built yet: the box step and every step after it up to the end of
// redeployment end at once, so the player turn ends here.
void murmansk_box_movement() { end_player_turn(); }
