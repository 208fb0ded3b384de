#include "generator/world_hex_lists.h"

#include <algorithm>
#include <map>
#include <set>

#include "generator/world_checks.h"
#include "generator/world_sources.h"
#include "model/map/hex_geometry.h"

namespace world_data {

namespace {

using hex = std::pair<int, int>;
using hex_set = std::set<hex>;

constexpr int INTERIOR_OBJECTIVE = 3;
constexpr int EAST_EUROPE = 39;
constexpr int VICHY = 40;

// Objectives that stand for a place rather than a country: the place, and
// for the Soviet interior its seven control hexes.
const std::map<int, std::vector<hex>> place_objectives = {
    {INTERIOR_OBJECTIVE, {{31, 9}, {34, 14}, {33, 16}, {39, 13}, {42, 17}, {37, 20}, {42, 20}}},
    {23, {{34, 32}}}, {25, {{4, 26}}}, {36, {{19, 32}}}, {41, {{29, 3}}}, {42, {{34, 7}}},
};

// The land hexes next to h across the hexsides of `sides` (bit d - 1 for
// direction d).
std::vector<hex> land_neighbours_across(const authored_map& map, hex h, unsigned sides) {
  std::vector<hex> out;
  for (int d = 1; d <= 6; ++d) {
    int nx = 0, ny = 0;
    if ((sides & (1u << (d - 1))) && neighbour_hex(h.first, h.second, d, nx, ny) && is_land(map.hex[nx][ny]))
      out.push_back({nx, ny});
  }
  return out;
}

// The land hexes next to h: through land sides only, or also across a
// narrow sea or a strait.
std::vector<hex> land_neighbours(const authored_map& map, hex h, bool across_water) {
  return across_water ? land_neighbours_across(map, h, 0x3f) : neighbours_by_land(map, h);
}

// The land hexes touching `inner` that are in none of `taken`.
hex_set ring_around(const authored_map& map, const hex_set& inner, const hex_set& taken, bool across_water) {
  hex_set ring;
  for (hex h : inner)
    for (hex n : land_neighbours(map, h, across_water))
      if (!inner.count(n) && !taken.count(n)) ring.insert(n);
  return ring;
}

template <class keep>
hex_set land_where(const authored_map& map, keep wanted) {
  hex_set out;
  for (int y = 0; y < MAP_ROWS; ++y)
    for (int x = 0; x < MAP_COLUMNS; ++x)
      if (is_land(map.hex[x][y]) && wanted(map.hex[x][y], x, y)) out.insert({x, y});
  return out;
}

struct objective_area {
  hex key;
  hex_set land;
};

// The hexes an objective is about, and its key hex: the capital, the place,
// or else the first of its land.
objective_area area_of(const authored_map& map, int j, const hex_set& only) {
  objective_area area;
  auto place = place_objectives.find(j);
  if (place != place_objectives.end()) {
    area.key = place->second.front();
    area.land.insert(place->second.begin(), place->second.end());
    if (place->second.size() == 1)
      for (hex n : land_neighbours(map, area.key, false)) area.land.insert(n);
    return area;
  }
  area.land = land_where(map, [&](const authored_hex& h, int x, int y) {
    if (!only.empty()) return only.count({x, y}) > 0;
    return j == EAST_EUROPE ? h.special_area : h.owner == j;
  });
  if (area.land.empty()) return area;
  area.key = *area.land.begin();
  for (hex h : area.land)
    if (map.hex[h.first][h.second].flags & HEX_CAPITAL) area.key = h;
  return area;
}

std::vector<hex> key_first(hex key, const hex_set& rest) {
  std::vector<hex> out{key};
  for (hex h : rest)
    if (h != key) out.push_back(h);
  return out;
}

// The places to take and hold, the key hex first and then outward from it:
// the line builders walk a list in its order, so the nearest places are
// fought over first.
std::vector<hex> nearest_first(hex key, const hex_set& places) {
  std::vector<hex> out = key_first(key, places);
  auto distance = [key](hex h) { return hex_distance(h.first, h.second, key.first, key.second); };
  std::stable_sort(out.begin() + 1, out.end(), [&](hex a, hex b) { return distance(a) < distance(b); });
  return out;
}

// The land facing an objective. Its defence stands on its own land and its
// attackers come overland: the ring stops at a narrow sea or a strait,
// except around a part of its land with no land border (an island), which
// is fought for from across the water.
hex_set facing_ring(const authored_map& map, const objective_area& area) {
  hex_set facing = ring_around(map, area.land, {}, false);
  hex_set seen;
  for (hex h : area.land) {
    if (seen.count(h)) continue;
    const hex_set island = joined_by_land(map, {h}, &area.land);
    seen.insert(island.begin(), island.end());
    if (ring_around(map, island, area.land, false).empty()) {
      const hex_set across = ring_around(map, island, area.land, true);
      facing.insert(across.begin(), across.end());
    }
  }
  return facing;
}

// The approach: the two rings beyond the facing one, over land. The forces
// gathering there are counted as those that can take the objective, so an
// attacker weighs the army massed on the border behind its first line.
hex_set approach_rings(const authored_map& map, const objective_area& area, const hex_set& facing) {
  hex_set approach = ring_around(map, facing, area.land, false);
  hex_set inner = area.land;
  inner.insert(facing.begin(), facing.end());
  const hex_set beyond = ring_around(map, approach, inner, false);
  approach.insert(beyond.begin(), beyond.end());
  return approach;
}

// The three lists of one objective, named by the given file names.
void add_objective_lists(const authored_map& map, int j, const hex_set& only, const std::string names[3],
                         std::vector<hex_list_file>& lists) {
  objective_area area = area_of(map, j, only);
  if (area.land.empty()) {
    for (int k = 0; k < 3; ++k) lists.push_back({names[k], "mai"[k], j, {}});
    return;
  }
  hex_set places;
  for (hex h : area.land)
    if (map.hex[h.first][h.second].flags & (HEX_CAPITAL | HEX_OBJECTIVE | HEX_PORT)) places.insert(h);
  hex_set facing = facing_ring(map, area);
  hex_set approach = approach_rings(map, area, facing);
  // The movers look round the key hex across its straits too: the land
  // there faces it, though the rings stop at the water.
  for (hex n : land_neighbours_across(map, area.key, map.hex[area.key.first][area.key.second].crossing_sides))
    if (!area.land.count(n) && !approach.count(n)) facing.insert(n);
  lists.push_back({names[0], 'm', j, nearest_first(area.key, places)});
  lists.push_back({names[1], 'a', j, std::vector<hex>(approach.begin(), approach.end())});
  std::vector<hex> iops = key_first(area.key, area.land);
  iops.insert(iops.end(), facing.begin(), facing.end());
  lists.push_back({names[2], 'i', j, iops, std::vector<hex>(area.land.begin(), area.land.end())});
}

bool on_sea(const authored_map& map, hex h, char sea) {
  for (int d = 1; d <= 6; ++d) {
    int nx = 0, ny = 0;
    if (neighbour_hex(h.first, h.second, d, nx, ny) && map.hex[nx][ny].sea == sea) return true;
  }
  return false;
}

void add_sea_lists(const authored_map& map, std::vector<hex_list_file>& lists) {
  static const std::pair<const char*, char> seas[4] = {{"pwest.txt", 'A'}, {"pbalt.txt", 'B'},
                                                      {"pmed.txt", 'M'}, {"pblack.txt", 'K'}};
  for (const auto& [file, sea_code] : seas) {
    const char sea = sea_code;  // a plain copy: lambdas may not capture a structured binding
    hex_set ports = land_where(map, [&](const authored_hex&, int x, int y) { return is_port_of(map, {x, y}, sea); });
    lists.push_back({file, 's', sea, std::vector<hex>(ports.begin(), ports.end())});
  }
}

hex_set marked_land(const authored_map& map, const std::vector<control_bitmap>& bitmaps, const std::string& file,
                    int owner) {
  for (const control_bitmap& b : bitmaps)
    if (b.file == file)
      return land_where(map, [&](const authored_hex& h, int x, int y) { return b.marked[x][y] && h.owner == owner; });
  generator_fail("the control bitmap " + file + " is missing");
}

// A hex of an override as the game's reader would store it, a byte each:
// the checks, not the parser, refuse one off the map.
hex override_hex(const source_line& line, const std::string& word) {
  const std::size_t comma = word.find(',');
  if (comma == std::string::npos) source_fail(line, "'" + word + "' should read x,y");
  return {parse_number(line, word.substr(0, comma), 0, 255), parse_number(line, word.substr(comma + 1), 0, 255)};
}

// world/hex_lists.txt: "FILE add x,y ..." or "FILE drop x,y ...".
void apply_overrides(const generator_context& ctx, std::vector<hex_list_file>& lists) {
  for (const source_line& line : read_source(ctx, "world/hex_lists.txt")) {
    if (line.words.size() < 3 || (line.words[1] != "add" && line.words[1] != "drop"))
      source_fail(line, "an override reads: FILE add|drop x,y ...");
    auto list = std::find_if(lists.begin(), lists.end(), [&](const hex_list_file& l) { return l.file == line.words[0]; });
    if (list == lists.end()) source_fail(line, "no hex list is called " + line.words[0]);
    for (std::size_t i = 2; i < line.words.size(); ++i) {
      const hex h = override_hex(line, line.words[i]);
      auto& hexes = list->hexes;
      hexes.erase(std::remove(hexes.begin(), hexes.end(), h), hexes.end());
      if (line.words[1] == "add") hexes.push_back(h);
    }
  }
}

}  // namespace

std::vector<std::pair<int, int>> neighbours_by_land(const authored_map& map, std::pair<int, int> h) {
  return land_neighbours_across(map, h, map.hex[h.first][h.second].land_sides);
}

std::set<std::pair<int, int>> joined_by_land(const authored_map& map, const std::set<std::pair<int, int>>& from,
                                             const std::set<std::pair<int, int>>* within) {
  hex_set joined = from;
  std::vector<hex> open(from.begin(), from.end());
  while (!open.empty()) {
    const hex at = open.back();
    open.pop_back();
    for (hex n : neighbours_by_land(map, at))
      if ((!within || within->count(n)) && joined.insert(n).second) open.push_back(n);
  }
  return joined;
}

bool is_port_of(const authored_map& map, std::pair<int, int> h, char sea) {
  const authored_hex& at = map.hex[h.first][h.second];
  return is_land(at) && (at.flags & HEX_PORT) && on_sea(map, h, sea);
}

std::vector<hex_list_file> derive_hex_lists(const generator_context& ctx, const authored_map& map,
                                            const std::vector<control_bitmap>& bitmaps) {
  std::vector<hex_list_file> lists;
  for (int j = 1; j <= NATION_LINES; ++j) {
    const std::string names[3] = {"mops" + std::to_string(j) + ".txt", "Aops" + std::to_string(j) + ".txt",
                                  "Iops" + std::to_string(j) + ".txt"};
    hex_set only;
    if (j == VICHY) only = marked_land(map, bitmaps, "vichy.con", NATION_FRANCE);
    add_objective_lists(map, j, only, names, lists);
  }
  const std::string france[3] = {"mFRANCE.txt", "afrance.txt", "IFRANCE.txt"};
  add_objective_lists(map, NATION_FRANCE, {}, france, lists);
  const std::string vichy[3] = {"mvichy.txt", "avichy.txt", "Ivichy.txt"};
  add_objective_lists(map, VICHY, marked_land(map, bitmaps, "vichy.con", NATION_FRANCE), vichy, lists);
  // From turn 16 the computer sees East Europe together with Poland, which
  // it then holds or fights over as one front.
  hex_set east = land_where(map, [](const authored_hex& h, int, int) { return h.special_area || h.owner == 15; });
  const std::string east_names[3] = {"", "", "IEASTEUR.txt"};
  std::vector<hex_list_file> east_lists;
  add_objective_lists(map, EAST_EUROPE, east, east_names, east_lists);
  lists.push_back(east_lists[2]);
  add_sea_lists(map, lists);
  apply_overrides(ctx, lists);
  return lists;
}

std::string hex_list_text(const hex_list_file& list) {
  std::string text;
  for (auto [x, y] : list.hexes) text += std::to_string(x) + " " + std::to_string(y) + "\n";
  return text;
}

}  // namespace world_data
