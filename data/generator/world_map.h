// The map of the world as the generator builds it from the grids and
// tables of data/world, before it is written as "binmap.bin".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generator/generator.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"

// The world generator's own names, kept apart from the picture step's.
namespace world_data {

constexpr int NATION_LINES = 42;

struct authored_hex {
  int owner = 0;
  int controller = 0;
  bool special_area = false;
  unsigned landform = LAND_IMPASSABLE;
  char sea = 0;       // sea letter of the land grid for sea hexes, else 0
  bool box = false;   // one of the boxes in the corner off the map
  int water = 0;      // water-front nibble
  int land_fronts = 0;
  std::uint32_t flags = 0;
  std::uint8_t land_sides = 0;
  std::uint8_t crossing_sides = 0;
  std::uint8_t river_sides = 0;
  std::uint8_t ocean_sides = 0;         // first set
  std::uint8_t second_ocean_sides = 0;  // second set
  std::string name;   // from places.txt, for people only
};

struct authored_nation {
  std::string name;
  std::string adjective;
  std::string objective;
  int catalogue_class = 0;
  int holder = 0;  // controller of its hexes on the base map; 0: itself
};

struct authored_map {
  authored_hex hex[MAP_COLUMNS][MAP_ROWS];
  authored_nation nations[NATION_LINES + 1];
};

bool hex_inside(int x, int y);
// The neighbour of (x, y) in direction 1..6 (1 NE, 2 E, 3 SE, 4 SW, 5 W,
// 6 NW; odd rows are shifted half a hex east). False when off the grid.
bool neighbour_hex(int x, int y, int direction, int& nx, int& ny);
int opposite_direction(int direction);
// Direction from a hex to a neighbouring one, 0 when they are not neighbours.
int direction_between(int x, int y, int nx, int ny);
bool is_land(const authored_hex& hex);  // a playable land hex (landform 1..8)
bool is_sea(const authored_hex& hex);   // an ocean hex of a real sea
std::string hex_text(int x, int y);  // "(x,y)" for messages

// Reads data/world into the map: nations, grids, places and hexsides.
void load_world_map(const generator_context& ctx, authored_map& map);
// Derives every hexside bit and water front from the grids (hexsides.txt).
void derive_hexsides(const generator_context& ctx, authored_map& map);

// The 44,880 bytes of "binmap.bin".
std::vector<std::uint8_t> encode_binmap(const authored_map& map);

}  // namespace world_data
