// Hexsides and water fronts, derived from the grids and hexsides.txt.
#include <map>
#include <set>

#include "generator/world_map.h"
#include "generator/world_sources.h"

namespace world_data {

namespace {

enum side_kind { SIDE_WATER, SIDE_CROSSING, SIDE_CANAL, SIDE_RIVER };

struct side_key {
  int x, y, direction;
  bool operator<(const side_key& o) const {
    return x != o.x ? x < o.x : y != o.y ? y < o.y : direction < o.direction;
  }
};

using side_table = std::map<side_key, std::set<side_kind>>;

side_table load_listed_sides(const generator_context& ctx) {
  static const std::map<std::string, side_kind> kinds = {
      {"water", SIDE_WATER}, {"crossing", SIDE_CROSSING}, {"canal", SIDE_CANAL}, {"river", SIDE_RIVER}};
  side_table table;
  for (const source_line& line : read_source(ctx, "world/hexsides.txt")) {
    auto kind = kinds.find(line.words[0]);
    if (kind == kinds.end()) source_fail(line, "unknown hexside kind '" + line.words[0] + "'");
    for (std::size_t i = 1; i < line.words.size(); ++i) {
      const std::string& word = line.words[i];
      std::size_t slash = word.find('/');
      if (slash == std::string::npos) continue;  // a word of the name
      int x = 0, y = 0, nx = 0, ny = 0;
      parse_hex(line, word.substr(0, slash), x, y);
      parse_hex(line, word.substr(slash + 1), nx, ny);
      int d = direction_between(x, y, nx, ny);
      if (d == 0) source_fail(line, hex_text(x, y) + " and " + hex_text(nx, ny) + " are not neighbours");
      table[{x, y, d}].insert(kind->second);
      table[{nx, ny, opposite_direction(d)}].insert(kind->second);
    }
  }
  return table;
}

int sea_code(char sea) {
  switch (sea) {
    case 'A': return FRONT_WEST;
    case 'B': return FRONT_EAST;
    case 'K': return FRONT_EAST | WATER_BLACK_SEA_MARK;
    case 'M': return FRONT_MED;
    default: return 0;  // an inland sea: no fleets sail it
  }
}

bool has(const side_table& table, int x, int y, int d, side_kind kind) {
  auto it = table.find({x, y, d});
  return it != table.end() && it->second.count(kind);
}

// Land, crossing, river and first-set ocean sides of one hex.
void set_sides(authored_map& map, const side_table& listed, int x, int y) {
  authored_hex& hex = map.hex[x][y];
  for (int d = 1; d <= 6; ++d) {
    int nx = 0, ny = 0;
    if (!neighbour_hex(x, y, d, nx, ny)) continue;
    const authored_hex& other = map.hex[nx][ny];
    std::uint8_t bit = static_cast<std::uint8_t>(1u << (d - 1));
    if (is_land(hex) && is_land(other)) {
      if (has(listed, x, y, d, SIDE_CROSSING)) {
        hex.crossing_sides |= bit;
        hex.ocean_sides |= bit;
      } else if (has(listed, x, y, d, SIDE_WATER)) {
        hex.ocean_sides |= bit;
      } else {
        hex.land_sides |= bit;
        if (has(listed, x, y, d, SIDE_CANAL)) hex.ocean_sides |= bit;
      }
      if (has(listed, x, y, d, SIDE_RIVER)) hex.river_sides |= bit;
    } else if ((is_land(hex) && is_sea(other) && sea_code(other.sea)) ||
               (is_sea(hex) && is_land(other) && sea_code(hex.sea)) ||
               (is_sea(hex) && is_sea(other) && hex.sea == other.sea && sea_code(hex.sea))) {
      hex.ocean_sides |= bit;
    }
  }
}

// A land hex's water front: the seas it touches through its ocean sides.
void set_water_fronts(authored_map& map) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (is_sea(map.hex[x][y])) map.hex[x][y].water = sea_code(map.hex[x][y].sea);
  // Land hexes on a narrow sea take the water of the coast across it, so
  // two passes reach every hex of a strait.
  for (int pass = 0; pass < 2; ++pass)
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y) {
        authored_hex& hex = map.hex[x][y];
        if (!is_land(hex)) continue;
        for (int d = 1; d <= 6; ++d) {
          int nx = 0, ny = 0;
          if ((hex.ocean_sides >> (d - 1) & 1) && neighbour_hex(x, y, d, nx, ny))
            hex.water |= map.hex[nx][ny].water;
        }
      }
}

int water_of_side(const authored_map& map, int x, int y, int d) {
  int nx = 0, ny = 0;
  neighbour_hex(x, y, d, nx, ny);
  const authored_hex& other = map.hex[nx][ny];
  return is_sea(other) ? other.water : 0;
}

// A coast that touches two seas which do not connect (a peninsula between
// the North Sea and the Baltic) keeps its sides toward the lesser one in
// the second set, so that fleets do not sail across the land. Straits
// (hexes with crossings or canals, and Kiel's canal) stay open both ways.
void set_second_sets(authored_map& map, const side_table& listed) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      authored_hex& hex = map.hex[x][y];
      if (!is_land(hex) || hex.crossing_sides) continue;
      bool canal = false;
      for (int d = 1; d <= 6; ++d) canal = canal || has(listed, x, y, d, SIDE_CANAL);
      if (canal || (x == 18 && y == 9)) continue;
      std::map<int, int> sides_by_sea;
      for (int d = 1; d <= 6; ++d)
        if (hex.ocean_sides >> (d - 1) & 1) ++sides_by_sea[water_of_side(map, x, y, d)];
      sides_by_sea.erase(0);
      if (sides_by_sea.size() < 2) continue;
      int main_sea = 0, most = 0;
      for (auto [sea, count] : sides_by_sea)
        if (count > most) main_sea = sea, most = count;
      for (int d = 1; d <= 6; ++d) {
        std::uint8_t bit = static_cast<std::uint8_t>(1u << (d - 1));
        int sea = water_of_side(map, x, y, d);
        if ((hex.ocean_sides & bit) && sea && sea != main_sea) {
          hex.ocean_sides &= static_cast<std::uint8_t>(~bit);
          hex.second_ocean_sides |= bit;
        }
      }
    }
}

}  // namespace

void derive_hexsides(const generator_context& ctx, authored_map& map) {
  side_table listed = load_listed_sides(ctx);
  for (const auto& [key, kinds] : listed) {
    int nx = 0, ny = 0;
    neighbour_hex(key.x, key.y, key.direction, nx, ny);
    if (!is_land(map.hex[key.x][key.y]) || !is_land(map.hex[nx][ny]))
      generator_fail("world/hexsides.txt: the side between " + hex_text(key.x, key.y) + " and " +
                     hex_text(nx, ny) + " is not between two land hexes");
  }
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) set_sides(map, listed, x, y);
  set_water_fronts(map);
  set_second_sets(map, listed);
  // The US Box stands for the Atlantic in naval moves.
  map.hex[0][2].water = FRONT_WEST;
}

}  // namespace world_data
