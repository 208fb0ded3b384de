// Overstacked hexes and the end of ground movement.
#pragma once

// Done of ground and air movement.
void finish_ground_movement();
// A click choosing a unit of an overstacked hex to eliminate.
void overstack_elimination_click(int x, int y);
