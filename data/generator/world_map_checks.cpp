// Checks of the map itself.
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "generator/world_checks.h"
#include "generator/world_sources.h"

namespace world_data {

namespace {

// Every per-hex failure goes through here, so messages share the "hex (x,y): rule" form, and
// report_world_problem drops exact repeats of that text.
void hex_fail(int x, int y, const std::string& rule) { report_world_problem("hex " + hex_text(x, y) + ": " + rule); }

// Maps a front letter to its bits. K is the East front together with the Black Sea mark, so a test
// that needs every bit of K needs both. Any other letter stops the run through source_fail.
int front_bit(const source_line& line, const std::string& letter) {
  if (letter == "W") return FRONT_WEST;
  if (letter == "E") return FRONT_EAST;
  if (letter == "M") return FRONT_MED;
  if (letter == "K") return FRONT_EAST | WATER_BLACK_SEA_MARK;
  source_fail(line, "a front is W, E, M (or K for the Black Sea)");
}

// Counts set bits by clearing the lowest one on each pass: 5 (binary 101) takes two passes and
// gives 2.
int bit_count(int v) {
  int n = 0;
  for (; v; v &= v - 1) ++n;
  return n;
}

// One check of roles.txt on one hex; returns the rule text when it fails.
std::string check_role(const source_line& line, const authored_hex& hex, const std::string& check) {
  // These are the landform and flag names that roles.txt accepts. A key that no earlier branch
  // matches is looked up among the flags, so an unknown word fails the source line rather than the
  // hex.
  static const std::map<std::string, unsigned> landforms = {
      {"clear", LAND_CLEAR},     {"mountain", LAND_MOUNTAIN},       {"island", LAND_ISLAND},
      {"beach", LAND_BEACH},     {"swamp", LAND_SWAMP},             {"fortress", LAND_FORTRESS},
      {"island-fort", LAND_ISLAND_FORT}, {"quattera", LAND_QUATTERA}, {"ocean", LAND_OCEAN}};
  static const std::map<std::string, std::uint32_t> flags = {
      {"capital", HEX_CAPITAL}, {"objective", HEX_OBJECTIVE}, {"port", HEX_PORT},
      {"dual-port", HEX_DUAL_PORT}, {"city", HEX_CITY}};
  // A check is KEY or KEY=VALUE. With no '=' the value is empty, which suits the keys that take no
  // value.
  std::size_t eq = check.find('=');
  std::string key = check.substr(0, eq);
  std::string value = eq == std::string::npos ? "" : check.substr(eq + 1);
  // Nation numbers in roles.txt may run 0..42; a value outside that range fails the source line.
  if (key == "owner") return hex.owner == parse_number(line, value, 0, 42) ? "" : "must be owned by nation " + value;
  if (key == "holder")
    return hex.controller == parse_number(line, value, 0, 42) ? "" : "must be controlled by nation " + value;
  if (key == "land") {
    auto it = landforms.find(value);
    if (it == landforms.end()) source_fail(line, "unknown landform '" + value + "'");
    return hex.landform == it->second ? "" : "must be of landform " + value;
  }
  if (key == "land-hex") return is_land(hex) ? "" : "must be a land hex";
  if (key == "sea-hex") return is_sea(hex) ? "" : "must be a sea hex";
  if (key == "off-map") return hex.landform == LAND_IMPASSABLE ? "" : "must be off the map";
  if (key == "special") return hex.special_area ? "" : "must be in the East Europe area";
  // Front checks need only one shared bit, so front=K passes on any hex carrying the East front;
  // water=K below needs every bit.
  if (key == "front") return hex.land_fronts & front_bit(line, value) ? "" : "must carry the " + value + " land front";
  if (key == "no-front")
    return hex.land_fronts & front_bit(line, value) ? "must not carry the " + value + " land front" : "";
  if (key == "one-front") return bit_count(hex.land_fronts) == 1 ? "" : "must carry exactly one land front";
  if (key == "water") {
    int bits = front_bit(line, value);
    return (hex.water & bits) == bits ? "" : "must carry the " + value + " water front";
  }
  auto flag = flags.find(key);
  if (flag == flags.end()) source_fail(line, "unknown check '" + check + "'");
  return hex.flags & flag->second ? "" : "must have the " + key + " flag";
}

void check_roles(const generator_context& ctx, const authored_map& map) {
  for (const source_line& line : read_source(ctx, "world/roles.txt")) {
    // Each roles line is X Y followed by any number of checks. All of them are tried, so one line
    // can report several rules, each tagged with its source line.
    int x = parse_number(line, line.words[0], 0, MAP_COLUMNS - 1);
    int y = parse_number(line, line.words[1], 0, MAP_ROWS - 1);
    for (std::size_t i = 2; i < line.words.size(); ++i) {
      std::string failed = check_role(line, map.hex[x][y], line.words[i]);
      if (!failed.empty()) hex_fail(x, y, failed + " (world/roles.txt:" + std::to_string(line.number) + ")");
    }
  }
}

// The game tests a hexside only on the hex being left, so both hexes must
// say the same of it. Fleets are the exception: a coast keeps sides toward
// a second sea in its second set while the sea keeps them in its first.
void check_hexside_agreement(const authored_map& map) {
  // Each neighbouring pair is visited from both hexes, so a disagreement is reported once from
  // each side.
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const authored_hex& hex = map.hex[x][y];
      for (int d = 1; d <= 6; ++d) {
        int nx = 0, ny = 0;
        if (!neighbour_hex(x, y, d, nx, ny)) continue;
        const authored_hex& other = map.hex[nx][ny];
        int o = opposite_direction(d);
        // Side d is bit d-1 of a side mask, so direction 1 is bit 0 and direction 6 is bit 5.
        auto bit = [](std::uint8_t sides, int dir) { return (sides >> (dir - 1)) & 1; };
        // Ocean sides are compared as the union of both sets, which lets a coast's second set
        // match the sea's first set.
        if (bit(hex.land_sides, d) != bit(other.land_sides, o) ||
            bit(hex.crossing_sides, d) != bit(other.crossing_sides, o) ||
            bit(hex.river_sides, d) != bit(other.river_sides, o) ||
            bit(hex.ocean_sides | hex.second_ocean_sides, d) != bit(other.ocean_sides | other.second_ocean_sides, o))
          hex_fail(x, y, "its side " + std::to_string(d) + " disagrees with " + hex_text(nx, ny));
      }
      if (hex.landform == LAND_OCEAN && (hex.land_sides || hex.crossing_sides || hex.river_sides))
        hex_fail(x, y, "an ocean hex has land sides");
      // Boxes are exempt only from this owner test, not from the land-side test above.
      if (hex.landform == LAND_OCEAN && !hex.box && (hex.owner || hex.controller))
        hex_fail(x, y, "an ocean hex has an owner");
    }
}

// Fatal at start otherwise: a nation whose hexes two foreign nations hold.
void check_single_occupier(const authored_map& map) {
  // For each owner, this holds the nations other than itself that control its hexes. A hex is
  // reported whenever the set holds exactly two after the hex's controller is added.
  std::map<int, std::set<int>> occupiers;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const authored_hex& hex = map.hex[x][y];
      // Only owners 1..41 are gathered; hexes owned by 0 or 42 never count.
      if (hex.owner >= 1 && hex.owner <= 41 && hex.controller != hex.owner) {
        occupiers[hex.owner].insert(hex.controller);
        if (occupiers[hex.owner].size() == 2)
          hex_fail(x, y, "nation " + std::to_string(hex.owner) + " is held by two other nations");
      }
    }
}

void check_fronts_and_places(const authored_map& map) {
  int objectives = 0;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const authored_hex& hex = map.hex[x][y];
      if (hex.flags & HEX_OBJECTIVE) ++objectives;
      if (is_land(hex) && hex.land_fronts == 0) hex_fail(x, y, "a land hex that can be fought over needs a land front");
      if (is_land(hex) && hex.owner == 0) hex_fail(x, y, "a land hex needs an owner");
      if ((hex.flags & HEX_PORT) && !(hex.ocean_sides | hex.second_ocean_sides))
        hex_fail(x, y, "a port without a side on the sea");
      if ((hex.flags & HEX_PORT) && !hex.water) hex_fail(x, y, "a port without a water front");
      if (hex.landform == LAND_IMPASSABLE && hex.flags) hex_fail(x, y, "a place off the map");
    }
  // The objective flag must appear on exactly 42 hexes, no more and no fewer.
  if (objectives != 42) report_world_problem("the map has " + std::to_string(objectives) + " objectives; the game counts 42");
}

// Whether two water-front codes name seas that join, as the naval rules
// decide it: the Black Sea mark parts the eastern waters, and the mark
// on a western code parts that sea from the open Atlantic.
bool seas_join(int a, int b) {
  // Only the three front bits (mask 7) decide whether two codes share an area at all. Example: a
  // is East without the mark and b is East with it, so common is East but the marks differ and the
  // seas do not join. Two Western codes join only if both or neither carry the mark.
  if (a == b) return true;
  int common = a & b & 7;
  if (!common) return false;
  if (common & FRONT_MED) return true;
  if (common & FRONT_EAST) return ((a & WATER_BLACK_SEA_MARK) != 0) == ((b & WATER_BLACK_SEA_MARK) != 0);
  bool open_a = (a & FRONT_WEST) && !(a & WATER_BLACK_SEA_MARK);
  bool open_b = (b & FRONT_WEST) && !(b & WATER_BLACK_SEA_MARK);
  return open_a == open_b;
}

// A fleet's voyage from one port to another as the naval rules allow it:
// it leaves a hex by a side of the set it entered by, passes only through
// waters that join the seas of both ports, and must reach the destination
// through a first-set side (Kiel's canal excepted).
bool fleet_can_sail(const authored_map& map, int sx, int sy, int tx, int ty) {
  // The destination (18,9) accepts an arrival through either side set; any other destination needs
  // its back side in the first set.
  bool kiel_target = tx == 18 && ty == 9;
  int common = map.hex[sx][sy].water & map.hex[tx][ty].water;
  std::set<std::tuple<int, int, int>> seen;
  // Each state is (x, y, entry sets), with bit 0 for the first ocean set and bit 1 for the second.
  // The start is entered by the first set only, or by both sets when it is (18,9). seen keys on
  // all three values, so a hex can be visited again through its other set.
  std::vector<std::tuple<int, int, int>> todo = {{sx, sy, (sx == 18 && sy == 9) ? 3 : 1}};
  seen.insert(todo.front());
  while (!todo.empty()) {
    auto [x, y, entered] = todo.back();
    todo.pop_back();
    const authored_hex& hex = map.hex[x][y];
    for (int d = 1; d <= 6; ++d) {
      bool first = (entered & 1) && (hex.ocean_sides >> (d - 1) & 1);
      bool second = (entered & 2) && (hex.second_ocean_sides >> (d - 1) & 1);
      int nx = 0, ny = 0;
      if ((!first && !second) || !neighbour_hex(x, y, d, nx, ny)) continue;
      const authored_hex& next = map.hex[nx][ny];
      int back = opposite_direction(d);
      // The neighbour's entry sets are those holding its side back toward this hex. When that
      // value is 0, the neighbour can leave by no side.
      int flags = (next.ocean_sides >> (back - 1) & 1) | (next.second_ocean_sides >> (back - 1) & 1) << 1;
      if (nx == tx && ny == ty) {
        if ((flags & 1) || kiel_target) return true;
        continue;
      }
      // A hex is passable if its water joins the two ports' shared water by seas_join or shares
      // any bit with it. The destination itself skips this test, because it is handled above.
      if (!seas_join(next.water, common) && !(next.water & common)) continue;
      if (seen.insert({nx, ny, flags}).second) todo.push_back({nx, ny, flags});
    }
  }
  return false;
}

// Every port listed for a sea must be reachable by a fleet from the first.
void check_sea_routes(const generator_context& ctx, const authored_map& map) {
  for (const source_line& line : read_source(ctx, "world/sea_routes.txt")) {
    // A route line needs a name, a front letter and at least two hexes. The first hex is the
    // origin, and every other hex must be reachable from it.
    if (line.words.size() < 4) source_fail(line, "a sea route reads: NAME FRONT hexes...");
    int sea = front_bit(line, line.words[1]);
    std::vector<std::pair<int, int>> hexes;
    for (std::size_t i = 2; i < line.words.size(); ++i) {
      int x = 0, y = 0;
      parse_hex(line, line.words[i], x, y);
      // Every listed hex must carry all bits of the route's front, so a K route also needs the
      // Black Sea mark.
      if ((map.hex[x][y].water & sea) != sea) hex_fail(x, y, "is not on the " + line.words[0]);
      hexes.push_back({x, y});
    }
    auto [sx, sy] = hexes.front();
    for (auto [x, y] : hexes)
      if ((x != sx || y != sy) && !fleet_can_sail(map, sx, sy, x, y))
        hex_fail(x, y, "cannot be reached by sea from " + hex_text(sx, sy) + " on the " + line.words[0]);
  }
}

}  // namespace

// Runs the map checks in a fixed order. Each one reports through report_world_problem instead of
// stopping, so one run lists every problem found.
void check_map(const generator_context& ctx, const authored_map& map) {
  check_roles(ctx, map);
  check_hexside_agreement(map);
  check_single_occupier(map);
  check_fronts_and_places(map);
  check_sea_routes(ctx, map);
}

namespace {
// Holds the problems gathered across one check_world run; it is cleared at the start of each run.
std::vector<std::string> world_problems;
}

// Drops exact duplicates by linear search, so the same message from several checks is listed once.
void report_world_problem(const std::string& problem) {
  for (const std::string& known : world_problems)
    if (known == problem) return;
  world_problems.push_back(problem);
}

void check_world(const generator_context& ctx, const authored_map& map, const catalogue_source& catalogue,
                 const std::vector<scenario_source>& scenarios, const std::vector<control_bitmap>& bitmaps,
                 const std::vector<hex_list_file>& hex_lists) {
  // Clearing first makes each call report only its own problems. After all checks, any problem
  // ends the run with one message that counts and lists them, such as "2 problems in the world:"
  // followed by two indented lines.
  world_problems.clear();
  check_map(ctx, map);
  check_computer_setups(ctx, map, catalogue, scenarios, bitmaps, hex_lists);
  check_hex_lists(map, hex_lists);
  check_hex_list_fronts(map, scenarios, bitmaps, hex_lists);
  if (world_problems.empty()) return;
  std::string text = std::to_string(world_problems.size()) + " problems in the world:";
  for (const std::string& problem : world_problems) text += "\n  " + problem;
  generator_fail(text);
}

}  // namespace world_data
