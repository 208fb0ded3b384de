// The US Box: every hex owned by the USA; units stand in the cell of their
// kind (and for ground units their category).
#pragma once

// Unit class of a cell: 1 ground (by category), 2 fleets, 3 air.
// Writes the cell; any other class or category leaves x and y unchanged.
void us_box_cell(int unit_class, int category, int& x, int& y);
// True when the hex belongs to the US Box.
bool hex_in_us_box(int x, int y);
