// The set-up of nations and force-pool arrivals.
#pragma once

// Done of one nation's set-up or construction: on to the next nation.
void next_setup_nation();
// A click placing the Italian fleet in port.
void place_italian_fleet_click(int x, int y);
