/*
 * Decides whether phasing-side armour may follow the ground attack held in combat_record.
 * armor_may_advance checks one unit's eligibility and, when asked, its position relative to the
 * attack sides. armor_may_advance_into looks for such a unit in a hex and around it, and
 * breakthrough_armor_near runs that check for outlined stacks in a box around a hex.
 * armor_can_reach_hex uses the first marked hex as the target instead of the record's.
 */
#include "operations/combat/breakthrough_armor.h"

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/land_neighbours.h"
#include "model/state/units.h"

namespace {

// The hex lies across one of the attack's sides of the target.
bool on_attack_side(const combat_rec& c, int tx, int ty, int x, int y) {
  int d = hex_direction(tx, ty, x, y);
  // Direction d tests bit d-1 of attack_sides, so d = 3 reads bit 2 (value 4). A hex that is not
  // adjacent gives direction 0 and fails.
  return d && ((c.attack_sides >> (d - 1)) & 1);
}

// The armour stands where it may follow the attack: in the target, across
// an attack side, or next to such a hex over land or a crossing.
bool stands_to_follow(const combat_rec& c, int x, int y, int tx, int ty) {
  if (x == tx && y == ty) return true;
  if (on_attack_side(c, tx, ty, x, y)) return true;
  // The third case accepts a hex one step beyond an attack side.
  return some_neighbour(x, y, true, [&](int nx, int ny) { return on_attack_side(c, tx, ty, nx, ny); });
}

bool is_armor(const stack_rec* u) { return u->kind == KIND_GROUND && u->type && u->type->category == CATEGORY_ARMOR; }

}  // namespace

bool armor_may_advance(int x, int y, int target_x, int target_y, const stack_rec* unit, bool from_attack_side) {
  if (!hex_in_grid(x, y)) return false;
  const combat_rec* c = combat_record();
  // A target of (0, 0) means the combat record's target; without a record the answer is false.
  if (target_x == 0 && target_y == 0) {
    if (!c) return false;
    target_x = c->target_x;
    target_y = c->target_y;
  }
  // With no unit given, the hex's top unit is tested.
  const stack_rec* u = unit ? unit : hex_at(x, y).units;
  if (!u || nation_side(u->controller) != phasing_side) return false;
  if (u->mission != MISSION_NONE && u->mission != MISSION_INVADER) return false;
  if (from_attack_side && !(c && stands_to_follow(*c, x, y, target_x, target_y))) return false;
  return !u->used && is_armor(u) && !u->outline && u->supply != SUPPLY_OUT;
}

bool armor_may_advance_into(int x, int y) {
  const combat_rec* c = combat_record();
  if (!c || !hex_in_grid(c->target_x, c->target_y)) return false;
  for (int d = 0; d <= 6; ++d) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (!hex_on_map(nx, ny)) continue;
    for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
      if (!hex_friendly_to_nation(u->nationality, c->target_x, c->target_y) && armor_may_advance(nx, ny, 0, 0, u, true))
        return true;
  }
  return false;
}

bool breakthrough_armor_near(int x, int y) {
  // The search covers a box of x±2 by y±2 in grid coordinates, skipping off-map hexes, rather than
  // a hex distance.
  for (int nx = x - 2; nx <= x + 2; ++nx)
    for (int ny = y - 2; ny <= y + 2; ++ny) {
      if (!hex_on_map(nx, ny)) continue;
      bool outlined = false;
      for (const stack_rec* u = hex_at(nx, ny).units; u && !outlined; u = u->next) outlined = u->outline != 0;
      if (outlined && armor_may_advance_into(nx, ny)) return true;
    }
  return false;
}

bool armor_can_reach_hex(int x, int y) {
  int tx = 0, ty = 0;
  // With no marked hex, no armour can reach and the answer is false.
  if (!find_first_marked_hex(tx, ty)) return false;
  return some_neighbour(x, y, true, [&](int nx, int ny) {
    for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
      if (armor_may_advance(nx, ny, tx, ty, u, false)) return true;
    return false;
  });
}
