// The odds of a ground attack: the terrain multiplier of the defence, the
// odds column of a strength ratio, and the units of the target hex that
// weigh on them. The odds panel, the Paris rule and the computer player
// read them as well as the resolution.
#pragma once

// 1..4 for the target hex attacked across the hexsides of the mask (bit
// d-1 for direction d); sets attack_across_water when every attacking side
// is a river or a crossing (an empty mask counts as such), else clears it.
int defence_multiplier(int x, int y, unsigned attack_sides);
// Every attacking side of the mask is a river side or has a crossing; no
// side effect.
bool attack_sides_all_water(int x, int y, unsigned attack_sides);

// Column 0..7 of the combat results table for a ratio of attack to defence
// strength; ODDS_NONE below 1-4.
constexpr int ODDS_NONE = 8;
int odds_column(float ratio);

// The attack and defence strengths of the attack being set up, as the odds
// panel shows them; 0 when no target is chosen. attack_across_water is left
// as it was.
int attack_odds_strengths(int* attack, int* defence);

// Units of a hex that weigh on the odds.
int nation10_ground_factors(int x, int y);
int dropped_airborne_factors(int x, int y);
bool hex_has_dropped_airborne(int x, int y);
bool hex_has_outlined_invaders(int x, int y);
// The hex holds units and all of them are air units.
bool hex_only_air_units(int x, int y);
