#include "operations/airdrops.h"

// not built yet: the step waits for the player and does nothing.
void airdrop_click(int, int) {}
void finish_airdrop_step() {}
// not built yet: nobody drops or lands, so nobody takes the hex this way.
void invaders_take_control(int, int) {}
