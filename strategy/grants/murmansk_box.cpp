#include "strategy/grants/murmansk_box.h"

// not built yet: the step waits for the player and does nothing.
void finish_murmansk_movement() {}
void murmansk_box_place_click(int, int) {}
void place_murmansk_fleet_click(int, int) {}
void place_murmansk_air_click(int, int) {}
