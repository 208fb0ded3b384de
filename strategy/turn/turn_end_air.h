// Air as the player turn ends: the air bases that wait to be placed and
// the air factors beyond a hex's capacity.
#pragma once

// Each nation's pending air base (mission 44 on the first counter of its
// list) goes on top of its capital's stack.
void place_pending_air_bases();
// The first hex where the phasing side has more air factors than room; 1
// when found.
int find_air_over_capacity(int& x, int& y);
