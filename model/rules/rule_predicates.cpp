/*
 * Rule predicates used throughout play, built on the relations in nation_table and on per-hex unit
 * lists read through any_unit_in_hex. War tests read relations both ways, and friendship adds the
 * Axis-minor and minor-ally cases. The hex tests pair a kind or mission filter with a war test,
 * while enemy_adjacent and the distance searches look outward from one hex. Placement rules for
 * Anglo-French units and minor allies depend on the turn, the scenario and current_mode. Only the
 * distance search calls idle_tick; nothing here writes game state.
 */
#include "model/rules/rule_predicates.h"

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/rules/map_tallies.h"
#include "model/rules/unit_queries.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/hex_units.h"
#include "model/state/idle.h"
#include "model/state/nations.h"
#include "model/state/setup_order.h"
#include "model/state/units.h"

namespace {

bool nation_number_ok(int n) { return n >= 0 && n < NATION_COUNT; }

bool is_hex(int x, int y, int hx, int hy) { return x == hx && y == hy; }

}  // namespace

// Any order outside 1..8, 0 included, gives SIDE_NONE, so two neutrals compare equal in
// nation_side tests.
int side_of_order(int order) {
  switch (order) {
    case 1: case 3: case 5: case 6: return SIDE_ALLIES;
    case 2: case 4: case 7: case 8: return SIDE_AXIS;
    default: return SIDE_NONE;
  }
}

int nation_side(int nation) { return side_of_order(setup_order_of(nation)); }

bool nations_at_war(int a, int b) {
  // A nation is never at war with itself, and numbers outside 1..41 are refused before
  // at_war_both_ways is asked.
  if (a == b || a < 1 || a > 41 || b < 1 || b > 41) return false;
  return at_war_both_ways(a, b);
}

bool is_axis_minor(int nation) {
  return nation == 8 || nation == 10 || nation == 12 || nation == 16 || nation == 40;
}

bool nations_share_enemy(int a, int b) {
  for (int k = 0; k < NATION_COUNT; ++k)
    if (at_war_both_ways(k, a) && at_war_both_ways(k, b)) return true;
  return false;
}

bool nations_friendly(int a, int b, bool include_minor_allies) {
  // The Germany and Italy branches below test only a, so swapping a and b can change the answer.
  if (a == b || relation_nibble(a, b) == REL_ALLIED) return true;
  if (a == NATION_GERMANY && is_axis_minor(b)) return true;
  // Italy counts the Axis minors as friends only while Italy's relation to Germany is REL_ALLIED.
  if (a == NATION_ITALY && relation_nibble(NATION_ITALY, NATION_GERMANY) == REL_ALLIED && is_axis_minor(b))
    return true;
  if (!include_minor_allies) return false;
  int minor_order;
  // A major's minor allies are nations of the matching minor setup order that also share an enemy
  // with it. Any other setup order of a gives false.
  switch (setup_order_of(a)) {
    case ORDER_ALLIED_MAJOR: minor_order = ORDER_ALLIED_MINOR; break;
    case ORDER_AXIS_MAJOR: minor_order = ORDER_AXIS_MINOR; break;
    default: return false;
  }
  return setup_order_of(b) == minor_order && nations_share_enemy(a, b);
}

bool hex_has_enemy_of_kind(int nation, int x, int y, int kind) {
  return any_unit_in_hex(x, y, [&](const stack_rec& u) {
    // This goes through nations_at_war, which drops self-war and numbers outside 1..41, while the
    // other enemy tests call at_war_both_ways directly.
    return u.kind == kind && nations_at_war(nation, u.controller);
  });
}

bool hex_has_enemy_ground(int nation, int x, int y) { return hex_has_enemy_of_kind(nation, x, y, KIND_GROUND); }

bool hex_has_enemy_unit(int nation, int x, int y) {
  return any_unit_in_hex(x, y, [&](const stack_rec& u) { return at_war_both_ways(nation, u.controller); });
}

bool hex_has_enemy_support_air(int nation, int x, int y) {
  return any_unit_in_hex(x, y, [&](const stack_rec& u) {
    return u.kind == KIND_AIR && u.mission == MISSION_GROUND_SUPPORT && at_war_both_ways(nation, u.controller);
  });
}

bool hex_has_enemy_ground_unused(int nation, int x, int y) {
  return any_unit_in_hex(x, y, [&](const stack_rec& u) {
    return u.kind == KIND_GROUND && u.used == 0 && at_war_both_ways(nation, u.controller);
  });
}

bool hex_has_ground_unit(int x, int y) {
  if (!hex_in_grid(x, y)) return false;
  // Hexes the USA owns are answered from the US box, not from the hex's own unit list.
  if (hex_owner(hex_at(x, y)) == NATION_USA) return us_box_has_ground_units();
  return any_unit_in_hex(x, y, [](const stack_rec& u) { return u.kind == KIND_GROUND; });
}

namespace {

// A neighbour across a land hexside (or a crossing) passes the hex test.
bool neighbour_holds(int nation, int x, int y, bool with_crossings, bool (*holds)(int, int, int)) {
  if (!hex_in_grid(x, y)) return false;
  for (int d = 1; d <= 6; ++d) {
    // A hexside that cannot be passed is skipped, so an enemy across it does not count.
    if (!hexside_passable(x, y, d, with_crossings)) continue;
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    // The neighbour must also pass path_hex_on_map, or it never counts.
    if (path_hex_on_map(nx, ny) && holds(nation, nx, ny)) return true;
  }
  return false;
}

}  // namespace

bool enemy_adjacent(int nation, int x, int y, bool with_crossings) {
  return neighbour_holds(nation, x, y, with_crossings, hex_has_enemy_unit);
}

namespace {

// The nearest hex within 12 whose controller is at war both ways with the
// nation; the search box is 25 x 25 around the hex. Its rows are read
// nearest first: a hex is at least as far as its row, so the search stops
// at the first row no nearer than the nearest enemy found.
int distance_to_enemy(int nation, int x, int y, bool occupied_only) {
  // 100 means nothing within 12, and as the starting bound it lets every in-range hex be tested.
  int best = 100;
  auto read_row = [&](int j) {
    for (int i = x - 12; i <= x + 12; ++i) {
      if (!hex_on_map(i, j)) continue;
      // Called for each hex examined so that idle processing keeps running during the search.
      idle_tick();
      int d = hex_distance(i, j, x, y);
      // A hex no nearer than the best found so far is skipped, so a later hex at equal distance
      // never replaces the first.
      if (d > 12 || d >= best) continue;
      if (!at_war_both_ways(hex_controller(hex_at(i, j)), nation)) continue;
      if (occupied_only && !hex_at(i, j).units) continue;
      best = d;
    }
  };
  // Rows y-r and y+r are read together for each r. Example: an enemy at distance 3 found in row
  // y+1 sets best to 3, so rows at r=2 are still read. The loop then stops before r=3, because 3 <
  // 3 fails.
  for (int rows = 0; rows <= 12 && rows < best; ++rows) {
    read_row(y - rows);
    if (rows) read_row(y + rows);
  }
  return best;
}

}  // namespace

int distance_to_enemy_hex(int nation, int x, int y) { return distance_to_enemy(nation, x, y, false); }
int distance_to_enemy_occupied_hex(int nation, int x, int y) { return distance_to_enemy(nation, x, y, true); }

bool nation_offensive_on_front(int nation, int front_mask) {
  // A nation number outside the table is never on the offensive.
  if (!nation_number_ok(nation)) return false;
  const nation_rec& n = nation_table[nation];
  // The mask may name several fronts; an offensive option on any one of them is enough.
  return ((front_mask & FRONT_WEST) && n.option_west == OPTION_OFFENSIVE) ||
         ((front_mask & FRONT_EAST) && n.option_east == OPTION_OFFENSIVE) ||
         ((front_mask & FRONT_MED) && n.option_med == OPTION_OFFENSIVE);
}

bool anglo_french_cooperation_ok(int x, int y, int nation) {
  if (nation != NATION_FRANCE && nation != NATION_BRITAIN) return true;
  // The restrictions end once either nation is conquered, or from turn 12 on. Nations other than
  // France and Britain pass at once.
  if (nation_conquered(NATION_FRANCE) || nation_conquered(NATION_BRITAIN) || turn_number >= 12) return true;
  if (!hex_in_grid(x, y)) return false;
  if (nation == NATION_BRITAIN) {
    // British units are kept out of a French-controlled fortress hex, and out of the three listed
    // hexes while France is an Allied major.
    if (hex_controller(hex_at(x, y)) == NATION_FRANCE && hex_landform(hex_at(x, y)) == LAND_FORTRESS) return false;
    if (setup_order_of(NATION_FRANCE) == ORDER_ALLIED_MAJOR &&
        (is_hex(x, y, 13, 14) || is_hex(x, y, 13, 21) || is_hex(x, y, 12, 17)))
      return false;
  } else {
    // French units are kept out of hexes Britain owns and out of hexes of a country Britain
    // occupies.
    int owner = hex_owner(hex_at(x, y));
    if (owner == NATION_BRITAIN) return false;
    if (nation_number_ok(owner) && nation_table[owner].occupied && nation_table[owner].occupier == NATION_BRITAIN)
      return false;
  }
  int other = nation == NATION_FRANCE ? NATION_BRITAIN : NATION_FRANCE;
  // Last, neither nation may enter a hex holding units the other controls.
  return !any_unit_in_hex(x, y, [&](const stack_rec& u) { return u.controller == other; });
}

// Gives the same answer under a second name.
bool cooperation_hex_allowed(int x, int y, int nation) { return anglo_french_cooperation_ok(x, y, nation); }

namespace {

// The ten hexes around which units of nation 10 may stand.
bool within_of_nation10_range(int x, int y, int limit) {
  // The hex passes if it lies within limit of any one of the ten hexes from nation10_range_hex.
  for (int i = 0; i < 10; ++i) {
    int rx, ry;
    nation10_range_hex(i, rx, ry);
    if (hex_distance(x, y, rx, ry) <= limit) return true;
  }
  return false;
}

bool is_bosporus_hex(int x, int y) { return is_hex(x, y, 29, 25) || is_hex(x, y, 28, 25) || is_hex(x, y, 28, 26); }

// n is the unit's nationality, o the hex owner, special the special-area bit and fronts the hex's
// land-front mask.
bool minor_ally_allowed_in_operations(int x, int y, int n, int o, bool special, int fronts) {
  switch (n) {
    case 8: return o == 8 || o == 11 || o == 20 || is_bosporus_hex(x, y);
    case 10: return o == 10 || within_of_nation10_range(x, y, 7);
    case 12: return o == 4 || o == 12 || o == 15 || o == 20 || special;
    case 16: return o == 4 || o == 16 || o == 20 || special;
    case 17: return special || (fronts & FRONT_MED) || o == 4;
    case 19: return (fronts & FRONT_MED) || o == 4;
    default: return true;
  }
}

bool minor_ally_allowed_elsewhere(int x, int y, int n, int o, bool special) {
  // Outside movement, combat and SR, scenarios 2 and 3 open the extra areas. In any other scenario
  // each listed nationality stays in its own country.
  bool later = scenario == 2 || scenario == 3;
  switch (n) {
    case 8: return o == 8 || (later && (o == 11 || o == 20 || is_bosporus_hex(x, y)));
    case 10:
      if (o == 10) return true;
      if (scenario == 2) return is_hex(x, y, 31, 0) || is_hex(x, y, 30, 1);
      if (scenario == 3) return within_of_nation10_range(x, y, 6);
      return false;
    // In the special area a unit of nationality 12 is still kept out when the owner is 16.
    case 12: return o == 12 || (later && (o == 4 || o == 15 || o == 20 || (special && o != 16)));
    case 16: return o == 16 || (later && (o == 4 || o == 20 || special));
    case 17: return o == 17;
    case 19: return o == 19;
    default: return true;
  }
}

}  // namespace

bool minor_ally_hex_allowed(int x, int y, int nationality) {
  switch (nationality) {
    // Nationalities other than these six pass without any look at the hex; for the six, an
    // off-grid hex is refused.
    case 8: case 10: case 12: case 16: case 17: case 19: break;
    default: return true;
  }
  if (!hex_in_grid(x, y)) return false;
  int o = hex_owner(hex_at(x, y));
  bool special = (hex_at(x, y).owner_word & HEX_SPECIAL_AREA) != 0;
  // The first table applies in movement, combat and SR modes; setup and every other mode use the
  // second.
  if (current_mode == MODE_MOVEMENT || current_mode == MODE_COMBAT || current_mode == MODE_SR)
    return minor_ally_allowed_in_operations(x, y, nationality, o, special, hex_land_fronts(hex_at(x, y)));
  return minor_ally_allowed_elsewhere(x, y, nationality, o, special);
}

bool minor_air_mission_allowed(int nationality, int x, int y) {
  // Nationalities up to 6 are never restricted.
  if (nationality <= 6) return true;
  if (!nation_number_ok(nationality) || !hex_in_grid(x, y)) return false;
  for (int major = 1; major <= 6; ++major) {
    int rel = nation_table[nationality].relation[major];
    // The mission is allowed when some major 1..6 has neither REL_DECLARED nor REL_BY_ALLIANCE in
    // the minor's relation to it. It is also allowed when the hex is the minor's own and holds a
    // unit of that major.
    if (!(rel & (REL_DECLARED | REL_BY_ALLIANCE))) return true;
    if (hex_has_unit_of_nationality(x, y, major) && hex_owner(hex_at(x, y)) == nationality) return true;
  }
  return false;
}

// Accepts every hex and nation.
bool extra_hex_rule_ok(int, int, int) { return true; }

// a is the hex controller and b the nation asking, as in the header. While they are not at war
// both ways and a is not conquered, hexes of the Western Allies are off limits to Germany and
// Italy, and the reverse.
bool hex_off_limits(int a, int b, int c) {
  if (!at_war_both_ways(a, b) && !nation_conquered(a)) {
    if (a == c && c > 6 && nation_side(b) != nation_side(a)) return true;
    if (b == NATION_GERMANY || b == NATION_ITALY) {
      if (a == NATION_FRANCE || a == NATION_BRITAIN || a == NATION_USA) return true;
      // A Soviet hex is off limits to Germany or Italy on every turn but turn 2.
      if (a == NATION_USSR && turn_number != 2) return true;
    }
    if ((a == NATION_GERMANY || a == NATION_ITALY) && b >= NATION_FRANCE && b <= NATION_USSR) return true;
  }
  // For the USSR these cases apply even at war.
  if (b == NATION_USSR) {
    if (a == 16 || a == 12 || a == 8) return true;
    // Hexes of nation 10 are off limits to the USSR except on turn 2, and only when the Allied
    // computer mode is high.
    if (a == 10 && turn_number != 2 && allied_computer_mode == COMPUTER_MODE_HIGH) return true;
    if (a == NATION_POLAND && relation_nibble(NATION_USSR, NATION_POLAND) != REL_ALLIED) return true;
  }
  if (!nation_conquered(NATION_FRANCE) && (b == NATION_FRANCE || b == NATION_BRITAIN) && (a == 21 || a == 7) &&
      relation_nibble(NATION_BRITAIN, a) != REL_ALLIED && relation_nibble(NATION_FRANCE, a) != REL_ALLIED) {
    // Example: 25 Axis against 12 Allied ground factors in Germany exceeds 2 x 12 = 24, so the hex
    // is off limits.
    if (side_ground_factors_in_country(NATION_GERMANY, SIDE_AXIS) >
        2 * side_ground_factors_in_country(NATION_GERMANY, SIDE_ALLIES))
      return true;
  }
  // Otherwise only a Soviet-controlled hex during scenario 2 setup is off limits.
  return scenario == 2 && current_mode == MODE_SETUP && a == NATION_USSR;
}
