/*
 * Builds the set of supply sources that a nation and nationality may trace to, and estimates a
 * hex's distance to them. collect_supply_sources filters fixed tables through source_usable, then
 * adds two flag-gated hexes and the overseas lists chosen by setup order or French nationhood.
 * estimate_supply_distance takes the least hex distance over those lists, and the remaining
 * functions build on it. supply_distance_estimate rebuilds the set on every call.
 */
#include "model/map/supply_sources.h"

#include <algorithm>

#include "model/map/hex_geometry.h"
#include "model/map/path_search.h"
#include "model/map/supply_rules.h"
#include "model/rules/rule_predicates.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/setup_order.h"

namespace {

constexpr supply_hex table_sources[20] = {
    {13, 14}, {12, 10}, {20, 11}, {18, 24}, {34, 7},  {15, 12}, {26, 24}, {20, 8},  {26, 3},  {26, 29},
    {23, 18}, {15, 10}, {20, 2},  {25, 12}, {28, 22}, {6, 21},  {24, 4},  {33, 26}, {23, 21}, {12, 17},
};
// Indexes into table_sources: entry 4 is kept only for the USSR, and entry 19 only once
// vichy_state is neither undecided nor deactivated.
constexpr int SOVIET_ONLY_ENTRY = 4;
constexpr int VICHY_ENTRY = 19;
constexpr supply_hex allied_overseas[3] = {{31, 37}, {33, 37}, {33, 38}};
constexpr supply_hex axis_overseas[2] = {{18, 34}, {26, 36}};
constexpr supply_hex french_overseas[2] = {{15, 29}, {35, 33}};

// A source counts for the nation when it lies on the map, its controller is
// friendly, the French rule accepts it, and the USSR and Soviet-held
// sources go only with each other.
bool source_usable(int nation, supply_hex s) {
  if (!path_hex_on_map(s.x, s.y)) return false;
  int c = hex_controller(hex_at(s.x, s.y));
  if (!nations_friendly(nation, c, false)) return false;
  if (!french_supply_source_ok(s.x, s.y, nation)) return false;
  // The USSR uses only Soviet-controlled sources, and every other nation uses none of them.
  return (nation == NATION_USSR) == (c == NATION_USSR);
}

bool is_overseas_owner(int owner) { return (owner >= 28 && owner <= 34) || owner == 37 || owner == 38; }
bool is_french_nation(int n) { return n == NATION_FRANCE || n == NATION_VICHY || n == NATION_FREE_FRENCH; }

template <int N>
void add_usable(int nation, const supply_hex (&list)[N], supply_hex* out, int& count) {
  for (const supply_hex& s : list)
    if (source_usable(nation, s)) out[count++] = s;
}

int least_distance(int best, int x, int y, const supply_hex* list, int count) {
  // best starts as the bound, and the loop stops once it reaches 0, since no hex can be nearer.
  for (int i = 0; i < count && best > 0; ++i) best = std::min(best, path_hex_distance(x, y, list[i].x, list[i].y));
  return best;
}

}  // namespace

void collect_supply_sources(int nation, int nationality, supply_source_set& set) {
  set = supply_source_set{};
  set.nation = nation;
  bool vichy_source = vichy_state != VICHY_UNDECIDED && vichy_state != VICHY_DEACTIVATED;
  for (int i = 0; i < 20; ++i) {
    if (i == SOVIET_ONLY_ENTRY && nation != NATION_USSR) continue;
    if (i == VICHY_ENTRY && !vichy_source) continue;
    if (source_usable(nation, table_sources[i])) set.sources[set.count++] = table_sources[i];
  }
  // Each extra source joins while its bit of supply_source_flags is set and supply_source_checked
  // does not hold its number (1 or 2).
  if ((supply_source_flags & 1) && supply_source_checked != 1 && source_usable(nation, {24, 9}))
    set.sources[set.count++] = {24, 9};
  if ((supply_source_flags & 2) && supply_source_checked != 2 && source_usable(nation, {23, 26}))
    set.sources[set.count++] = {23, 26};

  const int order = setup_order_of(nation);
  if (order == ORDER_ALLIED_MAJOR) add_usable(nation, allied_overseas, set.overseas, set.overseas_count);
  if (order == ORDER_AXIS_MAJOR) add_usable(nation, axis_overseas, set.axis_overseas, set.axis_overseas_count);
  if (is_french_nation(nation)) {
    add_usable(nation, french_overseas, set.overseas, set.overseas_count);
    // A French nation with the same French nationality adds each hex twice; this leaves the least
    // distance unchanged.
    if (is_french_nation(nationality)) add_usable(nationality, french_overseas, set.overseas, set.overseas_count);
  }
}

supply_estimate estimate_supply_distance(const supply_source_set& set, int x, int y) {
  // Example: a nearest source 12 away gives r = 12. For the USSR at x = 45 the 50 - x bound lowers
  // this to 5, and at x >= 50 the function returns r <= 0 without checking the sea lanes.
  int r = least_distance(100, x, y, set.sources, set.count);
  if (r == 0) return {0, false};
  if (set.nation == NATION_USSR) r = std::min(r, 50 - x);
  if (r <= 0) return {r, false};
  // Only hexes with an overseas owner consult the overseas lists. The Axis list is searched from
  // r, so axis never exceeds r, and the flag is set only when axis is strictly nearer. With r = 10
  // and an Axis overseas source 6 away, the flag holds even if an allied overseas source 4 away
  // makes the distance 4.
  if (!hex_in_grid(x, y) || !is_overseas_owner(hex_owner(hex_at(x, y)))) return {r, false};
  int axis = least_distance(r, x, y, set.axis_overseas, set.axis_overseas_count);
  return {least_distance(std::min(r, axis), x, y, set.overseas, set.overseas_count), axis < r};
}

bool shortened_by_sea_lanes(const supply_source_set& set, int x, int y) {
  return set.axis_overseas_count > 0 && hex_in_grid(x, y) && is_overseas_owner(hex_owner(hex_at(x, y))) &&
         estimate_supply_distance(set, x, y).through_sea_lanes;
}

int supply_estimate_from(const supply_source_set& set, int x, int y) {
  const supply_estimate e = estimate_supply_distance(set, x, y);
  // The flag is only ever set here, never cleared.
  if (e.through_sea_lanes) supply_route_limited = 1;
  return e.distance;
}

int supply_distance_estimate(int nation, int nationality, int x, int y) {
  supply_source_set set;
  collect_supply_sources(nation, nationality, set);
  return supply_estimate_from(set, x, y);
}
