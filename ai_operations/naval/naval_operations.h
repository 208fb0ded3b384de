// The computer player's fleets: interceptions of the enemy's task forces
// and its own invasions.
#pragma once

void ai_intercept_fleet_missions();
void ai_execute_fleet_invasions();
// The fleets of the objective's seas are strong enough to carry a landing.
bool objective_has_sea_approach(int objective);
