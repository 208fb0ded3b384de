#include "strategy/redeployment.h"

#include "model/turn_flow.h"

// not built yet: nothing is redeployed, so the player turn ends here.
void start_redeployment() { end_player_turn(); }
// not built yet: the step waits for the player and does nothing.
void sr_hex_click(int, int) {}
void pick_suez_fleet_click(int, int) {}
