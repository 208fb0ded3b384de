// Small tests of sides that the computer player's routines share.
#pragma once

// 1 for side 2, and 2 for any other value (so 0 also gives 2).
int enemy_side(int side);
