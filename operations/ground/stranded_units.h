// Ground units standing where their controller may not be leave the map.
#pragma once

// Every ground unit of the hex standing where its controller may not be
// (a hex not friendly to it) is eliminated.
void remove_stranded_units_in_hex(int x, int y);
// The same for every hex of the map holding such a unit.
void remove_stranded_ground_units();
