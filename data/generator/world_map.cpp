/*
 * Builds the authored world map from the world text sources and encodes it as the game's per-hex
 * binary map, along with the offset-row hex geometry the other generator steps use. load_world_map
 * is the entry point, and its order matters: nations come before base control, the owner grid
 * before the land grid that is checked against it, and the land grid before fronts, places and
 * hexsides, which all test is_land. Each loader fails at the first bad source line rather than
 * skipping it.
 */
#include "generator/world_map.h"

#include <cstring>

#include "generator/world_sources.h"
#include "platform/byte_io.h"

namespace world_data {

bool hex_inside(int x, int y) { return x >= 0 && x < MAP_COLUMNS && y >= 0 && y < MAP_ROWS; }

// Rows are offset, with odd rows half a hex to the right, so the diagonal neighbours shift with
// row parity: from (4,2) direction 1 is (4,1), from (4,3) it is (5,2). Directions run clockwise
// from upper right, and any value outside 1 to 5 acts as 6. nx and ny are always written; the
// result says only whether they are on the map.
bool neighbour_hex(int x, int y, int direction, int& nx, int& ny) {
  bool odd = (y & 1) != 0;
  switch (direction) {
    case 1: nx = odd ? x + 1 : x; ny = y - 1; break;
    case 2: nx = x + 1; ny = y; break;
    case 3: nx = odd ? x + 1 : x; ny = y + 1; break;
    case 4: nx = odd ? x : x - 1; ny = y + 1; break;
    case 5: nx = x - 1; ny = y; break;
    default: nx = odd ? x : x - 1; ny = y - 1; break;
  }
  return hex_inside(nx, ny);
}

// Adds three round the six: 1 gives 4, 4 gives 1, 6 gives 3.
int opposite_direction(int direction) { return (direction + 2) % 6 + 1; }

int direction_between(int x, int y, int nx, int ny) {
  for (int d = 1; d <= 6; ++d) {
    int ax = 0, ay = 0;
    if (neighbour_hex(x, y, d, ax, ay) && ax == nx && ay == ny) return d;
  }
  return 0;
}

bool is_land(const authored_hex& hex) {
  return !hex.box && hex.landform >= LAND_CLEAR && hex.landform <= LAND_QUATTERA;
}

// An 'X' cell of the land grid is ocean with no sea letter, so it is neither land nor sea.
bool is_sea(const authored_hex& hex) { return hex.landform == LAND_OCEAN && hex.sea != 0; }

std::string hex_text(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

namespace {

void load_nations(const generator_context& ctx, authored_map& map) {
  std::vector<source_line> lines = read_source(ctx, "world/nations.txt");
  bool seen[NATION_LINES + 1] = {};
  for (const source_line& line : lines) {
    std::vector<std::string> fields;
    std::string text = line.text;
    // Splits at every '|' and keeps the tail, so empty fields still count: "a||b" gives three.
    for (std::size_t bar; (bar = text.find('|')) != std::string::npos; text.erase(0, bar + 1))
      fields.push_back(text.substr(0, bar));
    fields.push_back(text);
    if (fields.size() != 6) source_fail(line, "a nation line has six fields parted by '|'");
    for (std::string& field : fields) {
      std::size_t a = field.find_first_not_of(' ');
      std::size_t b = field.find_last_not_of(' ');
      // Trims spaces at both ends only; an all-space field becomes empty.
      field = a == std::string::npos ? "" : field.substr(a, b - a + 1);
    }
    int number = parse_number(line, fields[0], 1, NATION_LINES);
    if (seen[number]) source_fail(line, "nation " + fields[0] + " is given twice");
    seen[number] = true;
    authored_nation& nation = map.nations[number];
    nation.name = fields[1];
    nation.adjective = fields[2];
    nation.catalogue_class = parse_number(line, fields[3], 0, 8);
    // A '-' holder is stored as 0, which set_base_control reads as no holder.
    nation.holder = fields[4] == "-" ? 0 : parse_number(line, fields[4], 1, NATION_LINES);
    nation.objective = fields[5];
    // The game reads these with fixed line lengths.
    if (nation.name.empty() || nation.name.size() > 13) source_fail(line, "a name has 1 to 13 characters");
    if (nation.adjective.empty() || nation.adjective.size() > 15)
      source_fail(line, "an adjective has 1 to 15 characters");
    if (nation.objective.empty() || nation.objective.size() > 23)
      source_fail(line, "an objective name has 1 to 23 characters");
  }
  for (int n = 1; n <= NATION_LINES; ++n)
    if (!seen[n]) generator_fail("world/nations.txt: nation " + std::to_string(n) + " is missing");
}

// The owner grid: one token a hex, row number first.
void load_owner_grid(const generator_context& ctx, authored_map& map) {
  std::vector<source_line> lines = read_grid_lines(ctx, "world/owner.txt");
  if (lines.size() != MAP_ROWS) generator_fail("world/owner.txt must have 40 rows");
  for (int y = 0; y < MAP_ROWS; ++y) {
    const source_line& line = lines[y];
    if (line.words.size() != MAP_COLUMNS + 1) source_fail(line, "a row has its number and 51 hexes");
    // A range of y to y makes the row number match its position exactly.
    parse_number(line, line.words[0], y, y);
    for (int x = 0; x < MAP_COLUMNS; ++x) {
      const std::string& token = line.words[x + 1];
      authored_hex& hex = map.hex[x][y];
      // Sea and off-map tokens leave the hex at owner 0 and not a box.
      if (token == "~~" || token == "##") continue;
      if (token == "US") {
        hex.owner = NATION_USA;
        hex.box = true;
        continue;
      }
      if (token == "CV" || token == "MU" || token == "SZ" || token == "LL") {
        hex.box = true;
        continue;
      }
      // Otherwise the first two characters are the owner number and an optional third '*' marks
      // the special area; the number is parsed before the length check, so "123" fails on its
      // length.
      bool special = token.size() == 3 && token[2] == '*';
      hex.owner = parse_number(line, token.substr(0, 2), 1, NATION_LINES);
      hex.special_area = special;
      if (token.size() != 2 && !special) source_fail(line, "unknown owner '" + token + "'");
    }
  }
}

// The land grid: one character a hex (odd rows indented for the eye).
void load_land_grid(const generator_context& ctx, authored_map& map) {
  std::vector<grid_row> rows = read_character_grid(ctx, "world/land.txt");
  for (int y = 0; y < MAP_ROWS; ++y) {
    const source_line& line = rows[y].line;
    const std::string& cells = rows[y].cells;
    for (int x = 0; x < MAP_COLUMNS; ++x) {
      authored_hex& hex = map.hex[x][y];
      char c = cells[x];
      // A land code's position in this string picks its landform from the table below, in the same
      // order.
      static const char* const land_codes = "#.misbFIq";
      const char* found = std::strchr(land_codes, c);
      if (c == 'U') {
        hex.landform = LAND_CLEAR;
      } else if (c == 'X') {
        hex.landform = LAND_OCEAN;
      } else if (std::strchr("ABMKC", c)) {
        hex.landform = LAND_OCEAN;
        hex.sea = c;
      } else if (found && c != 0) {
        static const unsigned landforms[] = {LAND_IMPASSABLE, LAND_CLEAR, LAND_MOUNTAIN,
                                        LAND_ISLAND,     LAND_SWAMP, LAND_BEACH,
                                        LAND_FORTRESS,   LAND_ISLAND_FORT, LAND_QUATTERA};
        hex.landform = landforms[found - land_codes];
      } else {
        source_fail(line, std::string("unknown landform '") + c + "' at " + hex_text(x, y));
      }
      // The two grids must agree on what is land, sea, box and off the map.
      bool owner_grid_sea = hex.owner == 0 && !hex.box;
      bool agree = hex.box ? (c == 'U') == (hex.owner == NATION_USA) && (c == 'U' || c == 'X')
                           : (hex.sea != 0 || c == '#') == owner_grid_sea || (c == '#' && hex.owner != 0);
      if (!agree) source_fail(line, "land and owner grids disagree at " + hex_text(x, y));
    }
  }
}

void load_fronts_grid(const generator_context& ctx, authored_map& map) {
  std::vector<grid_row> rows = read_character_grid(ctx, "world/fronts.txt");
  for (int y = 0; y < MAP_ROWS; ++y) {
    const source_line& line = rows[y].line;
    const std::string& cells = rows[y].cells;
    for (int x = 0; x < MAP_COLUMNS; ++x) {
      char c = cells[x];
      if (c == '.') continue;
      if (c < '1' || c > '7') source_fail(line, std::string("unknown front '") + c + "'");
      if (!is_land(map.hex[x][y])) source_fail(line, "a land front on a hex that is not land " + hex_text(x, y));
      // Stores the digit's value, 1 to 7.
      map.hex[x][y].land_fronts = c - '0';
    }
  }
}

void load_places(const generator_context& ctx, authored_map& map) {
  for (const source_line& line : read_source(ctx, "world/places.txt")) {
    if (line.words.size() < 4) source_fail(line, "a place reads: x y flags name");
    int x = parse_number(line, line.words[0], 0, MAP_COLUMNS - 1);
    int y = parse_number(line, line.words[1], 0, MAP_ROWS - 1);
    authored_hex& hex = map.hex[x][y];
    if (!is_land(hex)) source_fail(line, "a place on a hex that is not land " + hex_text(x, y));
    // Flags accumulate, so a later line for the same hex adds its flags and replaces the name; '-'
    // is for a place with none.
    for (char c : line.words[2]) {
      switch (c) {
        case 'C': hex.flags |= HEX_CAPITAL; break;
        case 'O': hex.flags |= HEX_OBJECTIVE; break;
        case 'c': hex.flags |= HEX_CITY; break;
        case 'd': hex.flags |= HEX_CITY | HEX_DUAL_CITY; break;
        case 'p': hex.flags |= HEX_PORT; break;
        case 'P': hex.flags |= HEX_PORT | HEX_DUAL_PORT; break;
        case '-': break;
        default: source_fail(line, std::string("unknown place flag '") + c + "'");
      }
    }
    hex.name = line.words[3];
    // The words after the flags are rejoined with single spaces.
    for (std::size_t i = 4; i < line.words.size(); ++i) hex.name += " " + line.words[i];
  }
}

// Who controls each hex on the base map: colonies their holder, the rest
// their owner.
void set_base_control(authored_map& map) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      authored_hex& hex = map.hex[x][y];
      if (hex.owner == 0) continue;
      int holder = map.nations[hex.owner].holder;
      // A hex whose nation has holder 0 is controlled by its owner; a colony held by nation 3 gets
      // controller 3.
      hex.controller = holder ? holder : hex.owner;
    }
}

}  // namespace

void load_world_map(const generator_context& ctx, authored_map& map) {
  load_nations(ctx, map);
  load_owner_grid(ctx, map);
  load_land_grid(ctx, map);
  load_fronts_grid(ctx, map);
  load_places(ctx, map);
  set_base_control(map);
  derive_hexsides(ctx, map);
}

std::vector<std::uint8_t> encode_binmap(const authored_map& map) {
  byte_writer out;
  // Column by column, x outer and y inner, 22 bytes per hex.
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const authored_hex& hex = map.hex[x][y];
      out.u32(0);      // unit list: rebuilt by the game
      out.fill(0, 3);
      // Labels: a letter for the row and a number along it; the US Box
      // reads "A1" so that set-up scripts can name it.
      bool us_box = hex.box && hex.owner == NATION_USA;
      out.u8(static_cast<std::uint8_t>(us_box ? 1 : y + 1));
      out.u8(static_cast<std::uint8_t>(us_box ? 1 : x - y / 2 + 16));
      out.u8(0);  // scratch marks
      // Owner from bit 0, controller from bit 6, special area at bit 12, ocean sides from 16,
      // second ocean sides from 22, water from 28.
      std::uint32_t owner_word = static_cast<std::uint32_t>(hex.owner) |
                                 static_cast<std::uint32_t>(hex.controller) << 6 |
                                 (hex.special_area ? 1u << 12 : 0u) |
                                 static_cast<std::uint32_t>(hex.ocean_sides) << 16 |
                                 static_cast<std::uint32_t>(hex.second_ocean_sides) << 22 |
                                 static_cast<std::uint32_t>(hex.water) << 28;
      // Land sides from bit 0, crossings from 6, front from 12, rivers from 16, landform from 28;
      // the place flags are ORed in unshifted, at their own bit values.
      std::uint32_t terrain_word = static_cast<std::uint32_t>(hex.land_sides) |
                                   static_cast<std::uint32_t>(hex.crossing_sides) << 6 |
                                   static_cast<std::uint32_t>(hex.land_fronts) << 12 |
                                   static_cast<std::uint32_t>(hex.river_sides) << 16 | hex.flags |
                                   static_cast<std::uint32_t>(hex.landform) << 28;
      out.u32(owner_word);
      out.u32(terrain_word);
      // The controller is written again as a whole byte after the two words.
      out.u8(static_cast<std::uint8_t>(hex.controller));
      out.fill(0, 3);
    }
  return out.out;
}

}  // namespace world_data
