// Questions about the units standing in a hex that construction and the
// rule predicates share.
#pragma once

// A unit of that nationality stands in the hex (false off the grid). A
// bridgehead, whose nationality byte holds its side, never counts.
bool hex_has_unit_of_nationality(int x, int y, int nation);
