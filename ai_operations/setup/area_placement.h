// How the computer player places a nation's units over an objective's
// hexes while it sets up: the front line first, then stacks on it, then the
// objective's own hexes, and the air where there is air capacity.
#pragma once

enum : int { ROLE_AIR = 0, ROLE_LINE = 1, ROLE_ARMOR = 2 };

// An armour unit of the side serving the objective stands next to the hex.
int hex_has_friendly_with_objective(int x, int y, int objective, int side);
// The nation may place a unit in the hex (with the stacking limit when
// respect_stacking is 1).
int ai_hex_ok_for_placement(int x, int y, int nation, int objective, int respect_stacking);
// One placement, replayed at once; the caller lowers its count.
void ai_place_unit_now(int x, int y, int slot);
// Places up to `remaining` units of the handled nation's pool slot over the
// objective's hexes by the role's step for the pass (1..3). Every
// placement lowers `remaining`, whether the rules accept it or not.
void ai_place_units_in_area(int objective, int role, int slot, int& remaining, int side, int pass);
