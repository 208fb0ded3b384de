// The map of the world as the generator builds it from the grids and
// tables of data/world, before it is written as "binmap.bin".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generator/generator.h"

constexpr int MAP_WIDTH = 51;
constexpr int MAP_HEIGHT = 40;
constexpr int NATION_LINES = 42;

// Landforms, as the hex record stores them.
enum world_landform {
  LANDFORM_IMPASSABLE = 0,
  LANDFORM_CLEAR = 1,
  LANDFORM_MOUNTAIN = 2,
  LANDFORM_ISLAND = 3,
  LANDFORM_BEACH = 4,
  LANDFORM_SWAMP = 5,
  LANDFORM_FORTRESS = 6,
  LANDFORM_ISLAND_FORT = 7,
  LANDFORM_QUATTERA = 8,
  LANDFORM_OCEAN = 9,
};

// Front bits, the same for land fronts and water fronts; the mark bit
// singles out the Black Sea among the eastern waters.
constexpr int FRONT_WEST_BIT = 1;
constexpr int FRONT_EAST_BIT = 2;
constexpr int FRONT_MED_BIT = 4;
constexpr int WATER_MARK_BIT = 8;

// Hex flags, as bits of the terrain word.
constexpr std::uint32_t FLAG_CAPITAL = 1u << 22;
constexpr std::uint32_t FLAG_OBJECTIVE = 1u << 23;
constexpr std::uint32_t FLAG_PORT = 1u << 24;
constexpr std::uint32_t FLAG_CITY = 1u << 25;
constexpr std::uint32_t FLAG_DUAL_CITY = 1u << 26;
constexpr std::uint32_t FLAG_DUAL_PORT = 1u << 27;

constexpr int NATION_USA_BOX = 3;

struct authored_hex {
  int owner = 0;
  int controller = 0;
  bool special_area = false;
  int landform = LANDFORM_IMPASSABLE;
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
  authored_hex hex[MAP_WIDTH][MAP_HEIGHT];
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
