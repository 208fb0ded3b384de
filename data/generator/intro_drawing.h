// Drawing for the intro's pictures: palettes built from colour ramps, text
// from the rasterised faces, and the frames of each animation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "generator/flc_writer.h"
#include "generator/font_design.h"

// Kept apart from the other pictures' drawing helpers.
namespace intro {

// Both animations are 330 pixels wide, so at x 155 they stand centred on
// the 640-pixel screen.
constexpr int ANIMATION_WIDTH = 330;

// The animations' palette, in ramps:
constexpr int PROMPT = 22;  // the intro writes "Hit any key to Start" in colour 22
constexpr int NIGHT = 24;   // 24..127: black, navy, blue-grey, pale gold, white
constexpr int NIGHT_COUNT = 104;
constexpr int GREY = 128;   // 128..159: silhouettes and plain text
constexpr int LAND = 160;   // 160..191: dark to light green
constexpr int SEA = 192;    // 192..223: deep to light blue
constexpr int GOLD = 224;   // 224..255: dark red, gold, pale yellow
std::array<rgb_colour, 256> animation_palette();

// Fills entries first..first+count-1 through the given stops, evenly spaced.
void ramp(std::array<rgb_colour, 256>& palette, int first, int count, const std::vector<rgb_colour>& stops);
// The entry of a ramp for a level 0..1.
std::uint8_t shade(int ramp_first, int count, double level);

int text_width(const font_design& font, const std::string& text);

// Draws text with its left end at x and its baseline at y; `colour` gives
// each ink pixel's colour from its place (so text can be shaded).
template <typename colour_of>
void draw_text(indexed_picture& p, const font_design& font, const std::string& text, int x, int y,
               colour_of colour) {
  for (char c : text) {
    if (c < 32 || c > 126) continue;
    const font_glyph& g = font.glyphs[static_cast<std::size_t>(c - 32)];
    for (int row = 0; row < font.height; ++row)
      for (int col = 0; col < g.width; ++col) {
        int px = x + col, py = y - font.ascent + row;
        if (g.ink[static_cast<std::size_t>(row * g.width + col)] && p.inside(px, py)) p.at(px, py) = colour(px, py);
      }
    x += g.width;
  }
}


// Text centred on x with a one-pixel dark shadow below and right.
template <typename colour_of>
void draw_title(indexed_picture& p, const font_design& font, const std::string& text, int y, colour_of colour) {
  int x = (p.width - text_width(font, text)) / 2;
  draw_text(p, font, text, x + 2, y + 2, [](int, int) { return std::uint8_t{0}; });
  draw_text(p, font, text, x, y, colour);
}


// "korrin.flc": a hex map drawn hex by hex, then the year.
std::vector<indexed_picture> title_animation(const font_design& year_font, const font_design& caption_font);
// "mvintro.flc": searchlights over a night skyline, then the game's title.
std::vector<indexed_picture> closing_animation(const font_design& title_font, const font_design& caption_font);

// "hiteyes.blk" (138 x 100, one byte a pixel, bottom row first) and
// "eyepal.pal" (256 colours of three components 0..63).
std::vector<std::uint8_t> eyes_block();
std::vector<std::uint8_t> eyes_palette_file();

}  // namespace intro
