/*
 * Answers the sea questions fleets ask of the map from each hex's water-front code. Two codes
 * connect through a shared West, East or Med bit, and the Black Sea mark keeps marked and unmarked
 * waters of the same front apart. US Box hexes count as touching every West hex. The strait and
 * Anglo-French tests read hex sides, control and the interceptions in the movement work record.
 */
#include "operations/naval/sea_areas.h"

#include "model/map/hex_geometry.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "operations/naval/interception_records.h"
#include "operations/naval/naval_paths.h"

namespace {

// Cuts a code down to its three sea areas, so the Black Sea mark never counts as a shared area.
constexpr int SEA_BITS = FRONT_WEST | FRONT_EAST | FRONT_MED;
constexpr int MARSEILLES_X = 13, MARSEILLES_Y = 21;

bool black_sea_code(int code) { return (code & FRONT_EAST) && (code & WATER_BLACK_SEA_MARK); }
bool plain_west_code(int code) { return (code & FRONT_WEST) && !(code & WATER_BLACK_SEA_MARK); }

int water_code(int x, int y) { return static_cast<int>(hex_water_fronts(hex_at(x, y))); }

bool hex_holds_enemy_of_kind(int x, int y, int kind, int nation) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == kind && at_war_both_ways(u->controller, nation)) return true;
  return false;
}

bool hex_holds_unit_of(int x, int y, int controller) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->controller == controller) return true;
  return false;
}

// The hex's controller is the nation or its relation toward it is allied.
bool held_by_friend(int x, int y, int nation) {
  int c = hex_controller(hex_at(x, y));
  return c == nation || relation_nibble(nation, c) == REL_ALLIED;
}

// The point of the interception is the hex, and one of its fleets is the
// nation's.
bool interception_point_held_by(const interception_rec* record, int x, int y, int nation) {
  // Checks for a missing record or target and a point index outside the target's points before
  // reading the point.
  if (!record || !record->target || record->point == NO_POINT || record->point >= record->target->point_count) return false;
  const naval_point& p = record->target->points[record->point];
  if (p.x != x || p.y != y) return false;
  for (const stack_rec* u = record->naval_force; u; u = u->next)
    if (u->controller == nation) return true;
  return false;
}

bool interception_point_of(int x, int y, int nation) {
  const movement_work_rec* work = movement_work();
  if (!work) return false;
  for (const interception_rec* r = work->interception_list; r; r = r->next)
    if (interception_point_held_by(r, x, y, nation)) return true;
  // The interception being designed is not in the list, so it is checked on its own; with no work
  // record nothing is held.
  return interception_point_held_by(work->design_interception, x, y, nation);
}

}  // namespace

bool sea_areas_connect(int a, int b) {
  if (a == b) return true;
  int common = a & b & SEA_BITS;
  if (!common) return false;
  // Neither code carries the Black Sea mark, so any shared area joins them.
  if (!(a & WATER_BLACK_SEA_MARK) && !(b & WATER_BLACK_SEA_MARK)) return true;
  if (common & FRONT_MED) return true;
  // The mark splits the East: a marked East hex and an unmarked East hex that share no Med fail
  // here and at the West test below.
  if ((common & FRONT_EAST) && black_sea_code(a) == black_sea_code(b)) return true;
  return (common & FRONT_WEST) && plain_west_code(a) == plain_west_code(b);
}

int count_sea_areas(int code) {
  return ((code & FRONT_WEST) != 0) + ((code & FRONT_EAST) != 0) + ((code & FRONT_MED) != 0);
}

bool hexes_share_sea_area(int x1, int y1, int x2, int y2) {
  int a = water_code(x1, y1), b = water_code(x2, y2);
  // The US Box test comes first and ignores the mark: any hex with the West bit shares the
  // Atlantic with a US Box hex.
  if ((hex_in_us_box(x1, y1) && (b & FRONT_WEST)) || (hex_in_us_box(x2, y2) && (a & FRONT_WEST))) return true;
  return sea_areas_connect(a, b);
}

int common_sea_areas(int x1, int y1, int x2, int y2) {
  int a = water_code(x1, y1), b = water_code(x2, y2);
  if (hex_in_us_box(x1, y1)) return b & FRONT_WEST;
  if (hex_in_us_box(x2, y2)) return a & FRONT_WEST;
  // The whole codes are and-ed, so any other bits both codes carry come through as well.
  return a & b;
}

bool enemy_fleet_in_sea_area(int code, int nation) {
  // Scans the whole map and stops at the first connecting hex that holds an enemy fleet.
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (sea_areas_connect(water_code(x, y), code) && hex_holds_enemy_of_kind(x, y, KIND_NAVAL, nation)) return true;
  return false;
}

bool enemy_air_within_four(int nation, int x, int y) {
  // Walks the 9 by 9 box around the hex, keeping only hexes inside the grid and no more than 4
  // away.
  for (int ax = x - 4; ax <= x + 4; ++ax)
    for (int ay = y - 4; ay <= y + 4; ++ay)
      if (hex_in_grid(ax, ay) && hex_distance(x, y, ax, ay) <= 4 && hex_holds_enemy_of_kind(ax, ay, KIND_AIR, nation))
        return true;
  return false;
}

bool us_box_link(int x1, int y1, int x2, int y2) {
  auto entry = [](int x, int y) { return (x == 4 && (y == 15 || y < 10)) || (x == 0 && y > 5) || (y == 11 && x < 4); };
  // Holds in either direction: one hex in the US Box, the other one of the listed entry hexes.
  return (hex_in_us_box(x1, y1) && entry(x2, y2)) || (hex_in_us_box(x2, y2) && entry(x1, y1));
}

bool strait_open_to_nation(int x, int y, int nation, int direction) {
  if (!hex_in_grid(x, y)) return false;
  const hex_rec& h = hex_at(x, y);
  unsigned crossings = hex_crossing_sides(h);
  if (!crossings) return true;
  if (direction >= 1 && direction <= 6) {
    // The entry side is opposite the step's direction; a side in the second ocean-side set but not
    // in the first lets the fleet through with no control check.
    unsigned entry = 1u << (opposite_direction(direction) - 1);
    if ((hex_ocean_sides_second(h) & entry) && !(hex_ocean_sides(h) & entry)) return true;
  }
  if (!held_by_friend(x, y, nation)) return false;
  for (int d = 1; d <= 6; ++d) {
    if (!(crossings & (1u << (d - 1)))) continue;
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    // Otherwise the nation or an ally must hold the hex and at least one on-map hex across one of
    // its crossing sides.
    if (hex_on_map(nx, ny) && held_by_friend(nx, ny, nation)) return true;
  }
  return false;
}

bool anglo_french_intercept_allowed(int x, int y, int nation) {
  if ((nation != NATION_FRANCE && nation != NATION_BRITAIN) || turn_number >= 12) return true;
  if (!hex_in_grid(x, y)) return false;
  const hex_rec& h = hex_at(x, y);
  if (nation == NATION_BRITAIN && x == MARSEILLES_X && y == MARSEILLES_Y &&
      nation_table[NATION_FRANCE].setup_order == ORDER_ALLIED_MAJOR)
    return false;
  if (nation == NATION_FRANCE && hex_owner(h) == NATION_BRITAIN && hex_controller(h) == NATION_BRITAIN) return false;
  int other = nation == NATION_FRANCE ? NATION_BRITAIN : NATION_FRANCE;
  return !hex_holds_unit_of(x, y, other) && !interception_point_of(x, y, other);
}
