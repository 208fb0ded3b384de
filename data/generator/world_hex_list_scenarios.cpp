// The computer's hex lists against the scenarios that open in mid-war: the
// movers and the area placements look for the front inside an objective's
// lists, and in 1942 the area placements must find room there for what the
// scripted set-ups leave in the pools.
#include <map>
#include <set>

#include "generator/world_checks.h"
#include "generator/world_setup_state.h"

namespace world_data {

namespace {

using hex = std::pair<int, int>;

// The objectives over which each nation's 1942 set-up places the rest of
// its pool.
const std::map<int, std::vector<int>> placement_objectives_1942 = {
    {NATION_GERMANY, {41, 42, NATION_USSR}}, {10, {NATION_USSR}}, {12, {NATION_USSR}}, {16, {NATION_USSR}}};

// The hexes of an objective's lists, in the order the placements walk them.
std::vector<hex> objective_hexes(const std::vector<hex_list_file>& lists, int objective) {
  // Walks the mops, then Iops, then Aops file of the objective (for example "mops42.txt"), keeping
  // each on-map hex once, at its first appearance. The prefix order therefore puts mops hexes
  // first in the walk.
  std::vector<hex> out;
  std::set<hex> seen;
  for (const char* prefix : {"mops", "Iops", "Aops"})
    for (const hex_list_file& list : lists)
      if (list.file == std::string(prefix) + std::to_string(objective) + ".txt")
        for (hex h : list.hexes)
          if (hex_inside(h.first, h.second) && seen.insert(h).second) out.push_back(h);
  return out;
}

// Joins with single spaces: {41, 42} gives "41 42".
std::string objectives_text(const std::vector<int>& objectives) {
  std::string text;
  for (int o : objectives) text += (text.empty() ? "" : " ") + std::to_string(o);
  return text;
}

// A war recorded in either direction counts, so the test is symmetric.
bool at_war(const scenario_source& s, int a, int b) {
  for (const auto& [nation, enemies] : s.wars)
    for (int enemy : enemies)
      if ((nation == a && enemy == b) || (nation == b && enemy == a)) return true;
  return false;
}

}  // namespace

// Simulates a 1942 area placement by walking the hexes of the nation's placement objectives in
// order and greedily filling each hex's remaining ground and air room with what is left. loads is
// shared across calls, so room taken by one nation is no longer free for the next.
void check_area_placement_room(const authored_map& map, const opening_state& state, const scenario_source& s,
                               int nation, int ground_left, int air_left, hex_loads& loads,
                               const std::vector<hex_list_file>& hex_lists) {
  auto objectives = placement_objectives_1942.find(nation);
  // Scenarios other than 1942, and nations missing from the table, return without touching loads.
  if (s.key != "1942" || objectives == placement_objectives_1942.end()) return;
  std::vector<hex> hexes;
  std::set<hex> seen;
  // A hex belonging to several objectives is taken once, at its place under the first of them.
  for (int objective : objectives->second)
    for (hex h : objective_hexes(hex_lists, objective))
      if (seen.insert(h).second) hexes.push_back(h);
  for (auto [x, y] : hexes) {
    // Germany keeps out of Finland in 1942.
    if (nation == NATION_GERMANY && state.owner[x][y] == 10) continue;
    hex_load& load = loads[{x, y}];
    // An empty refusal text means the hex accepts that kind of unit.
    if (setup_hex_refusal(map, state, s.key, nation, x, y, KIND_GROUND).empty()) {
      // Clamped at zero, so a hex already at or over its limit takes none. For example, with 5
      // ground units left, a limit of 3 and a load of 1, 2 are placed and 3 remain.
      const int placed = std::max(0, std::min(ground_left, ground_limit(map, x, y, load) - load.ground));
      load.ground += placed;
      ground_left -= placed;
    }
    if (setup_hex_refusal(map, state, s.key, nation, x, y, KIND_AIR).empty()) {
      const int placed = std::max(0, std::min(air_left, air_capacity(map, x, y, load) - load.air));
      load.air += placed;
      air_left -= placed;
    }
  }
  // Only what is left after every hex has been tried is reported, with one message per kind.
  const std::string where = s.source + ": nation " + std::to_string(nation) + ": the hexes of objectives " +
                            objectives_text(objectives->second) + " have no room for ";
  if (ground_left > 0)
    report_world_problem(where + std::to_string(ground_left) + " ground units its partial lists leave in the pool");
  if (air_left > 0)
    report_world_problem(where + std::to_string(air_left) + " air factors its partial lists leave to place");
}

// For the 1942 and 1944 openings only, each land border inside a list's area whose two controllers
// are at war is a front. Both hexes of that border must appear in some non-sea list of the same
// objective.
void check_hex_list_fronts(const authored_map& map, const std::vector<scenario_source>& scenarios,
                           const std::vector<control_bitmap>& bitmaps, const std::vector<hex_list_file>& hex_lists) {
  std::map<int, std::set<hex>> listed;
  // The hexes of all non-sea lists are pooled per objective, so a front hex may sit in any of that
  // objective's lists.
  for (const hex_list_file& list : hex_lists)
    if (list.kind != 's') listed[list.objective].insert(list.hexes.begin(), list.hexes.end());
  for (const scenario_source& s : scenarios) {
    if (s.key != "1942" && s.key != "1944") continue;
    const opening_state state = make_opening_state(map, bitmaps, s.key);
    // The controller, not the owner, decides which side of a front a hex is on.
    auto holder = [&state](hex h) { return state.controller[h.first][h.second]; };
    for (const hex_list_file& list : hex_lists)
      for (hex a : list.area)
        for (hex b : neighbours_by_land(map, a)) {
          if (!at_war(s, holder(a), holder(b))) continue;
          // Both sides of the border are required: the objective's own hex and the enemy hex it
          // faces.
          for (hex h : {a, b})
            if (!listed[list.objective].count(h))
              report_world_problem(list.file + ": hex " + hex_text(h.first, h.second) + " on the " + s.key +
                                   " front of its area is in none of objective " + std::to_string(list.objective) +
                                   "'s lists");
        }
  }
}

}  // namespace world_data
