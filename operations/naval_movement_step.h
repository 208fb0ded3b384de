// The start of naval movement in a player turn or a minor ally's sub-turn.
#pragma once

void start_naval_movement();
// Ground units cut off in a hex are eliminated.
void remove_stranded_units_in_hex(int x, int y);
