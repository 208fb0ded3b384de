#include "operations/combat_sequence.h"

#include "operations/airdrops.h"

// not built yet: the step waits for the player and does nothing.
void finish_sea_transport_moves() {}
// not built yet: the transports land and the airdrops follow at once.
void start_sea_transport_moves() {
  land_transports_and_invaders();
  start_normal_airdrop();
}
void redraw_sea_transported_units() {}
