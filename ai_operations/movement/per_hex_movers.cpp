/*
 * Per-hex actions that the movement steps are built from: each one puts units of one nation onto
 * one hex for an objective. It does this by holding a unit already there or by routing one in, and
 * lowers the caller's counter by 1 for each unit. may_stay gates holding and may_add gates routing
 * in. Routed infantry is dropped when its nationality may not enter the hex. Held and routed units
 * are marked as moved, which is what lets later calls and the fill loop pass them over.
 */
#include "ai_operations/movement/per_hex_movers.h"

#include "ai_operations/movement/ai_routes.h"
#include "ai_operations/movement/hex_tests.h"
#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_operations/movement/mover_actions.h"
#include "ai_operations/movement/unit_choice.h"
#include "ai_planner/objectives/goal_coverage.h"
#include "model/map/hex_geometry.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

namespace {

// The same hex test, with last argument 0 when keeping units in the hex and 1 when bringing more
// in.
bool may_stay(int x, int y, int nation, int objective) { return hex_wanted_for_objective(x, y, nation, objective, 0); }
bool may_add(int x, int y, int nation, int objective) { return hex_wanted_for_objective(x, y, nation, objective, 1); }

// A unit of another nation (a minor ally's) is only sent into its own
// country, unless it is an activated minor ally.
bool nationality_may_go(const stack_rec* u, int x, int y, int nation) {
  const int nat = u->nationality;
  if (nat == nation || hex_owner(hex_at(x, y)) == nat) return true;
  // nat is checked against NATION_COUNT before it indexes nation_table.
  return nat < NATION_COUNT && nation_table[nat].status == STATUS_MINOR_ALLY;
}

// refused means a route was found but the unit's nationality may not go. Callers treat it like
// none, and no unit moves.
enum class routed { moved, refused, none };

routed route_infantry_in(int x, int y, int objective, int nation, const candidate_hex_list& list) {
  stack_rec* u = route_unit_to_hex(x, y, CATEGORY_INFANTRY, list, objective, nation);
  if (!u) return routed::none;
  if (!nationality_may_go(u, x, y, nation)) {
    // The found route is freed, so it is never replayed.
    free_ai_route();
    return routed::refused;
  }
  replay_route_of(u);
  return routed::moved;
}

// Repeats while the hex is wanted: hold a unit of the category, else route
// one in; every unit held or routed is marked as moved, so the loop ends.
void fill_hex(int x, int y, int objective, int nation, const candidate_hex_list& list, std::int32_t& counter,
              int category, bool in_view) {
  // The counter is not checked inside the loop. A hex that keeps taking units lowers it past 0;
  // for example, two units taken with the counter at 1 leave it at -1. The loop stops once the hex
  // is not wanted, nothing may be added, or no unit can be routed in.
  while (may_stay(x, y, nation, objective)) {
    if (hold_unit_of_category(x, y, nation, objective, category, in_view)) {
      --counter;
      continue;
    }
    if (!may_add(x, y, nation, objective)) return;
    if (category == CATEGORY_INFANTRY) {
      if (route_infantry_in(x, y, objective, nation, list) != routed::moved) return;
    } else if (!route_unit_in(x, y, category, list, objective, nation)) {
      return;
    }
    --counter;
  }
}

// An unmoved infantry unit of the nation leaves the hex to make way for armour.
void clear_infantry_from_hex(int x, int y, int objective, int nation, const candidate_hex_list& list) {
  // Only an infantry unit serving the objective is taken. It is brought to the top of the stack
  // before its route out is made.
  stack_rec* u = pick_unit_for_objective(x, y, nation, objective, CATEGORY_INFANTRY);
  if (!u) return;
  bring_unit_to_top(u, x, y);
  if (route_unit_from_hex(u, x, y, list, objective, nation)) replay_route_of(u);
}

bool armor_has_route_to(int x, int y, int objective, int nation, const candidate_hex_list& list) {
  // Only probes for a route. The route is freed at once, and route_unit_in computes it again after
  // the infantry has left.
  if (!route_unit_to_hex(x, y, CATEGORY_ARMOR, list, objective, nation)) return false;
  free_ai_route();
  return true;
}

}  // namespace

void infantry_to_hex(int x, int y, int objective, int nation, const candidate_hex_list& list, std::int32_t& counter,
                     int front_flag) {
  if (!may_stay(x, y, nation, objective)) return;
  // With front_flag 0 any moved unit in the hex blocks the call; otherwise only moved infantry
  // does.
  if ((hex_has_moved_unit(x, y) && front_flag == 0) || hex_has_moved_infantry(x, y)) return;
  if (hold_unit_of_category(x, y, nation, objective, CATEGORY_INFANTRY, true)) {
    --counter;
    return;
  }
  // At most one unit per call, so the counter drops by at most 1.
  if (may_add(x, y, nation, objective) && hex_has_room(x, y, nation) &&
      route_infantry_in(x, y, objective, nation, list) == routed::moved)
    --counter;
}

void attack_hex_with_armor(int x, int y, int hx, int hy, int objective, int nation, const candidate_hex_list& list,
                           std::int32_t& counter) {
  if (!may_stay(x, y, nation, objective)) return;
  // On the opening turn the armour goes in ahead of the infantry, except
  // against Poland.
  const bool infantry_needed = !(objective != NATION_POLAND && turn_number == 2);
  if (infantry_needed && !hex_has_infantry(x, y)) return;
  // Once moved armour of the side that serves this objective stands beside the hostile hex, no
  // more armour is sent against it.
  if (moved_armor_beside_hostile_hex(hx, hy, objective, nation_side(nation))) return;
  if (hold_unit_of_category(x, y, nation, objective, CATEGORY_ARMOR, true)) {
    --counter;
    return;
  }
  if (!armor_has_route_to(x, y, objective, nation, list)) return;
  // Infantry leaves first so the armour routed next can enter.
  clear_infantry_from_hex(x, y, objective, nation, list);
  if (may_add(x, y, nation, objective) && route_unit_in(x, y, CATEGORY_ARMOR, list, objective, nation)) --counter;
}

void fill_hex_with_infantry(int x, int y, int objective, int nation, const candidate_hex_list& list,
                            std::int32_t& counter) {
  fill_hex(x, y, objective, nation, list, counter, CATEGORY_INFANTRY, false);
}

void armor_to_hex(int x, int y, int objective, int nation, const candidate_hex_list& list, std::int32_t& counter) {
  // A hold and a route-in can both happen in one call, so the counter may drop by 2.
  if (may_stay(x, y, nation, objective) && !hex_has_moved_unit(x, y) &&
      hold_unit_of_category(x, y, nation, objective, CATEGORY_ARMOR, true))
    --counter;
  if (may_add(x, y, nation, objective) && hex_has_room(x, y, nation) &&
      route_unit_in(x, y, CATEGORY_ARMOR, list, objective, nation))
    --counter;
}

void fill_hex_with_armor(int x, int y, int objective, int nation, const candidate_hex_list& list,
                         std::int32_t& counter) {
  fill_hex(x, y, objective, nation, list, counter, CATEGORY_ARMOR, false);
}

void fill_hex_with_armor_in_view(int x, int y, int objective, int nation, const candidate_hex_list& list,
                                 std::int32_t& counter) {
  fill_hex(x, y, objective, nation, list, counter, CATEGORY_ARMOR, true);
}

void grab_hex_with_armor(int x, int y, int objective, int nation, const candidate_hex_list& list,
                         std::int32_t& counter) {
  // Only hexes without a moved unit are grabbed.
  if (!may_stay(x, y, nation, objective) || hex_has_moved_unit(x, y)) return;
  if (hold_unit_of_category(x, y, nation, objective, CATEGORY_ARMOR, true)) {
    --counter;
    return;
  }
  if (may_add(x, y, nation, objective) && route_unit_in(x, y, CATEGORY_ARMOR, list, objective, nation)) --counter;
}

// hx, hy is the hostile hex. A neighbour is checked only when the hexside toward it is passable,
// it is on the map and the side controls it. A match is ground armour controlled by the side,
// already moved, whose goal covers the objective.
bool moved_armor_beside_hostile_hex(int hx, int hy, int objective, int side) {
  for (int d = 1; d <= 6; ++d) {
    int nx = hx, ny = hy;
    hex_neighbour(nx, ny, d);
    if (!hex_in_grid(hx, hy) || !hexside_passable(hx, hy, d, true) || !hex_on_map(nx, ny)) continue;
    if (nation_side(hex_controller(hex_at(nx, ny))) != side) continue;
    for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next)
      if (u->kind == KIND_GROUND && u->type && u->type->category == CATEGORY_ARMOR &&
          nation_side(u->controller) == side && u->movement_used != 0 &&
          goal_covers_objective(unit_goal_for_side(u, side), objective))
        return true;
  }
  return false;
}
