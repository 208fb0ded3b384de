/*
 * Decides whether a nation may place a newly built counter in a hex, and ranks candidate hexes by
 * where they lie against the enemy. build_hex_acceptable chains tests of ownership, control,
 * armour zones, supply and stacking with the search-code rules in ground_rules_ok and the
 * per-class rules in class_rules_ok. The four front predicates share one signature so the
 * placement search can pass them in turn as filters, from hexes touching the enemy out to hexes
 * only exposed to landings. nearest_build_hex then pulls an air placement toward the enemy within
 * a fixed radius.
 */
#include "ai_operations/economy/build_hexes.h"

#include "model/rules/landing_exposure.h"
#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_operations/redeployment/sr_hexes.h"
#include "ai_planner/objectives/objectives.h"
#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/stacking.h"
#include "model/map/supply_rules.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/land_neighbours.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/rules/naval_mission_predicates.h"
#include "strategy/production/construction.h"
#include "strategy/supply/enemy_supply_path.h"

namespace {

constexpr int PARIS_X = 13, PARIS_Y = 14;
constexpr int SOUTHERN_ENGLAND_X = 13, SOUTHERN_ENGLAND_Y = 12;
// A port already holding this many naval factors or more takes no new fleet.
constexpr int CROWDED_PORT_FACTORS = 36;
// Any one of these flags lets a hex take air and airborne builds even without an air base.
constexpr std::uint32_t AIR_SITE_FLAGS = HEX_CAPITAL | HEX_OBJECTIVE | HEX_PORT | HEX_CITY | HEX_DUAL_CITY | HEX_DUAL_PORT;

// True when the controller of the hex is off limits to the nation for this objective; the front
// predicates treat such a neighbour like an enemy.
bool off_limits(int x, int y, int nation, int objective) {
  return hex_off_limits(hex_controller(hex_at(x, y)), nation, objective);
}

// Airborne is built only where no land neighbour is hostile, any enemy
// counting (the test is left in that mode, as the movers expect).
bool rule_code_6_ok(int x, int y, int nation, int objective) {
  // Set before the neighbour scan so that each ai_line_hex_test call counts any enemy.
  line_test_any_enemy = 1;
  return !some_neighbour(x, y, true, [&](int nx, int ny) { return ai_line_hex_test(nation, nx, ny, objective); });
}

bool on_hex(int x, int y, int hx, int hy) { return x == hx && y == hy; }

// Rules 9 to 12: which hexes may already hold ground units.
bool ground_rules_ok(int x, int y, int nation, int code) {
  // Counted once and read by every rule below.
  int ground = ground_unit_count(x, y);
  // Quiet-empty search: a hex that neither touches an enemy nor is exposed to landings must hold
  // no ground unit, while a front or exposed hex may.
  if (code == BUILD_SEARCH_QUIET_EMPTY && !enemy_adjacent(nation, x, y, false) &&
      !hex_exposed_to_landing(x, y, phasing_side) && ground > 0)
    return false;
  // Before turn 20, Soviet front and quiet-empty builds go only to hexes without ground units.
  if ((code == BUILD_SEARCH_FRONT || code == BUILD_SEARCH_QUIET_EMPTY) && nation == NATION_USSR && turn_number < 20 &&
      ground > 0)
    return false;
  // For the Allies this hex refuses every search code once it holds one ground unit.
  if (phasing_side == SIDE_ALLIES && on_hex(x, y, SOUTHERN_ENGLAND_X, SOUTHERN_ENGLAND_Y) && ground >= 1) return false;
  // Both empty searches want a hex with no ground unit at all.
  if ((code == BUILD_SEARCH_EMPTY_EITHER || code == BUILD_SEARCH_EMPTY) && ground > 0) return false;
  return true;
}

// Rules 13 to 17: what each class needs of its hex.
bool class_rules_ok(int x, int y, int nation, int build_class) {
  const hex_rec& h = hex_at(x, y);
  if ((build_class == BUILD_CLASS_AIR || build_class == BUILD_CLASS_AIRBORNE) && !(h.terrain_word & AIR_SITE_FLAGS) &&
      !hex_has_air_base(x, y, nation))
    return false;
  // A fleet needs a port, naval room of at least 9 and fewer than 36 naval factors already there.
  if (build_class == BUILD_CLASS_FLEET &&
      (!(h.terrain_word & HEX_PORT) || naval_capacity_left(x, y) < 9 || hex_naval_factors(x, y) >= CROWDED_PORT_FACTORS))
    return false;
  // The remaining rules bind only Allied replacements; everything else has passed.
  if (phasing_side != SIDE_ALLIES || build_class != BUILD_CLASS_REPLACEMENT) return true;
  if (turn_number > 11 && hex_has_fleet(x, y)) return false;
  if (nation == NATION_BRITAIN && turn_number < 12 && !british_replacement_hex(x, y)) return false;
  // A distance below 2 bars Paris itself and the six hexes around it.
  if (nation == NATION_FRANCE && hex_distance(x, y, PARIS_X, PARIS_Y) < 2) return false;
  return true;
}

bool next_to_enemy(int x, int y, int nation) { return enemy_adjacent(nation, x, y, false); }

}  // namespace

bool build_hex_acceptable(int x, int y, int nation, int objective, int side, int code, int build_class) {
  // Checked first so that hex_at below only reads hexes inside the grid.
  if (!hex_in_grid(x, y)) return false;
  const hex_rec& h = hex_at(x, y);
  // Only the nation's own hexes. (The Free French are not let into British
  // hexes either: that refusal could never be reached behind this test.)
  if (hex_owner(h) != nation || is_gibraltar_or_malta(x, y)) return false;
  int controller = hex_controller(h);
  // A hex held by a nation other than its owner fails, as does one whose controller belongs to the
  // other setup side.
  if (controller != hex_owner(h) || nation_table[controller].setup_order != side) return false;
  if (enemy_armor_zoc(x, y) && hex_landform(h) != LAND_FORTRESS) return false;
  if (at_war_both_ways(hex_snapshot_controller(h), nation)) return false;
  if (adjacent_to_enemy_supply_path(nation, x, y) || !hex_in_supply(x, y, nation, nation)) return false;
  // Classes 1 to 3 (infantry, armour, replacement) are the ground classes; only they are held to
  // stacking.
  bool ground_class = build_class >= BUILD_CLASS_INFANTRY && build_class <= BUILD_CLASS_REPLACEMENT;
  if (ground_class && stacking_state(nation, x, y) != 0) return false;
  if (!ground_rules_ok(x, y, nation, code) || !class_rules_ok(x, y, nation, build_class)) return false;
  // Only the rear search applies the airborne neighbour rule.
  if (code == BUILD_SEARCH_REAR && !rule_code_6_ok(x, y, nation, objective)) return false;
  if ((nation == NATION_FRANCE || nation == NATION_BRITAIN) && !anglo_french_cooperation_ok(x, y, nation)) return false;
  return extra_hex_rule_ok(x, y, nation);
}

// On the front: touching an enemy, Axis and exposed to landings, or with any off-limits neighbour.
bool build_hex_on_front(int x, int y, int nation, int objective) {
  if (next_to_enemy(x, y, nation)) return true;
  if (phasing_side == SIDE_AXIS && hex_exposed_to_landing(x, y, SIDE_AXIS)) return true;
  return some_neighbour(x, y, true, [&](int nx, int ny) { return off_limits(nx, ny, nation, objective); });
}

// Like build_hex_on_front, but a neighbour counts only when it has no ground units, and a
// neighbour touching the enemy counts only while this hex is empty too.
bool build_hex_near_front(int x, int y, int nation, int objective) {
  if (next_to_enemy(x, y, nation)) return true;
  if (phasing_side == SIDE_AXIS && hex_exposed_to_landing(x, y, SIDE_AXIS)) return true;
  bool empty = ground_unit_count(x, y) == 0;
  return some_neighbour(x, y, true, [&](int nx, int ny) {
    if (ground_unit_count(nx, ny) != 0) return false;
    return off_limits(nx, ny, nation, objective) || (empty && next_to_enemy(nx, ny, nation));
  });
}

// Looks only at the neighbours: one off limits or touching an enemy is enough, whatever this hex
// is.
bool build_hex_behind_front(int x, int y, int nation, int objective) {
  return some_neighbour(x, y, true, [&](int nx, int ny) {
    return off_limits(nx, ny, nation, objective) || next_to_enemy(nx, ny, nation);
  });
}

// The unused parameters keep the signature scan_list expects of a filter.
bool build_hex_exposed(int x, int y, int, int) { return hex_exposed_to_landing(x, y, phasing_side); }

void nearest_build_hex(int& x, int& y, int nation, int objective, int side, int code, int build_class) {
  int kx = -1, ky = -1;
  objective_key_hex(objective, kx, ky);
  // With best starting at 100, the first hex at distance 5 to 99 is taken; the strict < keeps the
  // earlier hex on ties. Example: distances 3, 7, 5 in scan order give 3 rejected, 7 taken, then 5
  // taking its place.
  int best = 100, bx = x, by = y;
  // A square window of ±8, trimmed by hex_distance to a true radius of 8.
  for (int i = x - 8; i <= x + 8; i++)
    for (int j = y - 8; j <= y + 8; j++) {
      if (!hex_on_map(i, j) || hex_distance(i, j, x, y) > 8) continue;
      // When the key hex is left with kx negative, every candidate is skipped and (x, y) stays
      // unchanged.
      if (kx < 0 || hex_distance(i, j, kx, ky) > 12) continue;
      if (!build_hex_acceptable(i, j, nation, objective, side, code, build_class) || air_capacity_left(i, j, nation) <= 0)
        continue;
      int d = distance_to_enemy_hex(nation, i, j);
      if (d > 4 && d < best) best = d, bx = i, by = j;
    }
  x = bx, y = by;
}
