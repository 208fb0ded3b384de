/*
 * Answers the yes/no questions the movement and combat rules ask about a hex and its neighbours.
 * These cover whether a hex's controller is friendly to a nation, enemy units or armor next to it,
 * which front options a nation chose, and a few fixed lookups. The neighbour tests pass a per-hex
 * test to some_neighbour along with the caller's crossings choice, and do not depend on one
 * another.
 */
#include "model/map/movement_predicates.h"

#include "model/map/hex_geometry.h"
#include "model/rules/rule_predicates.h"
#include "model/state/hex_map.h"
#include "model/state/land_neighbours.h"
#include "model/state/nations.h"
#include "model/state/setup_order.h"
#include "model/state/units.h"

namespace {

// Only the fronts named in the mask are compared, so an empty mask gives true; a nation out of
// range gives false.
bool fronts_all(int nation, unsigned mask, int option) {
  if (nation < 0 || nation >= NATION_COUNT) return false;
  const nation_rec& n = nation_table[nation];
  if ((mask & FRONT_WEST) && n.option_west != option) return false;
  if ((mask & FRONT_EAST) && n.option_east != option) return false;
  if ((mask & FRONT_MED) && n.option_med != option) return false;
  return true;
}

}  // namespace

bool share_enemy(int a, int b) { return nations_share_enemy(a, b); }

bool has_friendly_neighbour(int nation, int x, int y, int crossings) {
  return some_neighbour(x, y, crossings != 0, [&](int nx, int ny) { return hex_friendly_to_nation(nation, nx, ny); });
}

bool enemy_ground_adjacent(int nation, int x, int y, int crossings) {
  return some_neighbour(x, y, crossings != 0, [&](int nx, int ny) {
    for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
      if (u->kind == KIND_GROUND && nations_at_war(u->controller, nation)) return true;
    return false;
  });
}

bool enemy_marked_ground_adjacent(int nation, int x, int y, int crossings) {
  return some_neighbour(x, y, crossings != 0, [&](int nx, int ny) {
    for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
      if (u->kind == KIND_GROUND && u->outline && u->supply != SUPPLY_OUT && nations_at_war(u->controller, nation))
        return true;
    return false;
  });
}

bool hex_friendly_to_nation(int nation, int x, int y) {
  if (!hex_in_grid(x, y)) return false;
  int c = hex_controller(hex_at(x, y));
  // The nation's own hexes and those of a nation it is allied with are friendly.
  if (c == nation || relation_nibble(nation, c) == REL_ALLIED) return true;
  // While the USSR stands, an Axis minor's hex is friendly to an Axis major unless that minor is
  // at war with the USSR and Germany is not.
  if (setup_order_of(nation) == ORDER_AXIS_MAJOR && is_axis_minor(c) && !nation_conquered(NATION_USSR))
    return !(at_war_both_ways(c, NATION_USSR) && !at_war_both_ways(NATION_GERMANY, NATION_USSR));
  // Vichy hexes are always friendly to Germany, and to Italy only while Germany and Italy are
  // allied.
  if (c == NATION_VICHY) {
    if (nation == NATION_ITALY) return relation_nibble(NATION_GERMANY, NATION_ITALY) == REL_ALLIED;
    if (nation == NATION_GERMANY) return true;
  }
  // A conquered Italy treats German hexes as friendly.
  if (nation == NATION_ITALY && nation_conquered(NATION_ITALY) && c == NATION_GERMANY) return true;
  // An Allied minor's hex is friendly to Britain, or to a major allied with Britain, only when the
  // two share an enemy.
  if (setup_order_of(nation) == ORDER_ALLIED_MAJOR && setup_order_of(c) == ORDER_ALLIED_MINOR)
    return (nation == NATION_BRITAIN || relation_nibble(NATION_BRITAIN, nation) == REL_ALLIED) && share_enemy(nation, c);
  if (setup_order_of(nation) == ORDER_AXIS_MAJOR && setup_order_of(c) == ORDER_AXIS_MINOR) return share_enemy(nation, c);
  return false;
}

bool fronts_all_pass(int nation, unsigned front_mask) { return fronts_all(nation, front_mask, OPTION_PASS); }
bool fronts_all_attrition(int nation, unsigned front_mask) { return fronts_all(nation, front_mask, OPTION_ATTRITION); }

bool hex_has_crossing(int x, int y, int direction) {
  if (!hex_in_grid(x, y) || direction < 1 || direction > 6) return false;
  return (hex_crossing_sides(hex_at(x, y)) >> (direction - 1)) & 1;
}

bool enemy_unit_adjacent(int nation, int x, int y, bool with_crossings) {
  return some_neighbour(x, y, with_crossings, [&](int nx, int ny) { return hex_has_enemy_unit(nation, nx, ny); });
}

bool enemy_adjacent_on_pass_front(int nation, int x, int y, bool with_crossings) {
  return some_neighbour(x, y, with_crossings, [&](int nx, int ny) {
    return fronts_all_pass(nation, hex_land_fronts(hex_at(nx, ny))) && hex_has_enemy_unit(nation, nx, ny);
  });
}

bool enemy_adjacent_on_pass_front_land(int nation, int x, int y) {
  return enemy_adjacent_on_pass_front(nation, x, y, false);
}

bool entering_takes_control(int x, int y, int nation) {
  if (!hex_in_grid(x, y)) return false;
  int held_by = hex_snapshot_controller(hex_at(x, y));
  if (nation_side(held_by) == nation_side(nation)) return false;
  if (nation == NATION_GERMANY && is_axis_minor(held_by)) return false;
  if (relation_nibble(nation, held_by) == REL_ALLIED) return false;
  return minor_ally_hex_allowed(x, y, nation);
}

bool enemy_armor_across(int nation, int x, int y, int direction) {
  if (!hex_in_grid(x, y) || direction < 1 || direction > 6) return false;
  const hex_rec& h = hex_at(x, y);
  // Only across a land hexside, and never out of a fortress hex; the enemy armor must be at war
  // both ways with the nation.
  if (!((hex_land_sides(h) >> (direction - 1)) & 1) || hex_landform(h) == LAND_FORTRESS) return false;
  int nx = x, ny = y;
  hex_neighbour(nx, ny, direction);
  if (!hex_on_map(nx, ny)) return false;
  for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
    if (u->kind == KIND_GROUND && u->type && u->type->category == CATEGORY_ARMOR && at_war_both_ways(u->controller, nation))
      return true;
  return false;
}

bool enemy_armor_zoc(int x, int y) {
  if (!hex_in_grid(x, y)) return false;
  // The hex's own controller is the nation that the armor must be hostile to.
  const int holder = hex_controller(hex_at(x, y));
  for (int d = 1; d <= 6; ++d)
    if (enemy_armor_across(holder, x, y, d)) return true;
  return false;
}

bool hex_has_friendly_unit(int nation, int x, int y) {
  if (!hex_in_grid(x, y)) return false;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->nationality == nation || relation_nibble(nation, u->controller) == REL_ALLIED) return true;
  return false;
}

bool adjacent_to_committed_attacker(int nation, int x, int y, bool with_crossings) {
  return some_neighbour(x, y, with_crossings, [&](int nx, int ny) {
    for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
      if (u->kind == KIND_GROUND && u->outline && at_war_both_ways(u->controller, nation)) return true;
    return false;
  });
}

bool group_min_moves(int x, int y, int group, int& least) {
  // `least` stays 6 when no ground unit of that mission is in the hex.
  least = 6;
  if (!hex_in_grid(x, y)) return false;
  bool found = false;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    if (u->kind != KIND_GROUND || u->mission != group) continue;
    found = true;
    if (u->movement_used < least) least = u->movement_used;
  }
  return found;
}

bool us_box_has_ground_units() {
  // Scans the 5 x 5 corner of the grid, only in hexes owned by the USA.
  for (int x = 0; x <= 4; ++x)
    for (int y = 0; y <= 4; ++y) {
      if (hex_owner(hex_at(x, y)) != NATION_USA) continue;
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->kind == KIND_GROUND) return true;
    }
  return false;
}

void nation10_range_hex(int index, int& x, int& y) {
  static const int xs[10] = {30, 29, 29, 28, 27, 26, 25, 25, 25, 25};
  static const int ys[10] = {0, 1, 2, 3, 3, 3, 3, 2, 1, 0};
  // Only indices 0..9 have a hex; any other gives (-1, -1).
  if (index < 0 || index > 9) {
    x = y = -1;
    return;
  }
  x = xs[index];
  y = ys[index];
}
