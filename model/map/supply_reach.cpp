#include "model/map/supply_reach.h"

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "model/map/hex_geometry.h"
#include "model/map/path_search.h"
#include "model/map/supply_sources.h"
#include "model/state/codes.h"
#include "model/state/hex_bitset.h"
#include "model/state/hex_map.h"

namespace {

constexpr int HEXES = MAP_COLUMNS * MAP_ROWS;
constexpr int UNKNOWN = -1;

struct hex_at_xy {
  int x, y;
};

// What the floods of one nation and the nationalities that share its
// sources know. A unit's search steps from a hex over a land or crossing
// hexside into a hex its supply may enter; only the unit's own hex may step
// out of the zone of enemy armour. `reaches` holds the hexes such a step may enter that lead on to a
// source; `lanes` the hexes the sea lanes shorten, and `near_lanes` the
// hexes of every stretch of enterable hexes that touches one.
struct supply_reach {
  int nation;
  std::vector<int> nationalities;
  supply_source_set sources;
  std::array<std::int8_t, HEXES> enterable, in_armor_zone;
  hex_bitset reaches, lanes, near_lanes;

  int index(int x, int y) const { return y * MAP_COLUMNS + x; }

  bool may_enter(int x, int y) {
    if (!hex_in_grid(x, y)) return false;
    std::int8_t& known = enterable[index(x, y)];
    if (known == UNKNOWN) known = path_hex_enterable(x, y, nation, nation, PATH_SUPPLY) ? 1 : 0;
    return known != 0;
  }

  bool armor_zone(int x, int y) {
    std::int8_t& known = in_armor_zone[index(x, y)];
    if (known == UNKNOWN) known = path_enemy_armor_zoc(nation, x, y) ? 1 : 0;
    return known != 0;
  }

  bool is_source(int x, int y) const { return estimate_supply_distance(sources, x, y).distance == 0; }

  // From the sources back along every step a search could have taken
  // toward them.
  void flood_from_sources() {
    std::vector<hex_at_xy> queue;
    auto seed = [&](int x, int y) {
      if (hex_bit_set(reaches, x, y) || !may_enter(x, y) || !is_source(x, y)) return;
      mark_hex_bit(reaches, x, y);
      queue.push_back({x, y});
    };
    for (int i = 0; i < sources.count; ++i) seed(sources.sources[i].x, sources.sources[i].y);
    for (int i = 0; i < sources.overseas_count; ++i) seed(sources.overseas[i].x, sources.overseas[i].y);
    for (int i = 0; i < sources.axis_overseas_count; ++i) seed(sources.axis_overseas[i].x, sources.axis_overseas[i].y);
    if (nation == NATION_USSR)
      for (int y = 0; y < MAP_ROWS; ++y) seed(MAP_COLUMNS - 1, y);  // the eastern map edge
    for (std::size_t i = 0; i < queue.size(); ++i) {
      const hex_at_xy to = queue[i];
      for (int d = 1; d <= 6; ++d) {
        int x = to.x, y = to.y;
        hex_neighbour(x, y, d);
        if (hex_bit_set(reaches, x, y) || !may_enter(x, y) || !hexside_passable(x, y, opposite_direction(d), true) ||
            armor_zone(x, y))
          continue;
        mark_hex_bit(reaches, x, y);
        queue.push_back({x, y});
      }
    }
  }

  // Every hex a search may look at lies in a stretch of enterable hexes
  // joined by passable hexsides (either way) next to its start.
  void mark_near_lanes() {
    std::vector<hex_at_xy> queue;
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y)
        if (shortened_by_sea_lanes(sources, x, y)) {
          mark_hex_bit(lanes, x, y);
          if (!may_enter(x, y)) continue;
          mark_hex_bit(near_lanes, x, y);
          queue.push_back({x, y});
        }
    for (std::size_t i = 0; i < queue.size(); ++i) {
      const hex_at_xy from = queue[i];
      for (int d = 1; d <= 6; ++d) {
        int x = from.x, y = from.y;
        hex_neighbour(x, y, d);
        if (hex_bit_set(near_lanes, x, y) || !may_enter(x, y)) continue;
        if (!hexside_passable(from.x, from.y, d, true) && !hexside_passable(x, y, opposite_direction(d), true)) continue;
        mark_hex_bit(near_lanes, x, y);
        queue.push_back({x, y});
      }
    }
  }

  supply_reach(int n, int nationality, const supply_source_set& set) : nation(n), nationalities{nationality}, sources(set) {
    enterable.fill(UNKNOWN);
    in_armor_zone.fill(UNKNOWN);
    clear_hex_bitset(reaches);
    clear_hex_bitset(lanes);
    clear_hex_bitset(near_lanes);
    flood_from_sources();
    if (sources.axis_overseas_count) mark_near_lanes();
  }

  // The first steps of a search from the hex.
  bool first_step_near_lanes(int x, int y) {
    for (int d = 1; d <= 6; ++d) {
      int nx = x, ny = y;
      hex_neighbour(nx, ny, d);
      if (hex_bit_set(near_lanes, nx, ny) && hexside_passable(x, y, d, true) && may_enter(nx, ny)) return true;
    }
    return false;
  }

  bool first_step_reaches(int x, int y) {
    for (int d = 1; d <= 6; ++d) {
      int nx = x, ny = y;
      hex_neighbour(nx, ny, d);
      if (!hex_bit_set(reaches, nx, ny) || !hexside_passable(x, y, d, true) || !may_enter(nx, ny)) continue;
      // Out of an armour zone the start may not step straight into a source
      // flanked by the armour on both sides of the step.
      if (armor_zone(x, y) && is_source(nx, ny) && path_enemy_armor_flanks(nation, x, y, d)) continue;
      return true;
    }
    return false;
  }

  int answer(int x, int y) {
    if (!path_hex_on_map(x, y)) return 0;
    if (hex_bit_set(lanes, x, y) || first_step_near_lanes(x, y)) return UNKNOWN;
    if (is_source(x, y)) return 1;
    return first_step_reaches(x, y) ? 1 : 0;
  }
};

std::deque<supply_reach> floods;

bool serves(const supply_reach& r, int n, int nationality) {
  if (r.nation != n) return false;
  for (int served : r.nationalities)
    if (served == nationality) return true;
  return false;
}

// The units of a major's minor allies mostly trace to the major's own
// sources: they share its flood.
supply_reach& reach_of(int n, int nationality) {
  for (supply_reach& r : floods)
    if (serves(r, n, nationality)) return r;
  supply_source_set set;
  collect_supply_sources(n, nationality, set);
  for (supply_reach& r : floods)
    if (r.nation == n && r.sources == set) {
      r.nationalities.push_back(nationality);
      return r;
    }
  return floods.emplace_back(n, nationality, set);
}

}  // namespace

int swept_supply_answer(int n, int nationality, int x, int y) { return reach_of(n, nationality).answer(x, y); }

void forget_supply_reach() { floods.clear(); }
