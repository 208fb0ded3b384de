/*
 * Decides whether a unit's goal a already counts as serving objective b. The goal covers b when it
 * is b itself, or when either number is a nation intervened on the phasing side. It also covers b
 * for a fixed set of pairs: some always, some only when the two objectives belong to different
 * sides, and some only under conquest, precedence or hex-control conditions. Any two region
 * objectives cover each other. The unit's goal for a side is read from its Axis or Allied goal
 * field.
 */
#include "ai_planner/objectives/goal_coverage.h"

#include "ai_planner/objectives/objectives.h"
#include "ai_planner/priorities/priorities.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

namespace {

// Gives 0 for a number outside 0..NATION_COUNT-1, so a negative or oversized goal never reads as
// intervened.
int status_of(int n) { return n >= 0 && n < NATION_COUNT ? nation_table[n].status : 0; }

// Order-insensitive, so pair_is(39, 4, 4, 39) and pair_is(4, 39, 4, 39) are both true.
bool pair_is(int a, int b, int p, int q) { return (a == p && b == q) || (a == q && b == p); }
// Compares objective_side codes, so an objective of side 0 differs from both side 1 and side 2.
bool sides_differ(int a, int b) { return objective_side(a) != objective_side(b); }
// Precedence is read from the Axis priority table whichever side is asking.
int level(int objective) { return axis_priorities[objective].precedence; }
bool is_region_objective(int k) { return k == 3 || k == 4 || k == 41 || k == 42; }

bool intervened_on_phasing_side(int n) {
  return status_of(n) == STATUS_INTERVENED && nation_side(n) == phasing_side;
}

}  // namespace

bool goal_covers_objective(int a, int b) {
  if (a == b) return true;
  if (intervened_on_phasing_side(a) || intervened_on_phasing_side(b)) return true;
  if (pair_is(a, b, 4, 39)) return true;
  // These pairs cover each other only across sides, for example goal 15 and objective 5 when one
  // is Allied and the other Axis.
  if (pair_is(a, b, 4, 10) || pair_is(a, b, 16, 39) || pair_is(a, b, 41, 10) || pair_is(a, b, 39, 10) ||
      pair_is(a, b, 15, 5) || pair_is(a, b, 1, 5) || pair_is(a, b, 6, 5) || pair_is(a, b, 6, 40))
    if (sides_differ(a, b)) return true;
  if (pair_is(a, b, 15, 39) && nation_conquered(15) && nation_conquered(39)) return true;
  if ((pair_is(a, b, 1, 7) || pair_is(a, b, 5, 7)) && nation_conquered(7) && sides_differ(a, b)) return true;
  // Needs precedence falling 21, 7, 1 in that order, France and 21 still standing, and hex (15,
  // 12) controlled by nation 7.
  if (pair_is(a, b, 7, 21) && level(21) > level(7) && level(7) > level(1) && !nation_conquered(NATION_FRANCE) &&
      !nation_conquered(21) && hex_controller(hex_at(15, 12)) == 7)
    return true;
  if (pair_is(a, b, 1, 21) && level(21) > level(1) && level(1) > level(7) && !nation_conquered(NATION_FRANCE) &&
      !nation_conquered(21))
    return true;
  if (pair_is(a, b, 1, 40) && !nation_conquered(NATION_FRANCE)) return true;
  // Region objectives 3, 4, 41 and 42 all cover one another; every other pair not matched above is
  // not covered.
  return is_region_objective(a) && is_region_objective(b);
}

int unit_goal_for_side(const stack_rec* unit, int side) {
  return side == SIDE_AXIS ? unit->axis_goal : unit->allied_goal;
}
