// Joining a convoy and boarding it: more fleets of the embarkation port,
// then the ground and air units that sail with them.
#pragma once

struct movement_work_rec;

// A click in the offensive missions step once the convoy's route is
// finished and no unit is selected.
void board_convoy_click(movement_work_rec* work, int x, int y);
// Ground units the invasion may still take stand in its embarkation port.
bool port_has_invaders(const movement_work_rec* work);
// The Allied turn 13 of 1939, whose invasion fleets only bombard.
bool bombardment_turn();
