// Supply: fleets in port and Africa.
#pragma once

// A click on a fleet supplying a port.
void fleet_supply_click(int x, int y);
// A click in the first Africa supply step.
void africa_supply_click(int x, int y);
// A click in the second Africa supply step.
void africa_supply_click_second(int x, int y);
// Done of the fleet supply step.
void end_fleet_supply_step();
// Done of the first Africa supply step.
void continue_africa_supply();
// Done of the second Africa supply step.
void finish_africa_supply();
// Done of the supply phase.
void end_supply_phase();
// The supply check of the phasing side's units when ground movement begins.
void check_supply_at_movement_start();
