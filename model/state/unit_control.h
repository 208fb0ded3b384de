// The controlling nation of a nation's units.
#pragma once

// Every unit on the map of the nation's nationality, and every unit of its
// force pool, gets the controller as its controlling nation.
void set_units_controller(int nation, int controller);
