// The odds of a ground attack: the terrain multiplier of the defence, the
// odds column of a strength ratio, and the units of the target hex that
// weigh on them. The odds panel, the Paris rule and the computer player
// read them as well as the resolution.
#pragma once

struct combat_rec;

// The terrain's weight on the defence of the target hex attacked across the
// hexsides of the mask (bit d-1 for direction d): the multiplier 1..4, and
// whether the attack comes across water (every attacking side a river or a
// crossing, an empty mask counting as such, or seaborne invaders on a beach
// or an island), which lets the attacker's bridgehead be offered.
struct defence_terrain {
  int multiplier;
  bool across_water;
};
defence_terrain defence_multiplier(int x, int y, unsigned attack_sides);

// The strengths of the ground attack of the record: attack factors, their
// air (at most 3 x the attack factors) and the bombardment against the
// defence factors times the terrain's multiplier with their air (at most 3 x
// the defence factors); the plain defence without the multiplier; and the
// defence the odds are read against, where nation 10's ground factors count
// twice on a hex whose terrain gives no help. The Paris rule reads the
// attack with both sides' air uncapped.
enum class air_cap { capped, uncapped };
struct ground_attack_strengths {
  defence_terrain terrain;
  int attack, defence, plain_defence, odds_defence;
};
ground_attack_strengths ground_attack_strength(const combat_rec& c, air_cap cap = air_cap::capped);
// Every attacking side of the mask is a river side or has a crossing; no
// side effect.
bool attack_sides_all_water(int x, int y, unsigned attack_sides);

// Column 0..7 of the combat results table for a ratio of attack to defence
// strength; ODDS_NONE below 1-4.
constexpr int ODDS_NONE = 8;
int odds_column(float ratio);

// The attack and defence strengths of the attack being set up, as the odds
// panel shows them; 0 when no target is chosen.
int attack_odds_strengths(int* attack, int* defence);

// Units of a hex that weigh on the odds.
int nation10_ground_factors(int x, int y);
int dropped_airborne_factors(int x, int y);
bool hex_has_outlined_invaders(int x, int y);
// The hex holds units and all of them are air units.
bool hex_only_air_units(int x, int y);
