// Fleets that can escort ground and air units, and Lend-Lease, by sea.
#pragma once

struct stack_rec;

// The first fleet of the hex that can escort a unit of that nationality:
// 9 factors, not yet used this turn, and standing where it began the turn
// (a Vichy French fleet serves the Axis only while Vichy France is an
// activated minor ally); null when none.
stack_rec* escort_fleet_in_hex(int nationality, int x, int y);
bool hex_has_escort_fleet(int nationality, int x, int y);
// No fleet of the nation's own stands in one of its hexes in the north-west
// (columns 0..16, rows 0..12).
bool no_escort_fleet_for(int nation);
