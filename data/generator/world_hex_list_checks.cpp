// The rules the computer's hex lists keep: the game's reader has fixed
// arrays, and the planner's movers look up the neighbours of a key hex.
#include <algorithm>
#include <map>
#include <set>

#include "generator/world_checks.h"
#include "generator/world_hex_lists.h"
#include "model/map/hex_geometry.h"

namespace world_data {

namespace {

using hex = std::pair<int, int>;

void list_fail(const hex_list_file& list, const std::string& rule) { report_world_problem(list.file + ": " + rule); }

void list_hex_fail(const hex_list_file& list, hex h, const std::string& rule) {
  report_world_problem(list.file + ": hex " + hex_text(h.first, h.second) + " " + rule);
}

void check_entries(const authored_map& map, const hex_list_file& list) {
  for (hex h : list.hexes) {
    if (!hex_inside(h.first, h.second)) {
      list_hex_fail(list, h, "is off the map");
    } else if (list.kind == 's' ? !is_port_of(map, h, static_cast<char>(list.objective)) : !is_land(map.hex[h.first][h.second])) {
      list_hex_fail(list, h, list.kind == 's' ? "is not a port of that sea" : "is not a land hex");
    }
  }
}

// The reader loads one file per objective and kind, the France, Vichy and
// East Europe files in place of the ordinary ones; the arrays must hold the
// largest choice, with one end entry per list.
void check_totals(const std::vector<hex_list_file>& lists) {
  const std::map<char, int> room = {{'m', 1000}, {'a', 2000}, {'i', 3000}, {'s', 1000}};
  std::map<char, std::map<int, int>> largest;
  for (const hex_list_file& list : lists) {
    int& slot = largest[list.kind][list.objective];
    slot = std::max(slot, static_cast<int>(list.hexes.size()) + 1);
  }
  for (auto& [kind, slots] : largest) {
    int total = 0;
    for (auto& [objective, entries] : slots) total += entries;
    if (total > room.at(kind))
      report_world_problem(std::string("hex lists of kind ") + kind + ": " + std::to_string(total) +
                           " entries with their end entries, more than the " + std::to_string(room.at(kind)) +
                           " the game reads");
  }
}

void check_objectives(const std::vector<hex_list_file>& lists) {
  std::map<int, std::set<hex>> known;
  for (const hex_list_file& list : lists)
    if (list.kind != 's') known[list.objective].insert(list.hexes.begin(), list.hexes.end());
  for (auto& [objective, hexes] : known)
    if (hexes.size() > 600)
      report_world_problem("objective " + std::to_string(objective) + ": " + std::to_string(hexes.size()) +
                           " distinct hexes in its lists, more than 600");
  for (const hex_list_file& list : lists)
    if (list.kind == 'i' && list.objective == NATION_USSR && list.hexes.size() <= 20)
      list_fail(list, "the USSR's Iops list needs more than 20 entries");
}

// The parts of `land` with no land border: islands, fought for from across
// the water.
std::set<hex> islands_of(const authored_map& map, const std::set<hex>& land) {
  std::set<hex> islands, seen;
  for (hex h : land) {
    if (seen.count(h)) continue;
    const std::set<hex> part = joined_by_land(map, {h});
    seen.insert(part.begin(), part.end());
    if (std::all_of(part.begin(), part.end(), [&](hex p) { return land.count(p) > 0; }))
      islands.insert(part.begin(), part.end());
  }
  return islands;
}

int distance_to(const std::set<hex>& land, hex h) {
  int best = 1000;
  for (hex l : land) best = std::min(best, hex_distance(h.first, h.second, l.first, l.second));
  return best;
}

// An objective's defence and its attackers stand on its own side of the
// water. A facing or approach hex across a sea or a strait from its land
// may only be the coast facing that land, one crossing away, where an
// invasion sails from; farther only when the nearest of its land is an
// island, which is fought for from across the water.
void check_across_water(const authored_map& map, const std::vector<hex_list_file>& lists) {
  std::map<int, std::set<hex>> land;
  for (const hex_list_file& list : lists)
    if (list.kind == 'i') land[list.objective].insert(list.area.begin(), list.area.end());
  for (const hex_list_file& list : lists) {
    if (list.kind != 'a' && list.kind != 'i') continue;
    const std::set<hex>& own = land[list.objective];
    const std::set<hex> joined = joined_by_land(map, own), islands = islands_of(map, own);
    for (hex h : list.hexes) {
      if (!hex_inside(h.first, h.second) || joined.count(h)) continue;
      const int d = distance_to(own, h);
      if (d > 1 && distance_to(islands, h) > d)
        list_hex_fail(list, h, "lies across the water from objective " + std::to_string(list.objective) +
                                   "'s land, beyond the coast facing it, and no island of that land is nearer");
    }
  }
}

}  // namespace

void check_hex_lists(const authored_map& map, const std::vector<hex_list_file>& lists) {
  for (const hex_list_file& list : lists) check_entries(map, list);
  check_totals(lists);
  check_objectives(lists);
  check_hex_list_heads(map, lists);
  check_across_water(map, lists);
}

}  // namespace world_data
