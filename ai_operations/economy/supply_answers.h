// The computer player's answers in the fleet-supply and Africa-supply steps.
#pragma once

void ai_run_fleet_supply();
void ai_supply_africa();
void ai_finish_africa_supply();
