// Small drawing steps the status screens share.
#pragma once

// Draws the text with its position at (x, y), in the current font, colour
// and justification.
void draw_text_at(int x, int y, const char* text);
// A major's flag on a black box 55 x 40 whose lower-left corner is (x, y).
void draw_flag_box(int nation, int x, int y);
