// The developer's hex marks: with the developer's tools on (MORVANE_DEBUG)
// and MORVANE_HEX_MARKS naming a file, every hex clicked on the map is
// marked and its coordinates appended to that file, one "x y" a line, so
// that lists of hexes can be gathered by clicking.
#pragma once

extern int hex_marking_enabled;
extern char hex_mark_file_name[80];

// Reads the switch from the environment (only under debug_mode).
void read_hex_marking_switch();
// Appends "x y \n" to the file, sets the hex's scratch marks to 1 and
// redraws it.
void append_hex_mark(int x, int y);
