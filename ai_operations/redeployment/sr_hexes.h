// The hex tests the computer's redeployment and builds share.
#pragma once

// Naval factors of the fleets in the hex; none counted in the Murmansk
// holding box and the US Box.
int hex_naval_factors(int x, int y);
// The twelve hexes where British replacements stand before turn 12.
bool british_replacement_hex(int x, int y);
