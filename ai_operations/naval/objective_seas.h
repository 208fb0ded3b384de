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
