// Overstacked hexes, the step that eliminates units from them, and the end
// of ground and air movement.
#pragma once

// The first hex (x 0..50, then y 0..39) of the mover that is over the ground
// stacking limit: the minor ally of the sub-turn, or else (and always in
// strategic redeployment) the phasing side.
bool find_overstacked_hex(int& y, int& x);
// Enters the elimination step; the caller has outlined the ground units of
// the first overstacked hex and runs the event loop until the step ends.
void begin_overstack_elimination();
// A click choosing an outlined unit of an overstacked hex to eliminate.
void overstack_elimination_click(int x, int y);
// Done of ground and air movement: overstacks are removed, then combat begins.
void finish_ground_movement();
// Every unit on the map leaves its mission or group.
void clear_unit_groups();
