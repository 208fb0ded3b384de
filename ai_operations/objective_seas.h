// The seas from which the computer player can reach an objective.
#pragma once

// A mask of water-front bits: 1 the Atlantic, 2 the eastern seas (Baltic or
// Black Sea), 4 the Mediterranean.
unsigned objective_sea_areas(int objective);
int objective_on_baltic(int objective);
int objective_on_black_sea(int objective);
