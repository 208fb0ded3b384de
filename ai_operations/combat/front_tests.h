// Small map tests the computer player's combat answers share: where a hex
// faces an enemy major power, and how many ground units a hex or the map
// holds.
#pragma once

// A neighbour, unmarked and controlled by an enemy major (the USSR only
// once it may declare war on Germany), lies across its own land hexside of
// the direction it is seen in.
bool hex_faces_enemy_major(int side, int x, int y);
// A ground unit of the enemy major side (Poles not counted) stands next to
// the hex across land or a crossing.
bool enemy_major_unit_adjacent(int x, int y);
// Ground units in the hex.
int count_ground_units(int x, int y);
// Outlined ground units of either side on the whole map.
int count_outlined_ground_units();
