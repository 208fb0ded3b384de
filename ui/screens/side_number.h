// The digit of the calendar panel that tells which of the turn's two player
// turns is being played.
#pragma once

// At (425, 379) draws "one.img" when the phasing side moves first this turn,
// else "two.img" (6 bytes x 11 rows, lower-left corner at the place).
void draw_side_number();
