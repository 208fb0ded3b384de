// The outline that marks units selected, committed or to be chosen.
#pragma once

// Clears the outline of every unit on the map and redraws the hexes that had one.
void clear_unit_outlines();
// Outlines (or clears) the ground units of a hex.
void outline_ground_units(int x, int y, bool on);
