/*
 * Returns the opposing side number with a single comparison.
 */
#include "model/rules/side_tests.h"

int enemy_side(int side) { return side == 2 ? 1 : 2; }
