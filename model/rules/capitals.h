// The capital of every nation.
#pragma once

// The capital hex of nation 1..42; (-1, -1) for a nation without one and
// for any number outside 1..42.
void capital_hex(int nation, int& x, int& y);
