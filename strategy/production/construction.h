// Placing units from the force pool: at the set-up of a new game, at the
// set-up of a newly activated minor ally, and in the construction step,
// where units are bought with BRPs.
#pragma once

struct stack_rec;

// The USA's internal click that places a unit in its US Box cell.
constexpr int US_BOX_BUTTON = 5;
// Fleets bought beyond the ready ones take this many turns to build.
constexpr int FLEET_BUILD_DELAY = 4;

// The price in BRPs: factors times 1 (infantry, replacements), 2 (armour) or
// 3 (airborne, air, fleets, by naval factors); 0 for any other kind or null.
int unit_build_cost(const stack_rec* unit);
// Who pays for the nation's units: a major itself, a minor ally its
// controlling major.
int paying_nation(int nation);

// Map click of the set-up steps and of construction: places the selected
// unit, or with nothing selected takes the top unit back into the pool.
void build_hex_click(int selection, int x, int y, int mouse_button);
// 1 when the selected unit was placed in the hex, 0 when refused.
int build_place_unit(int x, int y);
// True when the factors make up a 5-factor air unit alone or with an air
// unit of the same nationality in the hex; that unit becomes the first of
// reorg_units.
bool find_air_partner(int x, int y, int nationality, int factors);
// Gibraltar (4, 26) or Malta (19, 32).
bool is_gibraltar_or_malta(int x, int y);
