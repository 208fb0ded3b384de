// Lettering on generated pictures, rasterised from the system's free
// DejaVu typefaces without anti-aliasing (the pictures have 16 colours).
#pragma once

#include <string>

#include "generator/picture_canvas.h"

enum class typeface { sans, sans_bold, serif_bold };

enum class align { left, centre, right };

// Width in pixels of `text` at `size` pixels a line.
int text_width(typeface face, int size, const std::string& text);
// Draws `text` with its baseline at y; x is its left end, middle or right
// end as `how` says.
void draw_text(canvas& c, typeface face, int size, int x, int y, const std::string& text, std::uint8_t colour,
               align how = align::left);
// The same with a one-pixel outline in `halo` all round, so that a label
// stays readable over any terrain.
void draw_text_halo(canvas& c, typeface face, int size, int x, int y, const std::string& text, std::uint8_t colour,
                    std::uint8_t halo, align how = align::centre);
