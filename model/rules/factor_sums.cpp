/*
 * Sums unit factors over linked unit lists. Each sum walks a list through next and adds
 * unit_factors of the units that a test accepts. The tests sort units by kind, by mission, by use
 * this turn and by whether the unit's controller is at war both ways with a nation. The pool
 * search looks only at the head unit of each of a nation's force-pool slots.
 */
#include "model/rules/factor_sums.h"

#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/nations.h"
#include "model/state/units.h"

namespace {

template <typename Test>
int sum_factors(const stack_rec* list, Test counts) {
  int sum = 0;
  for (const stack_rec* u = list; u; u = u->next)
    if (counts(*u)) sum += unit_factors(u);
  return sum;
}

bool on_ground_support(const stack_rec& u) { return u.mission == MISSION_GROUND_SUPPORT; }

// Poland's enemies include anyone at war both ways with East Europe, so a controller at war only
// with East Europe still counts as hostile to Poland.
bool hostile_to(int nation, int controller) {
  return at_war_both_ways(controller, nation) ||
         (nation == NATION_POLAND && at_war_both_ways(controller, NATION_EAST_EUROPE));
}

bool any_on_ground_support(const stack_rec* list) {
  for (const stack_rec* u = list; u; u = u->next)
    if (on_ground_support(*u)) return true;
  return false;
}

// best starts at -1, so a head with 0 factors can still be chosen. With >= a later slot wins a
// tie: heads of 3 factors in slots 2 and 5, with max 4, give slot 5.
int largest_pool_unit(int nation, int max, int kind) {
  if (nation < 0 || nation >= NATION_COUNT) return NO_POOL_SLOT;
  int best_slot = NO_POOL_SLOT;
  int best = -1;
  for (int slot = 0; slot < POOL_SLOT_COUNT; ++slot) {
    const stack_rec* head = nation_table[nation].pool[slot];
    if (!head || head->kind != kind) continue;
    int f = unit_factors(head);
    if (f <= max && f >= best) {
      best = f;
      best_slot = slot;
    }
  }
  return best_slot;
}

}  // namespace

int unit_factors(const stack_rec* unit) {
  if (!unit || !unit->type) return 0;
  switch (unit->kind) {
    case KIND_GROUND:
    case KIND_AIR: return unit->type->factors;
    case KIND_NAVAL: return unit->type->naval_factors;
    default: return 0;
  }
}

int stack_factors(const stack_rec* list) {
  return sum_factors(list, [](const stack_rec&) { return true; });
}

int stack_ground_factors(int, const stack_rec* list) {
  return sum_factors(list, [](const stack_rec& u) {
    return u.kind == KIND_GROUND && u.mission != MISSION_AIRDROP && u.mission != MISSION_INVADER;
  });
}

int friendly_air_support_factors(int nation, const stack_rec* list) {
  return sum_factors(list, [&](const stack_rec& u) {
    return u.kind == KIND_AIR && on_ground_support(u) && !hostile_to(nation, u.controller);
  });
}

int enemy_air_support_factors(int nation, const stack_rec* list) {
  return sum_factors(list, [&](const stack_rec& u) {
    return u.kind == KIND_AIR && on_ground_support(u) && hostile_to(nation, u.controller);
  });
}

int mission_or_unused_factors(const stack_rec* list) {
  // A ground-support unit of any kind switches the sum to those units only; otherwise only units
  // with used == 0 count.
  if (any_on_ground_support(list)) return sum_factors(list, on_ground_support);
  return sum_factors(list, [](const stack_rec& u) { return u.used == 0; });
}

int mission_or_all_factors(const stack_rec* list) {
  if (any_on_ground_support(list)) return sum_factors(list, on_ground_support);
  return stack_factors(list);
}

int largest_pool_fleet(int nation, int max) { return largest_pool_unit(nation, max, KIND_NAVAL); }
int largest_pool_air(int nation, int max) { return largest_pool_unit(nation, max, KIND_AIR); }
