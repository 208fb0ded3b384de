/*
 * Reads naval strength three ways: the odds class of two factor sums through naval_ratio_bonus,
 * one side's margin in a sea area from fleet_factors_by_sea, and the factors or lowest nationality
 * modifier of selected fleets in a hex.
 */
#include "ai_operations/naval/naval_balance.h"

#include <algorithm>

#include "model/rules/factor_sums.h"
#include "model/rules/map_tallies.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "operations/naval/naval_air_combat.h"

namespace {

int sea_area_of(unsigned water_fronts) {
  int area = -1;
  // Later tests override earlier ones, so the Atlantic wins over the Mediterranean, which wins
  // over the eastern seas. The mark bit separates the Black Sea from the Baltic.
  if (water_fronts & FRONT_EAST) area = (water_fronts & WATER_BLACK_SEA_MARK) ? SEA_BLACK : SEA_BALTIC;
  if (water_fronts & FRONT_MED) area = SEA_MEDITERRANEAN;
  if (water_fronts & FRONT_WEST) area = SEA_ATLANTIC;
  return area;
}

}  // namespace

int strength_ratio_class(int a, int b) {
  if (a == 0 || b == 0) return 0;
  return a > b ? naval_ratio_bonus(a, b) : -naval_ratio_bonus(b, a);
}

int sea_area_naval_balance(unsigned water_fronts, int side) {
  const int area = sea_area_of(water_fronts);
  if (area < 0) return 0;
  // fleet_factors_by_sea holds the Allied areas first, then the other side's areas at offset
  // SEA_AREAS.
  const int own = side == SIDE_ALLIES ? 0 : SEA_AREAS;
  const int other = side == SIDE_ALLIES ? SEA_AREAS : 0;
  return fleet_factors_by_sea[own + area] - fleet_factors_by_sea[other + area];
}

int task_force_factors(int x, int y, int task_force) {
  int sum = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_NAVAL && u->movement_used == task_force) sum += unit_factors(u);
  return sum;
}

int best_naval_modifier(int x, int y, int selector) {
  int best = 3;
  bool any = false;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    if (u->kind != KIND_NAVAL) continue;
    const bool chosen = selector == FLEETS_WITH_ORDERS ? u->orders != nullptr : u->movement_used == selector;
    if (!chosen) continue;
    const int m = naval_nationality_modifier(u->nationality, y);
    // The first selected fleet replaces the default, so 3 stands only when no fleet is selected,
    // and a modifier above 3 can be returned.
    best = any ? std::min(best, m) : m;
    any = true;
  }
  return best;
}
