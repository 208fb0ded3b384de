#include "model/map/supply_reach.h"

#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <vector>

#include "model/map/hex_geometry.h"
#include "model/map/path_search.h"
#include "model/map/supply_sources.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_bitset.h"
#include "model/state/hex_map.h"

namespace {

constexpr int HEXES = MAP_COLUMNS * MAP_ROWS;
constexpr int UNKNOWN = -1;

struct hex_at_xy {
  int x, y;
};

int index_of(int x, int y) { return y * MAP_COLUMNS + x; }

// Where each hex's six steps lead and where its bit lies in a hex bitset,
// worked out once; a step off the grid leads to OFF_GRID, a place of the
// search's tables no hex uses.
constexpr int OFF_GRID = HEXES;

struct grid_steps {
  std::array<std::array<std::int16_t, 6>, HEXES> neighbour;
  std::array<std::int16_t, HEXES> mark_byte;
  std::array<std::uint8_t, HEXES> mark_bit;
  grid_steps() {
    for (int y = 0; y < MAP_ROWS; ++y)
      for (int x = 0; x < MAP_COLUMNS; ++x) {
        const int i = index_of(x, y);
        mark_byte[i] = static_cast<std::int16_t>(hex_bit_byte(x, y));
        mark_bit[i] = hex_bit_mask(x);
        for (int d = 1; d <= 6; ++d) {
          int nx = x, ny = y;
          hex_neighbour(nx, ny, d);
          neighbour[i][d - 1] = static_cast<std::int16_t>(hex_in_grid(nx, ny) ? index_of(nx, ny) : OFF_GRID);
        }
      }
  }
  void mark(hex_bitset& marks, int i) const { marks.bytes[mark_byte[i]] |= mark_bit[i]; }
};

const grid_steps& steps_of_grid() {
  static const grid_steps grid;
  return grid;
}

// The hexes a unit's own search has reached, and its open list as find_path
// keeps it: least f first and, among equal f, newest first. Nodes are
// hexes, as a search reaches each hex once. Each search counts as a new
// round, so that nothing is cleared between searches.
class search_hexes {
 public:
  search_hexes() {
    first_.fill(NONE);
    round_of_.fill(0);
  }
  void restart() {
    for (int f = 0; f <= top_f_; ++f) first_[f] = NONE;
    lowest_f_ = 0, top_f_ = -1;
    if (++round_ == 0) round_of_.fill(0), round_ = 1;
  }
  // Reached and put on the open list.
  void reach(int hex, int g, int f) {
    round_of_[hex] = round_;
    g_[hex] = g;
    next_[hex] = first_[f];
    first_[f] = static_cast<std::int16_t>(hex);
    if (f < lowest_f_) lowest_f_ = f;
    if (f > top_f_) top_f_ = f;
  }
  int pop() {
    for (int f = lowest_f_; f <= top_f_; ++f)
      if (first_[f] != NONE) {
        const int hex = first_[f];
        first_[f] = next_[hex];
        lowest_f_ = f;
        return hex;
      }
    return NONE;
  }
  int g(int hex) const { return g_[hex]; }
  // The directions (bit d - 1) whose neighbour is not reached yet. No step
  // of one hex reaches another of its neighbours, so this holds for all of
  // its steps.
  int unreached_around(int hex, const grid_steps& grid) const {
    int unreached = 0;
    for (int d = 0; d < 6; ++d) unreached |= (round_of_[grid.neighbour[hex][d]] != round_) << d;
    return unreached;
  }

 private:
  static constexpr std::int16_t NONE = -1;
  // f = g + h stays below the number of hexes plus the largest estimate.
  std::array<std::int16_t, HEXES + 128> first_;
  std::array<std::int16_t, HEXES> next_;
  std::array<int, HEXES> g_;
  std::array<std::uint16_t, HEXES + 1> round_of_;  // OFF_GRID is never reached
  std::uint16_t round_ = 0;
  int lowest_f_ = 0, top_f_ = -1;
};

search_hexes searched;

// What the floods of one nation and the nationalities that share its
// sources know. A unit's search steps from a hex over a land or crossing
// hexside into a hex its supply may enter; only the unit's own hex may step
// out of the zone of enemy armour. `reaches` holds the hexes such a step
// may enter that lead on to a source; `lanes` the hexes the sea lanes
// shorten, and `near_lanes` the hexes of every stretch of enterable hexes
// that touches one. A unit whose search may come that near is searched for
// on the tables the floods keep: each hex's steps and estimate are worked
// out once for all of the sweep's searches.
struct supply_reach {
  int nation;
  std::vector<int> nationalities;
  supply_source_set sources;
  std::array<std::int8_t, HEXES> enterable, in_armor_zone, steps_out;
  std::array<std::int16_t, HEXES> estimate;
  hex_bitset reaches, lanes, near_lanes;

  static constexpr int BY_SEA_LANES = 0x400;  // beside the distance of `estimate`

  int index(int x, int y) const { return index_of(x, y); }

  bool may_enter(int x, int y) {
    if (!hex_in_grid(x, y)) return false;
    std::int8_t& known = enterable[index(x, y)];
    if (known == UNKNOWN) known = path_hex_enterable(x, y, nation, nation, PATH_SUPPLY) ? 1 : 0;
    return known != 0;
  }

  bool armor_zone_at(int i) {
    std::int8_t& known = in_armor_zone[i];
    if (known == UNKNOWN) known = path_enemy_armor_zoc(nation, i % MAP_COLUMNS, i / MAP_COLUMNS) ? 1 : 0;
    return known != 0;
  }
  bool armor_zone(int x, int y) { return armor_zone_at(index(x, y)); }

  bool is_source(int x, int y) const { return estimate_supply_distance(sources, x, y).distance == 0; }

  // The directions (bit d - 1) of the steps a search may take out of the
  // hex, the hexes already reached aside.
  int steps_from(int i) {
    std::int8_t& known = steps_out[i];
    if (known == UNKNOWN) {
      const int x = i % MAP_COLUMNS, y = i / MAP_COLUMNS;
      int steps = 0;
      for (int d = 1; d <= 6; ++d) {
        const int to = steps_of_grid().neighbour[i][d - 1];
        if (to != OFF_GRID && hexside_passable(x, y, d, true) && may_enter(to % MAP_COLUMNS, to / MAP_COLUMNS))
          steps |= 1 << (d - 1);
      }
      known = static_cast<std::int8_t>(steps);
    }
    return known;
  }

  // The hex's estimate toward the sources, with BY_SEA_LANES when the sea
  // lanes shortened it.
  int estimate_of(int i) {
    std::int16_t& known = estimate[i];
    if (known == UNKNOWN) {
      const supply_estimate e = estimate_supply_distance(sources, i % MAP_COLUMNS, i / MAP_COLUMNS);
      known = static_cast<std::int16_t>(e.distance | (e.through_sea_lanes ? BY_SEA_LANES : 0));
    }
    return known;
  }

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
    steps_out.fill(UNKNOWN);
    estimate.fill(UNKNOWN);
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

  int reached_from(int x, int y) { return is_source(x, y) || first_step_reaches(x, y) ? 1 : 0; }

  bool flanked(int i, int d) const { return path_enemy_armor_flanks(nation, i % MAP_COLUMNS, i / MAP_COLUMNS, d); }

  // The unit's own search, step for step as find_path makes it from a clear
  // scratch map: the same hexes estimated and marked in the same order, so
  // that it marks the route limited where that search does and leaves the
  // scratch map as that search leaves it (a second test of the same stack
  // reads it).
  bool search_from(int x, int y, bool& limited) {
    const grid_steps& grid = steps_of_grid();
    hex_bitset& marks = *path_marks;
    const int start = index(x, y);
    const int h0 = estimate_of(start);
    limited = (h0 & BY_SEA_LANES) != 0;
    if ((h0 & ~BY_SEA_LANES) == 0) return true;
    searched.restart();
    searched.reach(start, 0, 0);
    grid.mark(marks, start);
    for (int p; (p = searched.pop()) >= 0;) {
      int left = steps_from(p) & searched.unreached_around(p, grid);
      // Out of an armour zone only the start steps on.
      const bool leaves_zone = left && armor_zone_at(p);
      // Directions in order, d - 1 the lowest bit left.
      for (; left; left &= left - 1) {
        const int d = std::countr_zero(static_cast<unsigned>(left)) + 1;
        const int to = grid.neighbour[p][d - 1];
        const int e = estimate_of(to);
        if (e & BY_SEA_LANES) limited = true;
        const int h = e & ~BY_SEA_LANES;
        if (leaves_zone && (p != start || (h == 0 && flanked(p, d)))) continue;
        const int g = searched.g(p) + 1;
        searched.reach(to, g, g + h);
        grid.mark(marks, to);
        if (h == 0) return true;
      }
    }
    return false;
  }

  int answer(int nationality, int x, int y) {
    if (!path_hex_on_map(x, y)) return 0;
    if (!hex_bit_set(lanes, x, y) && !first_step_near_lanes(x, y)) return reached_from(x, y);
    if (!path_marks) return UNKNOWN;
    if (swept_sourceless(nation, nationality, x, y)) return 0;
    if (!hex_bitset_empty(*path_marks)) return UNKNOWN;
    bool limited = false;
    const bool found = search_from(x, y, limited);
    if (limited) supply_route_limited = 1;
    if (!found) remember_swept_sourceless(nation, nationality, *path_marks);
    return found ? 1 : 0;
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

// The hexes of a sweep's searches that found no source, by nation and
// nationality.
struct sourceless_hexes {
  int nation, nationality;
  hex_bitset hexes;
};
std::vector<sourceless_hexes> sourceless;

sourceless_hexes* sourceless_of(int n, int nationality) {
  for (sourceless_hexes& s : sourceless)
    if (s.nation == n && s.nationality == nationality) return &s;
  return nullptr;
}

}  // namespace

int swept_supply_answer(int n, int nationality, int x, int y) {
  return reach_of(n, nationality).answer(nationality, x, y);
}

void forget_supply_reach() {
  floods.clear();
  sourceless.clear();
}

bool swept_sourceless(int n, int nationality, int x, int y) {
  const sourceless_hexes* s = sourceless_of(n, nationality);
  return s && hex_bit_set(s->hexes, x, y) && !path_enemy_armor_zoc(n, x, y);
}

void remember_swept_sourceless(int n, int nationality, const hex_bitset& reached) {
  sourceless_hexes* s = sourceless_of(n, nationality);
  if (!s) s = &sourceless.emplace_back(sourceless_hexes{n, nationality, {}});
  for (int i = 0; i < HEX_BITSET_BYTES; ++i) s->hexes.bytes[i] |= reached.bytes[i];
}
