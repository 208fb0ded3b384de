// Hand-over of hex control when a nation is conquered, and the Soviet
// hexes of the eastern map edge.
#pragma once

// Every hex owned and controlled by the nation that holds a unit passes to
// the controller of its top unit.
void control_to_occupiers(int nation);
// The controller of the first unit of the hex that is not a bridgehead;
// NATION_NOBODY when there is none.
int hex_occupier(int x, int y);

// The conquered nation's hexes along the supply line of a unit holding the
// hex (x, y) pass to that unit's controller and are marked captured.
void transfer_traced_control(int x, int y, int conquered, int conqueror);
void transfer_occupied_hexes(int conquered, int conqueror);
// The whole hand-over of a conquered nation's hexes. Both hand-overs end,
// as every change of control does, with the Soviet cities' BRPs.
void transfer_conquered_nation(int conquered, int conqueror);

// x 50 on an even row, x 49 on an odd row.
bool on_east_edge(int x, int y);
// The first Soviet-controlled eastern-edge hex, x 49 then 50, y 0..39.
bool find_soviet_east_edge_hex(int& x, int& y);
