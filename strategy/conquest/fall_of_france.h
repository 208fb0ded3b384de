// The fall of France: its colonies choosing sides, and Vichy France made
// from the south of France with what is left of the French forces.
#pragma once

struct stack_rec;

// Lebanon-Syria by one die, the North African colonies by another: odd
// Free French, even Vichy French; the Free French join Britain when a
// colony brought units over.
void decide_french_colonies();
// The colony passes to Britain (to the Free French once Britain has
// fallen) with its French units; true when a unit came over, or when an
// Axis major has already conquered it.
bool make_colony_free_french(int territory);
void make_colony_vichy(int territory);

// Vichy France takes its territory from "vichy.con", the French units and
// forces, half of its pools, and waits for the Axis to set it up.
void create_vichy();
// Every French unit left on the map takes the nationality of the nearest
// Free French or Vichy hex (a Free French one moves there).
void rehome_french_units();
void rehome_french_unit(stack_rec* unit, int x, int y);
// The nearest hex controlled by the Free French or Vichy France, by
// |dx| + |dy|, the first in map order on a tie; its controller, or
// NO_SUCCESSOR_HEX when there is none.
constexpr int NO_SUCCESSOR_HEX = 1000;
int nearest_french_successor_hex(int& out_x, int& out_y, int x, int y);
// France's pool lists of slots 3..12 go to Vichy France.
void move_french_pool_to_vichy();
