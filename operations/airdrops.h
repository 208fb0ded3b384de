// Airborne drops.
#pragma once

// A click in an airborne drop step.
void airdrop_click(int x, int y);
// Done of an airborne drop step.
void finish_airdrop_step();
