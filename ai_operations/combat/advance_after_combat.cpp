/*
 * Moves the computer's units into the hex its attack emptied, one queued click per call.
 * ai_advance_after_combat reads the target from the combat record and caps the units it wants
 * there with advance_unit_limit. It then tries the six neighbours under modes 10, 2 and 0, and
 * mode 1 for a capital, each through pick_advancing_unit. That picker lists a hex's candidates,
 * tops each in turn and lets unit_fits_advance_hex judge the top unit, so the chosen unit is left
 * on top for the queued hex click. ai_advance_exploiters_after_combat does the same for units
 * holding exploit orders toward the target, freeing each one's orders as it is taken; either entry
 * queues the Done key when it clicks nothing.
 */
#include "ai_operations/combat/advance_after_combat.h"

#include <algorithm>
#include <vector>

#include "ai_operations/combat/front_tests.h"
#include "ai_operations/turn/replay.h"
#include "ai_planner/objectives/objectives.h"
#include "model/map/hex_geometry.h"
#include "model/map/stacking.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "strategy/conquest/conquest.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/input_queue.h"

namespace {

// Modes of pick_advancing_unit, tried by ai_advance_after_combat as 10, 2, 0 and then 1 for a
// capital; the first mode that yields a unit ends the call.
constexpr int MODE_FROM_OVERSTACKED = 10, MODE_AWAY_FROM_ENEMY = 2, MODE_KEEP_LAST = 0, MODE_CAPITAL = 1;
// Room advance_unit_limit leaves for units waiting to exploit into the hex, wider when a river
// hexside faces an enemy.
constexpr int PLAIN_MARGIN = 2, RIVER_MARGIN = 5;

// Only u->orders itself is read: a unit whose first order is not an exploit toward (x, y) does not
// count.
bool has_exploit_order_toward(const stack_rec* u, int x, int y) {
  const ai_order_rec* o = u->orders;
  return o && o->kind == AI_ORDER_EXPLOIT && o->points[0].x == x && o->points[0].y == y;
}

int goal_for_phasing_side(const stack_rec* u) { return phasing_side == SIDE_AXIS ? u->axis_goal : u->allied_goal; }

// The hex is the key hex of the goal of its top unit and may keep all it
// holds up to the stacking limit.
bool key_hex_keeps_unit(int x, int y, const stack_rec* top, int limit) {
  const int g = goal_for_phasing_side(top);
  int kx = -1, ky = -1;
  objective_key_hex(g, kx, ky);
  if (kx != x || ky != y) return false;
  // limit is the count of ground units already in the attacked hex, so with an empty target (limit
  // 0) the key hex of a minor or conquered nation's goal gives up its units, while a live major's
  // key hex still holds them.
  if ((g > LAST_MAJOR || nation_conquered(g)) && limit <= 0) return false;
  // A key hex in stacking state 2, the state mode 10 asks for, holds nothing back, so its surplus
  // may still advance.
  return stacking_state(top->controller, x, y) != 2;
}

// Topping a unit turns the stack round, so the units to try are listed
// first: walking the turning stack would come back to its first units and
// go round for ever when none fits.
stack_rec* first_fitting_unit(int x, int y, progress_guard* guard) {
  std::vector<stack_rec*> candidates;
  // Only outlined, supplied ground units not yet tried under the guard are candidates; with no
  // guard every such unit is one.
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND && u->outline && u->supply != SUPPLY_OUT && !(guard && guard->tried(u)))
      candidates.push_back(u);
  for (stack_rec* u : candidates) {
    bring_unit_to_top(u, x, y);
    // When none fits, the last candidate is left on top and null comes back.
    if (unit_fits_advance_hex(x, y)) return u;
  }
  return nullptr;
}

bool advance_from_neighbour(int tx, int ty, int mode, int limit, progress_guard* guard) {
  // Directions go 1 to 6 and the first neighbour yielding a unit wins, so one call queues at most
  // one click.
  for (int d = 1; d <= 6; ++d) {
    int nx = tx, ny = ty;
    hex_neighbour(nx, ny, d);
    if (!hex_on_map(nx, ny) || !pick_advancing_unit(nx, ny, mode, limit, guard)) continue;
    // The click lands on the neighbour, whose top unit pick_advancing_unit left as the chosen one.
    queue_hex_click(nx, ny);
    return true;
  }
  return false;
}

bool river_side_toward_enemy(int nation, int x, int y) {
  const hex_rec& h = hex_at(x, y);
  for (int d = 1; d <= 6; ++d) {
    // Bit d-1 of the side masks stands for direction d; a side counts only when it is both a land
    // and a river side and the hex beyond holds ground units hostile to the nation.
    const unsigned side = 1u << (d - 1);
    if (!(hex_land_sides(h) & side) || !(hex_river_sides(h) & side)) continue;
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (hex_on_map(nx, ny) && hex_has_enemy_ground(nation, nx, ny)) return true;
  }
  return false;
}

// The destination of an advance: the first marked hex in attrition, else
// the attacked hex.
bool advance_destination(int& x, int& y) {
  if (current_sub_mode == SUB_COMBAT_ATTRITION || current_sub_mode == SUB_COMBAT_ATTRITION_LATE)
    return find_first_marked_hex(x, y);
  const combat_rec* c = combat_record();
  // With no combat record or a target off the map there is no destination, and
  // unit_fits_advance_hex refuses every unit.
  if (!c || !hex_on_map(c->target_x, c->target_y)) return false;
  x = c->target_x;
  y = c->target_y;
  return true;
}

bool minor_may_enter(int nationality, int x, int y) {
  // Majors and values outside the nation table pass at once; a minor ally follows its own hex
  // rule, and any other minor may only enter hexes it owns.
  if (nationality <= LAST_MAJOR || nationality >= NATION_COUNT) return true;
  if (nation_table[nationality].status == STATUS_MINOR_ALLY) return minor_ally_hex_allowed(x, y, nationality);
  return hex_owner(hex_at(x, y)) == nationality;
}

// Walks the map for an exploiter toward the hex; those that may not go
// lose their orders on the way.
stack_rec* find_exploiter(int tx, int ty, int& ex, int& ey) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        // The map is walked column by column, so the exploiter taken is the first fitting one in
        // the lowest column, then the lowest row.
        if (!has_exploit_order_toward(u, tx, ty)) continue;
        // A unit may leave its hex when no enemy major is adjacent, or when another ground unit
        // stays behind.
        const bool may_leave = !enemy_major_unit_adjacent(x, y) || count_ground_units(x, y) > 1;
        if (may_leave && anglo_french_cooperation_ok(tx, ty, u->controller)) {
          ex = x;
          ey = y;
          return u;
        }
        // Once freed, the unit is no longer seen by later scans or by count_exploiters_near.
        free_unit_orders(u);
      }
  return nullptr;
}

}  // namespace

stack_rec* pick_advancing_unit(int x, int y, int mode, int limit, progress_guard* guard) {
  stack_rec* top = hex_at(x, y).units;
  if (!top) return nullptr;
  // Mode 10 asks only that the hex be in stacking state 2; the key-hex and enemy-adjacency tests
  // below are skipped.
  if (mode == MODE_FROM_OVERSTACKED) {
    if (stacking_state(top->controller, x, y) != 2) return nullptr;
    return first_fitting_unit(x, y, guard);
  }
  // Mode 2 leaves every hex beside an enemy major unit alone.
  if (mode == MODE_AWAY_FROM_ENEMY && enemy_major_unit_adjacent(x, y)) return nullptr;
  if (key_hex_keeps_unit(x, y, top, limit)) return nullptr;
  const int n = count_ground_units(x, y);
  // Mode 0 keeps a lone unit in place beside an enemy major; mode 1 also reaches here and may take
  // that last unit.
  if (n == 0 || (n == 1 && mode == MODE_KEEP_LAST && enemy_major_unit_adjacent(x, y))) return nullptr;
  return first_fitting_unit(x, y, guard);
}

bool unit_fits_advance_hex(int x, int y) {
  const stack_rec* u = hex_at(x, y).units;
  int dx = 0, dy = 0;
  // Only a top unit whose outline is exactly 1 may advance, although first_fitting_unit lists any
  // non-zero outline.
  if (!u || u->outline != 1 || !advance_destination(dx, dy)) return false;
  const bool at_destination = x == dx && y == dy;
  const int category = unit_category(u);
  // An airborne unit past 3 movement points goes only when the hex it stands in is itself the
  // destination.
  if (category == CATEGORY_AIRBORNE && u->movement_used > 3 && !at_destination) return false;
  // In a plain attack, infantry waits until attack_hex_occupied is set.
  if (current_sub_mode == SUB_COMBAT_ATTACK && category == CATEGORY_INFANTRY && !attack_hex_occupied) return false;
  if (u->supply == SUPPLY_OUT || !minor_may_enter(u->nationality, dx, dy)) return false;
  // In an exploit attack the unit's recorded origin must lie within two hexes of the destination;
  // an origin three hexes away fails.
  if (current_sub_mode == SUB_COMBAT_EXPLOIT_ATTACK && hex_distance(u->origin_x, u->origin_y, dx, dy) > 2) return false;
  if ((u->controller == NATION_FRANCE || u->controller == NATION_BRITAIN) &&
      !anglo_french_cooperation_ok(dx, dy, u->controller))
    return false;
  return extra_hex_rule_ok(dx, dy, u->controller);
}

int count_exploiters_near(int x, int y) {
  int n = 0;
  for (int hx = x - 2; hx <= x + 2; ++hx)
    for (int hy = y - 2; hy <= y + 2; ++hy) {
      if (!hex_in_grid(hx, hy)) continue;
      // Each unit counts once, whatever its factors, over the coordinate box x-2..x+2 by y-2..y+2
      // checked with hex_in_grid.
      for (const stack_rec* u = hex_at(hx, hy).units; u; u = u->next)
        if (has_exploit_order_toward(u, x, y)) ++n;
    }
  return n;
}

int attacking_nation_near(int x, int y) {
  for (int d = 1; d <= 6; ++d) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (!hex_on_map(nx, ny)) continue;
    // Neighbours go in direction order, and within a hex the first outlined unit from the top
    // gives the nation, whoever controls the rest.
    for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
      if (u->outline) return u->controller;
  }
  return 0;
}

int advance_unit_limit(int nation, int x, int y) {
  const int limit = ground_stacking_limit(nation, x, y);
  // An exploit attack takes the full stacking limit with no room kept.
  if (current_sub_mode == SUB_COMBAT_EXPLOIT_ATTACK) return limit;
  const int margin = river_side_toward_enemy(nation, x, y) ? RIVER_MARGIN : PLAIN_MARGIN;
  // With limit 3 on plain sides (margin 2): no exploiters gives 5, capped to 3; three give 2; four
  // or more give 1. Along a river (margin 5), five exploiters still leave 3.
  const int s = limit + margin - count_exploiters_near(x, y);
  return s < 2 ? 1 : std::min(limit, s);
}

void ai_advance_after_combat(progress_guard* guard) {
  const combat_rec* c = combat_record();
  if (!c || !hex_on_map(c->target_x, c->target_y)) {
    queue_done_key();
    return;
  }
  const int tx = c->target_x, ty = c->target_y;
  // n, the ground units already in the target, becomes the limit handed to the first three modes
  // and through them to key_hex_keeps_unit.
  const int n = count_ground_units(tx, ty);
  // With no outlined unit beside the hex nobody can advance: no stacking
  // limit needs looking up.
  const int nation = attacking_nation_near(tx, ty);
  // Each call adds at most one unit, so repeated calls fill the hex one click at a time until
  // ground_unit_count reaches the limit.
  if (nation == 0 || ground_unit_count(tx, ty) >= advance_unit_limit(nation, tx, ty)) {
    queue_done_key();
    return;
  }
  for (int mode : {MODE_FROM_OVERSTACKED, MODE_AWAY_FROM_ENEMY, MODE_KEEP_LAST})
    if (advance_from_neighbour(tx, ty, mode, n, guard)) return;
  const hex_rec& h = hex_at(tx, ty);
  // A capital whose owner is not yet conquered earns mode 1, which may take a lone unit from
  // beside an enemy major; limit 0 also frees units from key hexes of minor or conquered goals.
  if ((h.terrain_word & HEX_CAPITAL) && !nation_conquered(hex_owner(h)) &&
      advance_from_neighbour(tx, ty, MODE_CAPITAL, 0, guard))
    return;
  queue_done_key();
}

void ai_advance_exploiters_after_combat() {
  const combat_rec* c = combat_record();
  int x = 0, y = 0;
  // Without a combat record no exploiter is sought and Done is queued.
  stack_rec* u = c ? find_exploiter(c->target_x, c->target_y, x, y) : nullptr;
  if (!u) {
    queue_done_key();
    return;
  }
  // Orders are freed first so this unit is not found again on the next call.
  free_unit_orders(u);
  // Armour is topped and its hex clicked so that it moves; any other unit only loses its order.
  if (u->type && u->type->category == CATEGORY_ARMOR) {
    bring_unit_to_top(u, x, y);
    queue_hex_click(x, y);
    return;
  }
  // Only armour breaks through: the next exploiter is looked for on the
  // next call.
  ai_dispatch_pending = 1;
}
