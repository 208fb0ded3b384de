/*
 * Finds where a unit forced off its hex can go. nearest_air_base scans the square 8 hexes around
 * for a friendly hex with air room, nearest_port scans the whole map for a friendly port with
 * naval room in a shared sea area, and nearest_hex keeps the nearest hex found. rebase_nation and
 * rebase_factors give the nation and factors these searches are called with, as the forced rebase
 * does.
 */
#include "operations/air/rebase_search.h"

#include <limits>

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/sea_gates.h"
#include "model/map/stacking.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/naval/sea_areas.h"

namespace {

constexpr int SEARCH_SQUARE = 8;
// The tracker starts at 10 and takes only strictly nearer hexes, so a hex 9 away still qualifies
// while the square of 8 bounds the scan.
constexpr int FARTHEST_BASE = 9;

// A hex held by an activated minor ally takes only that minor's own units.
bool minor_ally_admits(int holder, int nation) {
  // A holder outside 1 to NATION_COUNT - 1 is not looked up in nation_table and sets no limit.
  if (holder < 1 || holder >= NATION_COUNT) return true;
  int order = nation_table[holder].setup_order;
  if (order != ORDER_ALLIED_MINOR && order != ORDER_AXIS_MINOR) return true;
  return holder == nation;
}

// The nearest of the hexes offered, nearer than `beyond`; of hexes as near,
// the first offered.
struct nearest_hex {
  int best;
  int x = -1, y = -1;
  explicit nearest_hex(int beyond) : best(beyond) {}
  void offer(int cx, int cy, int distance) {
    if (distance >= best) return;
    best = distance;
    x = cx;
    y = cy;
  }
  // Moves (hx, hy) to the nearest hex; false when none was offered.
  bool take(int& hx, int& hy) const {
    if (x < 0) return false;
    hx = x;
    hy = y;
    return true;
  }
};

}  // namespace

bool nearest_air_base(int& x, int& y, int nation, int factors) {
  nearest_hex nearest(FARTHEST_BASE + 1);
  // The scan runs column by column, so of hexes at equal distance the lowest column, then the
  // lowest row, wins.
  for (int cx = x - SEARCH_SQUARE; cx <= x + SEARCH_SQUARE; ++cx)
    for (int cy = y - SEARCH_SQUARE; cy <= y + SEARCH_SQUARE; ++cy) {
      if ((cx == x && cy == y) || !hex_on_map(cx, cy)) continue;
      if (air_capacity_left(cx, cy, nation) < factors || !cooperation_hex_allowed(cx, cy, nation)) continue;
      if (!hex_friendly_to_nation(nation, cx, cy)) continue;
      const hex_rec& h = hex_at(cx, cy);
      // Hexes carrying HEX_MARK_STEP are never chosen.
      if (!minor_ally_admits(hex_controller(h), nation) || (h.marks & HEX_MARK_STEP)) continue;
      nearest.offer(cx, cy, hex_distance(x, y, cx, cy));
    }
  return nearest.take(x, y);
}

bool nearest_port(int& x, int& y, int nation, int factors) {
  // While suez_state is 0 a fleet on the canal hex finds no port, and the caller gets false.
  if (suez_state == 0 && x == SUEZ_X && y == SUEZ_Y) return false;
  // No distance bound: any qualifying port in a shared sea area may be taken, nearest first.
  nearest_hex nearest(std::numeric_limits<int>::max());
  for (int cx = 0; cx < MAP_COLUMNS; ++cx)
    for (int cy = 0; cy < MAP_ROWS; ++cy) {
      const hex_rec& h = hex_at(cx, cy);
      if ((cx == x && cy == y) || !(h.terrain_word & HEX_PORT)) continue;
      if (naval_capacity_left(cx, cy) < factors || !cooperation_hex_allowed(cx, cy, nation)) continue;
      if (!hex_friendly_to_nation(nation, cx, cy) || !minor_ally_admits(hex_controller(h), nation)) continue;
      if (!hexes_share_sea_area(x, y, cx, cy) || (h.marks & HEX_MARK_STEP)) continue;
      nearest.offer(cx, cy, hex_distance(x, y, cx, cy));
    }
  return nearest.take(x, y);
}

int rebase_nation(const stack_rec* u) {
  if (u->kind == KIND_AIR) return u->controller;
  return u->nationality == NATION_ITALY && u->controller == NATION_GERMANY ? static_cast<int>(NATION_GERMANY)
                                                                             : u->nationality;
}

int rebase_factors(const stack_rec* unit) {
  // A unit with no type needs room for 0 factors, so only the other tests limit its base.
  if (!unit->type) return 0;
  return unit->kind == KIND_NAVAL ? unit->type->naval_factors : unit->type->factors;
}
