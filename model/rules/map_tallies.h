// Tallies of forces on the map that the computer player and a few rules
// read: ground factors by country, front and area, and each side's naval
// factors by sea area.
#pragma once

#include <cstdint>

// Sea areas of the naval tally, in the order of fleet_factors_by_sea.
enum : int { SEA_BALTIC = 0, SEA_BLACK = 1, SEA_ATLANTIC = 2, SEA_MEDITERRANEAN = 3, SEA_AREAS = 4 };
// The Allies' four areas, then the Axis's four.
extern std::int32_t fleet_factors_by_sea[2 * SEA_AREAS];

// The factors of ground units whose nationality is on the side, on the
// hexes x 1..50, y 1..39 owned by the country (for East Europe also its
// special area; for Britain only rows up to 12).
int side_ground_factors_in_country(int country, int side);
// side_ground_factors_in_country for every country and side at once, in
// one pass over the map, for a caller that weighs many countries while the
// map stands still.
struct country_strengths {
  std::int32_t factors[64][3] = {};
  int of(int country, int side) const;
};
country_strengths side_ground_factors_by_country();
// The same hexes, counting the ground units the nation controls.
int nation_ground_factors_in_country(int country, int nation);
// Ground factors of the side (by nationality) on hexes x 1..50, y 1..39 whose
// land fronts meet the mask.
int side_ground_factors_on_front(unsigned front_mask, int side);
// Ground factors of nationalities with the setup order code, on the hexes
// x0 <= x < x1, y0 <= y < y1.
int alignment_ground_factors_in_box(int x0, int x1, int y0, int y1, int code);
// Recounts both sides' naval factors by sea area from the fleets on the map.
void tally_naval_factors();
void tally_side_naval_factors(int side);
void tally_hex_naval_factors(int side, int x, int y);
