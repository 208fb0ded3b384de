// The game's one 16-colour palette and the PCX files that carry it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "generator/picture_canvas.h"

struct rgb {
  std::uint8_t r, g, b;
};

// Colour roles, by palette index.
inline constexpr std::uint8_t colour_black = 0;
inline constexpr std::uint8_t colour_dark_red = 1;  // fronts, pacts, the Vichy border
inline constexpr std::uint8_t colour_soviet = 2;  // USSR counters
inline constexpr std::uint8_t colour_american = 3;  // United States counters
inline constexpr std::uint8_t colour_neutral = 4;  // minor countries' counters; mountains
inline constexpr std::uint8_t colour_axis_minor = 5;  // Axis minor allies' counters; swamp
inline constexpr std::uint8_t colour_sea = 6;
inline constexpr std::uint8_t colour_light_grey = 7;  // faces, dialog background
inline constexpr std::uint8_t colour_dark_grey = 8;  // shadows
inline constexpr std::uint8_t colour_red = 9;  // Axis control and objectives
inline constexpr std::uint8_t colour_italian = 10;  // Italian counters; the relief map's lowland
inline constexpr std::uint8_t colour_yellow = 11;  // message line, British counters, buttons
inline constexpr std::uint8_t colour_blue = 12;  // Allied control and objectives
inline constexpr std::uint8_t colour_parchment = 13;  // set-up faces; the plain map's land
inline constexpr std::uint8_t colour_light_blue = 14;  // French counters
inline constexpr std::uint8_t colour_white = 15;

const std::array<rgb, 16>& game_palette();

// A PCX file (version 5, 4 bit planes, run-length coded) of the whole
// canvas, carrying the game palette.
std::vector<std::uint8_t> pcx_file(const canvas& c);
