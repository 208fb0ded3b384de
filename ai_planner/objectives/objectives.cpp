/*
 * Describes the planner's objectives in terms of the map and nation state. It gives each objective
 * a side, a key hex, a defender and the land fronts at that hex. It also rules which nations may
 * commit to an objective and when a nation may attack it. Regional objectives read the controller
 * or owner of fixed hexes; the others use the nation with the same number and its capital. The
 * front bits of the key hex drive most of the major powers' service rules.
 */
#include "ai_planner/objectives/objectives.h"

#include <initializer_list>

#include "model/rules/capitals.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/number_lists.h"
#include "model/state/setup_order.h"

namespace {

// Returns the setup order of the hex's controller.
int controller_order(int x, int y) { return setup_order_of(hex_controller(hex_at(x, y))); }

// Objective 3, the Soviet interior, belongs to a side only when that
// side's majors hold all seven of its control hexes.
int interior_side() {
  static const int xs[7] = {31, 34, 33, 39, 42, 37, 42};
  static const int ys[7] = {9, 14, 16, 13, 17, 20, 20};
  int sum = 0;
  for (int i = 0; i < 7; ++i) sum += controller_order(xs[i], ys[i]);
  // Gives 2 when the seven setup orders sum to 14 (all seven of order 2), 1 when they sum to 7,
  // and 0 otherwise.
  return sum == 14 ? 2 : sum == 7 ? 1 : 0;
}

bool at_war_with_any(int c, std::initializer_list<int> nations) {
  for (int n : nations)
    if (at_war_both_ways(c, n)) return true;
  return false;
}

}  // namespace

int objective_side(int c) {
  switch (c) {
    // Each regional objective takes the setup order of the controller of its own hex.
    case 41: return controller_order(29, 3);
    case 42: return controller_order(34, 7);
    case 36: return controller_order(19, 32);
    case 25: return controller_order(4, 26);
    case 23: return controller_order(34, 32);
    case 3: return interior_side();
    default: break;
  }
  // Numbers outside 1..NATION_COUNT-1 belong to no side.
  if (c < 1 || c >= NATION_COUNT) return 0;
  const nation_rec& n = nation_table[c];
  // A conquered country follows its occupier, with an Axis minor occupier counted as 2.
  if (n.status == STATUS_CONQUERED) return is_axis_minor(n.occupier) ? 2 : setup_order_of(n.occupier);
  int r = n.setup_order;
  if (is_axis_minor(c)) r = 2;
  if (at_war_with_any(c, {NATION_FRANCE, NATION_BRITAIN, NATION_USSR, NATION_USA})) r = 2;
  // Runs after the war test against the Allied majors, so a country at war with both camps ends up
  // 1.
  if (at_war_with_any(c, {NATION_GERMANY, NATION_ITALY})) r = 1;
  return r;
}

namespace {

struct fixed_key_hex {
  int objective, x, y;
};
// Searched before the capital fallback. Objective 3 is measured at (36, 15), though its side is
// read from seven other hexes.
constexpr fixed_key_hex fixed_key_hexes[] = {
    {3, 36, 15},  {23, 34, 32}, {25, 4, 26},  {26, 44, 28}, {27, 38, 36}, {28, 15, 29}, {29, 18, 34},
    {30, 33, 38}, {31, 36, 36}, {32, 37, 36}, {33, 36, 33}, {34, 41, 30}, {35, 23, 26}, {36, 19, 32},
    {37, 10, 28}, {38, 1, 29},  {39, 26, 15}, {41, 29, 3},  {42, 34, 7},
};

// Off-grid hexes report owner 0.
int owner_at(int x, int y) { return hex_in_grid(x, y) ? hex_owner(hex_at(x, y)) : 0; }
int key_owner(int c) {
  int x, y;
  objective_key_hex(c, x, y);
  return owner_at(x, y);
}
int key_controller(int c) {
  int x, y;
  objective_key_hex(c, x, y);
  return hex_in_grid(x, y) ? hex_controller(hex_at(x, y)) : 0;
}

// The rule shared by Britain, France's fallback and the Free French: the
// western and Mediterranean fronts, but not Hungary or Rumania once the
// USSR fights Germany there.
bool western_power_may_serve(int c, unsigned fronts) {
  // Hungary and Rumania (8 and 16) are refused while the USSR and Germany are at war, whatever
  // their fronts.
  if (at_war_both_ways(NATION_USSR, NATION_GERMANY) && (c == 8 || c == 16)) return false;
  return (fronts & (FRONT_WEST | FRONT_MED)) != 0;
}

bool germany_may_serve(int c, unsigned fronts) {
  if (relation_nibble(NATION_ITALY, NATION_GERMANY) == REL_ALLIED) return true;
  // Unless allied with Italy, Germany keeps off a Mediterranean objective whose key hex is not
  // owned by 16 while Italy stands.
  bool italian_sea = (fronts & FRONT_MED) && key_owner(c) != 16 && !nation_conquered(NATION_ITALY);
  bool vichy_while_both_stand =
      c == NATION_VICHY && !nation_conquered(NATION_FRANCE) && !nation_conquered(NATION_ITALY);
  return !italian_sea && !vichy_while_both_stand;
}

bool italy_may_serve(int c, unsigned fronts) {
  if (key_owner(c) == 16) return false;
  if (c == NATION_VICHY && !nation_conquered(NATION_FRANCE)) return true;
  if (c == 20 && !nation_conquered(20)) return false;
  return (fronts & FRONT_MED) != 0;
}

bool ussr_may_serve(int c, unsigned fronts) {
  if ((fronts & FRONT_EAST) || key_owner(c) == 16) return true;
  bool at_war_with_germany = at_war_both_ways(NATION_USSR, NATION_GERMANY);
  // Germany and 12 open to the USSR only at war with Germany and with Poland on side 1.
  if (at_war_with_germany && objective_side(NATION_POLAND) == 1 && (c == NATION_GERMANY || c == 12)) return true;
  return at_war_with_germany && c == 8;
}

}  // namespace

void objective_key_hex(int c, int& x, int& y) {
  for (const fixed_key_hex& k : fixed_key_hexes)
    if (k.objective == c) {
      x = k.x;
      y = k.y;
      return;
    }
  // Any objective without a fixed hex uses the capital of the nation with its number.
  capital_hex(c, x, y);
}

int objective_defender(int c) {
  // Regional objectives are first replaced by the owner of their hex, and objective 3 by the USSR,
  // before the conquest checks.
  if (c == 36) c = owner_at(19, 32);
  if (c == 25) c = owner_at(4, 26);
  if (c == 42) c = owner_at(34, 7);
  if (c == 41) c = owner_at(29, 3);
  if (c == 23) c = owner_at(34, 32);
  if (c == 3) c = NATION_USSR;
  if (c == NATION_VICHY && !nation_conquered(NATION_FRANCE)) c = NATION_FRANCE;
  if (c == 30 && phasing_side == SIDE_ALLIES) c = 29;
  // A conquered country is defended by its occupier, and the later checks are skipped.
  if (nation_conquered(c)) return nation_table[c].occupier;
  if (c == NATION_EAST_EUROPE && at_war_both_ways(NATION_USSR, NATION_EAST_EUROPE)) return NATION_USSR;
  if (is_axis_minor(c) && relation_nibble(c, NATION_GERMANY) == REL_ALLIED) return NATION_GERMANY;
  return c;
}

unsigned objective_front_bits(int c) {
  int x, y;
  objective_key_hex(c, x, y);
  return hex_in_grid(x, y) ? hex_land_fronts(hex_at(x, y)) : 0;
}

bool nation_may_serve_objective(int n, int c) {
  // Out-of-range and neutral nations never serve. Objective 0 and a nation's own country serve
  // every other nation, but the Free French go through the front rules even for their own.
  if (n < 1 || n >= NATION_COUNT || setup_order_of(n) == ORDER_NEUTRAL) return false;
  if (c == 0 || (c == n && n != NATION_FREE_FRENCH)) return true;
  unsigned fronts = objective_front_bits(c);
  switch (n) {
    case NATION_FRANCE:
      // France stays out of these objectives when Britain controls their key hex.
      if (key_controller(c) == NATION_BRITAIN && one_of(c, {2, 23, 25, 30, 31, 32, 36})) return false;
      return western_power_may_serve(c, fronts);
    case NATION_BRITAIN:
    case NATION_FREE_FRENCH: return western_power_may_serve(c, fronts);
    // The USA takes western objectives, and Mediterranean ones only after Britain falls.
    case NATION_USA: return (fronts & FRONT_WEST) || ((fronts & FRONT_MED) && nation_conquered(NATION_BRITAIN));
    case NATION_USSR: return ussr_may_serve(c, fronts);
    case NATION_GERMANY: return germany_may_serve(c, fronts);
    case NATION_ITALY: return italy_may_serve(c, fronts);
    case 8: return one_of(c, {8, 11, 20});
    case 10: return one_of(c, {4, 10, 41});
    case 12: return one_of(c, {3, 4, 12, 20, 39, 41, 42});
    case 16: return one_of(c, {3, 4, 16, 20, 39, 41, 42});
    case NATION_VICHY: {
      if (relation_nibble(NATION_VICHY, NATION_GERMANY) == REL_ALLIED ||
          relation_nibble(NATION_VICHY, NATION_ITALY) == REL_ALLIED)
        return true;
      int owner = key_owner(c);
      // Otherwise Vichy serves only where the key hex's owner is occupied by Vichy; owner 0 is
      // refused before the table is read.
      return owner > 0 && nation_table[owner].occupier == NATION_VICHY;
    }
    default: return false;
  }
}

bool objective_open_to_nation(int n, int c) {
  // East Europe is closed while objective 39 has side 0 or the nation is at war with East Europe.
  if (c == NATION_EAST_EUROPE && (objective_side(39) == 0 || at_war_both_ways(n, NATION_EAST_EUROPE))) return false;
  if ((c == 21 || c == 26) && objective_side(c) == 0) return false;
  if (c == NATION_FRANCE && n == NATION_ITALY && !at_war_both_ways(NATION_FRANCE, NATION_ITALY) &&
      !nation_conquered(NATION_FRANCE))
    return false;
  return true;
}
