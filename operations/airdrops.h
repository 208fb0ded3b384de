// Airborne drops.
#pragma once

// A click in an airborne drop step.
void airdrop_click(int x, int y);
// Done of an airborne drop step.
void finish_airdrop_step();
// An attack on the hex succeeded: the first invader or dropped airborne
// unit at war with the hex's holder takes it.
void invaders_take_control(int x, int y);
