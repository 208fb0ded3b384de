// What the map pictures are drawn from: the world's hex map as the game
// reads it from "binmap.bin", the picture geometry of the map window, and
// the place names of data/pictures/map_labels.txt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "generator/generator.h"

inline constexpr int map_columns = 51;
inline constexpr int map_rows = 40;

enum landform : int {
  land_impassable = 0,
  land_clear = 1,
  land_mountain = 2,
  land_island = 3,
  land_beach = 4,
  land_swamp = 5,
  land_fortress = 6,
  land_island_fort = 7,
  land_quattera = 8,
  land_ocean = 9,
};

struct map_hex {
  std::uint32_t owner_word = 0;
  std::uint32_t terrain_word = 0;

  int owner() const { return static_cast<int>(owner_word & 63); }
  int form() const { return static_cast<int>(terrain_word >> 28); }
  bool is_water() const { return form() == land_ocean; }
  bool is_land() const { return form() != land_ocean && form() != land_impassable; }
  bool river_side(int side) const { return (terrain_word >> (16 + side)) & 1; }
  bool ocean_side(int side) const { return ((owner_word >> (16 + side)) & 1) || ((owner_word >> (22 + side)) & 1); }
  bool land_side(int side) const { return (terrain_word >> side) & 1; }
  bool crossing_side(int side) const { return (terrain_word >> (6 + side)) & 1; }
  bool capital() const { return (terrain_word >> 22) & 1; }
  bool objective() const { return (terrain_word >> 23) & 1; }
  bool port() const { return (terrain_word >> 24) & 1; }
  bool city() const { return (terrain_word >> 25) & 1; }
  bool dual_city() const { return (terrain_word >> 26) & 1; }
};

// The cells of the US Box: the hexes of the map's corner that the United
// States owns.
inline bool us_box_cell(const map_hex& h, int x, int y) { return h.owner() == 3 && x <= 4 && y <= 4; }

struct world_map {
  std::array<std::array<map_hex, map_rows>, map_columns> hexes{};

  const map_hex& at(int x, int y) const { return hexes[x][y]; }
  bool valid(int x, int y) const { return x >= 0 && y >= 0 && x < map_columns && y < map_rows; }
};

// Reads "binmap.bin" from the game directory (written by the world step).
world_map read_world_map(const generator_context& ctx);
// The same from the bytes of such a file; a short file fails the build.
world_map parse_world_map(const std::vector<std::uint8_t>& bytes);

struct hex_position {
  int x, y;
};

// The detailed picture: 2760 x 1927, hex boxes 54 x 63 at (54x + 27 for
// odd y, 47y). The pixel-to-hex rule is the one map clicks use, so what is
// drawn in a hex is what a click there selects.
inline constexpr int detailed_width = 2760;
inline constexpr int detailed_height = 1927;
hex_position detailed_hex_corner(int x, int y);
hex_position detailed_pixel_to_hex(int px, int py);
// The whole map: 12 x 8 cells in grid pixels (picture pixel - (6, 11)).
hex_position whole_map_grid_to_hex(int gx, int gy);

// Neighbour of (x, y) across side 0..5 (directions 1..6 clockwise from
// the upper right), by the game's own hex geometry.
hex_position neighbour_across(int x, int y, int side);

struct map_label {
  bool sea = false;
  bool major = false;  // a capital or objective: named before other places
  int x = 0, y = 0;
  std::string name;
};

// The names written on the map: the places of the world's
// data/world/places.txt ("X Y FLAGS NAME") and the seas of
// data/pictures/map_labels.txt ("sea X Y NAME"); '#' starts a comment.
std::vector<map_label> read_map_labels(const generator_context& ctx);
