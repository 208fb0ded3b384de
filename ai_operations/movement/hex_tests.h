// The computer player's tests of a hex for its movers: may a unit of a
// nation stay in it or be added to it for an objective, and has it room.
#pragma once

#include <cstdint>

// 1: a hex that already holds armour has room while one stacking place is
// free (see hex_has_room); set by the movers and by placement.
extern std::int32_t fill_armor_hexes;

// May a unit of the nation stay in the hex (adding 0) or be added to it
// (adding 1) for the objective (0: any objective).
bool hex_wanted_for_objective(int x, int y, int nation, int objective, int adding);
// Room for one more ground unit, one stacking place kept free except for
// armour while fill_armor_hexes is 1 and for replacements at the front or
// on a beach.
bool hex_has_room(int x, int y, int nation);
// The western Allies and the USSR keep two hexes apart.
bool allied_rival_within_two_hexes(int x, int y, int nation);
bool hex_has_moved_unit(int x, int y);
bool hex_has_moved_infantry(int x, int y);
int moved_ground_unit_count(int x, int y);
// A ground unit of the hex, not airborne, whose goal for the side does not
// serve the objective.
bool hex_holds_other_objective_unit(int x, int y, int objective, int side);
// Ground units a hex may hold before an exploiting armour unit beside a
// hostile hex leaves it.
int exploit_stay_limit(int nation, int x, int y);
