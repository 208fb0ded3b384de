#include "strategy/supply.h"

// not built yet: the step waits for the player and does nothing.
void fleet_supply_click(int, int) {}
void africa_supply_click(int, int) {}
void africa_supply_click_second(int, int) {}
void end_fleet_supply_step() {}
void continue_africa_supply() {}
void finish_africa_supply() {}
void end_supply_phase() {}
