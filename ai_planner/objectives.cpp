/*
 * Maps an objective number to the setup-order code of the side holding it. Five objectives each
 * follow the controller of a single hex, and objective 3 combines seven hexes. The rest read the
 * nation record of the same number: a conquered nation follows its occupier, and otherwise its
 * setup order is overridden by Axis-minor status and by wars with the majors.
 */
#include "ai_planner/objectives.h"

#include <initializer_list>

#include "model/codes.h"
#include "model/hex_map.h"
#include "model/nations.h"
#include "model/rule_predicates.h"

namespace {

// Codes outside the nation table give 0, which callers read as neither side.
int order_of(int n) { return n >= 0 && n < NATION_COUNT ? nation_table[n].setup_order : 0; }
int controller_order(int x, int y) { return order_of(hex_controller(hex_at(x, y))); }

// Objective 3, the Soviet interior, belongs to a side only when that
// side's majors hold all seven of its control hexes.
int interior_side() {
  static const int xs[7] = {31, 34, 33, 39, 42, 37, 42};
  static const int ys[7] = {9, 14, 16, 13, 17, 20, 20};
  int sum = 0;
  for (int i = 0; i < 7; ++i) sum += controller_order(xs[i], ys[i]);
  // The seven orders are summed: 14 (for example all seven at 2) gives 2, 7 (all at 1) gives 1,
  // and any other total gives 0.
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
    case 41: return controller_order(29, 3);
    case 42: return controller_order(34, 7);
    case 36: return controller_order(19, 32);
    case 25: return controller_order(4, 26);
    case 23: return controller_order(34, 32);
    case 3: return interior_side();
    default: break;
  }
  // Only reached by objectives not tied to hexes, so those five never consult the nation table.
  if (c < 1 || c >= NATION_COUNT) return 0;
  const nation_rec& n = nation_table[c];
  // An Axis-minor occupier counts as Axis (2) whatever its own setup order is.
  if (n.status == STATUS_CONQUERED) return is_axis_minor(n.occupier) ? 2 : order_of(n.occupier);
  int r = n.setup_order;
  if (is_axis_minor(c)) r = 2;
  if (at_war_with_any(c, {NATION_FRANCE, NATION_BRITAIN, NATION_USSR, NATION_USA})) r = 2;
  // This test runs last, so a nation at war both with an Allied major and with Germany or Italy
  // reads 1.
  if (at_war_with_any(c, {NATION_GERMANY, NATION_ITALY})) r = 1;
  return r;
}
