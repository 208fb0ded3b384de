// The mode machine: the pair (current_mode, current_sub_mode) moves on only
// through these calls.
#pragma once

// A value of 0 (or less) keeps that element of the pair.
void set_mode(int mode, int sub_mode);
// Runs the current step's map-click handler for hex (x, y); button 1 is the
// left button. `selection` goes to the unit-placement handlers only.
void dispatch_hex_click(int selection, int x, int y, int button);
// Runs the routine that ends the current step (the Done button).
void finish_step(int mode, int sub_mode);
