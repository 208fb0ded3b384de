// Conquest, capital capture and the Italian surrender.
#pragma once

// A click placing a seized Italian fleet.
void seize_italian_fleet_click(int x, int y);
