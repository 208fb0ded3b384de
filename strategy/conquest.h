// Conquest, capital capture and the Italian surrender.
#pragma once

// A click placing a seized Italian fleet.
void seize_italian_fleet_click(int x, int y);
// A Soviet garrison unit of no nationality from the USSR's pool takes the hex.
void place_soviet_garrison(int x, int y);
// Bookkeeping of who holds a minor's capital, for its recapture.
void update_minor_recapture(int minor, int holder);
