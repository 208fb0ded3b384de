// Bridgeheads that no longer serve leave the map as the player turn ends.
#pragma once

// No unit at war both ways with the hex's controller stands on a playable
// hex within four hexes.
bool no_enemy_within_four(int x, int y);
// The phasing side's bridgeheads far from any enemy (or in a hex its side
// no longer holds) whose hex traces supply without them go back to the pool.
void remove_idle_bridgeheads();
