// The seas from which the computer player can reach an objective.
#pragma once

// A mask of water-front bits: 1 the Atlantic, 2 the eastern seas (Baltic or
// Black Sea), 4 the Mediterranean.
unsigned objective_sea_areas(int objective);
int objective_on_baltic(int objective);
int objective_on_black_sea(int objective);
// The port's waters meet the objective's; an eastern objective also needs
// the right eastern sea (the Baltic, the Black Sea, or for the USSR either).
bool port_serves_objective(int x, int y, int objective);
// The side in its turn has the fleets to land on the objective's coasts:
// its naval factors in the objective's seas at least match the enemy's
// (the Axis counting 9 more in the Atlantic and the Allies 18 more in the
// Mediterranean where they have any). The Allies, with France and Britain
// fallen and no western port left, always do; so does an objective on no
// Atlantic or Mediterranean coast.
bool objective_has_sea_approach(int objective);
