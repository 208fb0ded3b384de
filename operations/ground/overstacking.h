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
// An overstacked hex of the phasing side has its ground units outlined and
// the player is asked whether they may go (the computer always agrees);
// false, with the hex in view and its outlines cleared, when he declines.
// True when no hex is overstacked.
bool overstack_removal_confirmed();
// While a hex of the phasing side is overstacked, the player eliminates
// outlined units there until it is within its limit.
void eliminate_overstacks();
// Both: false when the player would rather go on moving.
bool remove_overstacks();
// A click choosing an outlined unit of an overstacked hex to eliminate.
void overstack_elimination_click(int x, int y);
// Done of ground and air movement: overstacks are removed, then combat begins.
void finish_ground_movement();
// Every unit on the map leaves its mission or group.
void clear_unit_groups();
