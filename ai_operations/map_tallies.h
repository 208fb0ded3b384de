// Tallies of forces on the map that the computer player and a few rules
// read.
#pragma once

// The factors of ground units whose nationality is on the side, on the
// hexes x 1..50, y 1..39 owned by the country (for East Europe also its
// special area; for Britain only rows up to 12).
int side_ground_factors_in_country(int country, int side);
