// A hand-drawn 5 x 7 pixel alphabet for lettering too small for the
// rasterised typefaces: the factors on counters and the movement digits.
#pragma once

#include <string>

#include "generator/picture_canvas.h"

inline constexpr int tiny_glyph_width = 5;
inline constexpr int tiny_glyph_height = 7;

// Width of `text` with one blank column between glyphs.
int tiny_text_width(const std::string& text);
// Draws `text` with its top-left corner at (x, y); characters without a
// glyph are left blank.
void draw_tiny_text(canvas& c, int x, int y, const std::string& text, std::uint8_t colour);
