/*
 * Answers map questions for naval missions by walking the unit lists of hexes. It finds whether a
 * hex holds a fleet or an enemy nine-factor fleet, where the fleet tagged with a route id stands,
 * whether a western-front port is held by a Western Ally, and how many ground factors a list
 * carries. any_port holds the shared port scan and takes the per-port test as a lambda. The plain
 * and safe port questions therefore differ only in that test.
 */
#include "model/rules/naval_mission_predicates.h"

#include "model/map/movement_predicates.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

namespace {

template <typename Test>
bool any_port(Test test) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      // A port counts only with the HEX_PORT terrain bit and a western land front; the test then
      // sees its coordinates and controller.
      if ((h.terrain_word & HEX_PORT) && (hex_land_fronts(h) & FRONT_WEST) && test(x, y, hex_controller(h))) return true;
    }
  return false;
}

bool western_allied_holder(int controller) {
  // Either an Allied major by setup order, or any nation whose relation with the USA is
  // REL_ALLIED.
  return nation_table[controller].setup_order == ORDER_ALLIED_MAJOR ||
         relation_state(controller, NATION_USA) == REL_ALLIED;
}

}  // namespace

bool enemy_nine_factor_fleet(int nation, int x, int y) {
  if (!hex_in_grid(x, y)) return false;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_NAVAL && unit_factors(u) == 9 && at_war_both_ways(u->controller, nation)) return true;
  return false;
}

bool find_fleet_of_path(int& x, int& y, int id) {
  for (int hx = 0; hx < MAP_COLUMNS; ++hx)
    for (int hy = 0; hy < MAP_ROWS; ++hy)
      for (const stack_rec* u = hex_at(hx, hy).units; u; u = u->next)
        if (u->kind == KIND_NAVAL && u->movement_used == id) {
          x = hx;
          y = hy;
          return true;
        }
  return false;
}

bool hex_has_fleet(int x, int y) {
  if (!hex_in_grid(x, y)) return false;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_NAVAL) return true;
  return false;
}

bool western_allied_port_exists() {
  return any_port([](int, int, int controller) { return western_allied_holder(controller); });
}

bool safe_western_allied_port_exists() {
  return any_port([](int x, int y, int controller) {
    // The port is unsafe when any unit at war with its controller stands next to it, counting
    // neighbours across crossings too.
    return western_allied_holder(controller) && !enemy_adjacent(controller, x, y, true);
  });
}

int carried_ground_factors(const stack_rec* list) {
  int sum = 0;
  for (const stack_rec* u = list; u; u = u->next)
    if (u->kind == KIND_GROUND && !(u->type && u->type->category == CATEGORY_AIRBORNE)) sum += unit_factors(u);
  return sum;
}
