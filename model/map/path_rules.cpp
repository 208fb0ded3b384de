// The rules a step of the path search must pass: political closure of a
// hex, entry by path kind, and the zones of control of enemy armour.
#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/path_search.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

namespace {

bool special_area(const hex_rec& h) { return (h.owner_word & HEX_SPECIAL_AREA) != 0; }
// Nations outside 0..NATION_COUNT-1 read as status 0 rather than indexing past nation_table;
// occupier_of below does the same.
int status_of(int n) { return n >= 0 && n < NATION_COUNT ? nation_table[n].status : 0; }
int occupier_of(int n) { return n >= 0 && n < NATION_COUNT ? nation_table[n].occupier : 0; }

bool supply_or_safe(int kind) { return kind == PATH_SUPPLY || kind == PATH_SAFE; }
// Kinds 1 to 3 (ground, supply, safe) are the land kinds: they cross only passable land or
// crossing hexsides and stop at hexes holding enemy ground units.
bool land_kind(int kind) { return kind >= PATH_GROUND && kind <= PATH_SAFE; }

// A Soviet unit keeps out of Poland proper while Poland stands, until the
// USSR and Germany are at war.
bool soviet_barred_from_poland(int nationality, const hex_rec& h) {
  return nationality == NATION_USSR && hex_owner(h) == NATION_POLAND && !special_area(h) && !nation_conquered(NATION_POLAND) &&
         !at_war_both_ways(NATION_USSR, NATION_GERMANY);
}

// A nationality above 6 that is an Axis minor ally goes by minor_ally_hex_allowed; any other
// nationality above 6 enters only hexes owned by n. Set-up mode or a land front not at Pass then
// admits the unit. An all-Pass hex also needs a controller not at war with n, and no enemy across
// a land hexside on an all-Pass front.
bool ground_entry_allowed(int x, int y, int n, int nationality, const hex_rec& h) {
  if (nationality > 6) {
    if (status_of(nationality) == STATUS_MINOR_ALLY && is_axis_minor(nationality)) {
      if (!minor_ally_hex_allowed(x, y, nationality)) return false;
    } else if (hex_owner(h) != n) {
      return false;
    }
  }
  if (current_mode == MODE_SETUP || !fronts_all_pass(n, hex_land_fronts(h))) return true;
  return !at_war_both_ways(hex_controller(h), n) && !enemy_adjacent_on_pass_front(n, x, y, false);
}

}  // namespace

// The tests run in order and the first that decides wins. Off-grid is closed and unowned is open.
// A controller whose relation toward n is at war leaves the hex open to enter. Only then do the
// special-area and friendliness tests apply.
bool hex_closed_to(int n, int x, int y) {
  if (!hex_in_grid(x, y)) return true;
  const hex_rec& h = hex_at(x, y);
  int owner = hex_owner(h);
  int c = hex_controller(h);
  if (owner == 0) return false;
  if (relation_nibble(c, n) == REL_AT_WAR) return false;
  if (special_area(h) && at_war_both_ways(n, NATION_EAST_EUROPE)) return false;
  // This comes before the friendliness test. So while ussr_may_dow_germany is 0 and the USSR and
  // Germany are not at war, this special-area hex stays closed to Germany even under a friendly
  // controller.
  if (ussr_may_dow_germany == 0 && n == NATION_GERMANY && special_area(h) && owner == 16 &&
      !at_war_both_ways(NATION_USSR, NATION_GERMANY))
    return true;
  if (nations_friendly(n, c, true)) return false;
  // Only Germany gets past here. It then opens only hexes of an Axis minor controller, or Polish
  // special-area hexes once the USSR is at war with East Europe or occupies it.
  if (n != NATION_GERMANY) return true;
  if (is_axis_minor(c)) return false;
  if (special_area(h) && owner == NATION_POLAND)
    return at_war_both_ways(NATION_USSR, NATION_EAST_EUROPE) || occupier_of(NATION_EAST_EUROPE) == NATION_USSR;
  return true;
}

bool path_enemy_ground_in_hex(int nation, int x, int y) {
  if (!hex_in_grid(x, y)) return false;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_GROUND && at_war_both_ways(u->controller, nation)) return true;
  return false;
}

// Closure stops every kind but air transfer, and never stops NATION_NOBODY. Stage, mission and
// range 6 fall to the default case.
bool path_hex_enterable(int x, int y, int n, int nationality, int kind) {
  if (!path_hex_on_map(x, y)) return false;
  const hex_rec& h = hex_at(x, y);
  if (soviet_barred_from_poland(nationality, h)) return false;
  bool closed = hex_closed_to(n, x, y);
  if (closed && kind != PATH_AIR_TRANSFER && n != NATION_NOBODY) return false;
  if (land_kind(kind) && path_enemy_ground_in_hex(n, x, y)) return false;
  int c = hex_controller(h);
  switch (kind) {
    case PATH_GROUND: return ground_entry_allowed(x, y, n, nationality, h);
    case PATH_SAFE:
      if (enemy_adjacent(n, x, y, false)) return false;
      return nations_friendly(n, c, false);
    case PATH_SUPPLY: return nations_friendly(n, c, false);
    case PATH_AIR_TRANSFER:
      if (at_war_both_ways(c, n)) return false;
      // A closed hex is open to air transfer only when one of its two ocean-side fields is
      // nonzero.
      return !closed || hex_ocean_sides(h) != 0 || hex_ocean_sides_second(h) != 0;
    default: return true;
  }
}

bool path_enemy_armor_across(int nation, int x, int y, int direction) {
  if (!hex_in_grid(x, y)) return false;
  const hex_rec& h = hex_at(x, y);
  // Bit direction-1 picks the hexside, so direction 3 reads bit 2; a Fortress hex never counts.
  if (!((hex_land_sides(h) >> (direction - 1)) & 1) || hex_landform(h) == LAND_FORTRESS) return false;
  int nx = x, ny = y;
  hex_neighbour(nx, ny, direction);
  if (!hex_in_grid(nx, ny)) return false;
  for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
    if (u->kind == KIND_GROUND && u->type && u->type->category == CATEGORY_ARMOR && at_war_both_ways(u->controller, nation))
      return true;
  return false;
}

bool path_enemy_armor_zoc(int nation, int x, int y) {
  for (int d = 1; d <= 6; ++d)
    if (path_enemy_armor_across(nation, x, y, d)) return true;
  return false;
}

bool path_enemy_armor_flanks(int nation, int x, int y, int direction) {
  // Directions wrap around six: direction 1 checks 2 and 6, and direction 6 checks 1 and 5.
  int after = direction == 6 ? 1 : direction + 1;
  int before = direction == 1 ? 6 : direction - 1;
  return path_enemy_armor_across(nation, x, y, after) && path_enemy_armor_across(nation, x, y, before);
}

// Returns STEP_LEAVES_ARMOR_ZOC for a land step out of a hex in enemy armour's zone. find_path
// accepts such a step only from the start node, and find_route charges it cost 3.
int path_step_allowed_from(int x1, int y1, int x2, int y2, int d, int n, int nationality, int kind, int& start_zoc) {
  int nx = x1, ny = y1;
  hex_neighbour(nx, ny, d);
  if (d < 1 || d > 6 || nx != x2 || ny != y2) return STEP_REFUSED;
  // A hex already reached is the commonest refusal: asked first.
  const hex_bitset* visited = supply_or_safe(kind) ? path_marks : visited_hexes;
  if (visited && hex_bit_set(*visited, x2, y2)) return STEP_REFUSED;
  if (land_kind(kind) && !hexside_passable(x1, y1, d, true)) return STEP_REFUSED;
  if (!path_hex_enterable(x2, y2, n, nationality, kind)) return STEP_REFUSED;
  if (!land_kind(kind)) return STEP_ALLOWED;
  if (start_zoc == ZOC_UNKNOWN) start_zoc = path_enemy_armor_zoc(n, x1, y1) ? 1 : 0;
  return start_zoc ? STEP_LEAVES_ARMOR_ZOC : STEP_ALLOWED;
}
