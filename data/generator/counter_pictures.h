// Counter pictures: 30 x 30 pixels, 4-bit packed, bottom row first, colour
// 0 transparent (450 bytes). The catalogue writer calls counter_picture
// for every entry of "counter.bin"; the picture step uses the same drawing
// for the counters of its own files and charts.
#pragma once

#include <cstdint>
#include <vector>

#include "generator/picture_canvas.h"

inline constexpr int counter_size = 30;
inline constexpr std::size_t counter_picture_bytes = 450;

// Catalogue kinds and ground categories as "counter.bin" stores them.
enum counter_kind { counter_ground = 1, counter_naval = 2, counter_air = 3, counter_air_base = 4, counter_bridgehead = 5 };
enum counter_category { category_infantry = 1, category_armor = 2, category_replacement = 3, category_airborne = 4 };

// The face of one counter type of catalogue class 1..8 (1 France,
// 2 Britain, 3 United States, 4 USSR, 5 Germany, 6 Italy, 7 other minor
// countries, 8 Axis minor allies): the unit symbol of its kind and
// category, and its factors (with the movement allowance for ground and
// air units) along the bottom, in the colours of its class. For a
// bridgehead the class picks the side: 1..4 Allied, 5..8 Axis.
canvas counter_canvas(int counter_class, int kind, int factors, int movement, int category);
std::vector<std::uint8_t> counter_picture(int counter_class, int kind, int factors, int movement, int category);

// Background and lettering colours of a class's counters.
std::uint8_t counter_class_colour(int counter_class);
std::uint8_t counter_class_ink(int counter_class);
