// The Murmansk box.
#pragma once

// Done of the Murmansk box step.
void finish_murmansk_movement();
// A click placing a unit from the box.
void murmansk_box_place_click(int x, int y);
// A click placing a fleet of the box.
void place_murmansk_fleet_click(int x, int y);
// A click placing an air unit of the box.
void place_murmansk_air_click(int x, int y);
