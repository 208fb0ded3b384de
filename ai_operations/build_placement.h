// The computer player's builds: the earmarked pool counters bought and
// placed for nation n of the side.
#pragma once

void ai_place_builds(int nation, int side);

// A replacement unit stands in the hex.
bool hex_has_replacement_unit(int x, int y);
