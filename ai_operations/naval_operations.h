// The computer player's fleets: interceptions of the enemy's task forces
// and its own invasions.
#pragma once

void ai_intercept_fleet_missions();
void ai_execute_fleet_invasions();
