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
// Done of the supply phase with a fleet on its run: the run ends or goes on
// as the player answers; false when no fleet was on its run.
bool end_supply_phase_run();
// The supply check at the end of the player turn, after redeployment: 1
// when units are still out of supply (the supply phase waits for fleet runs
// and Done), 0 when all are supplied.
int check_land_supply_end_of_turn();
// Asks before the units still out of supply are eliminated (a computer-run
// side is not asked); 0 when the player declined.
int eliminate_unsupplied_units();
// The supply check of the phasing side's units when ground movement begins.
void check_supply_at_movement_start();
