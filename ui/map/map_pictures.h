// The two map pictures of the current map style, kept for the game: the
// detailed picture the view scrolls over, held in memory (every redraw of
// the view reads it row by row), and the whole-map picture, held too.
// F2 keeps the detailed picture of the other style too, so that switching
// back and forth reads no file of 2.6 MB again.
#pragma once

#include <cstdint>
#include <span>

extern std::span<const std::uint8_t> map_picture;  // empty until opened
// The whole-map picture: two halves of 172 rows of 312 bytes. Empty until
// opened.
extern std::span<const std::uint8_t> whole_map_picture;
constexpr std::size_t WHOLE_MAP_PICTURE_BYTES = 2 * 172 * 312;

// Opens the pictures of map_style (1 plain, 2 relief), read afresh for a
// new game; a missing file is fatal 10.
void open_map_pictures();
// Lets go of both styles' pictures.
void close_map_pictures();
// Key F2: the other map style, with its small map; redraws the map, the
// small map and the hex information.
void toggle_map_style();
