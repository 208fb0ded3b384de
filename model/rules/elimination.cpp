#include "model/rules/elimination.h"

#include "model/map/hex_geometry.h"
#include "model/map/map_view_calls.h"
#include "model/map/movement_predicates.h"
#include "model/map/supply_rules.h"
#include "model/rules/capitals.h"
#include "model/rules/control_transfer.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/combat_target.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/naval_path_records.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"

int eliminating_listed_units = 0;

namespace {

enum class elimination_form { by_position, by_unit };

bool valid_nation(int n) { return n >= 1 && n < NATION_COUNT; }
int status_of(int n) { return n >= 0 && n < NATION_COUNT ? nation_table[n].status : 0; }

// Takes the unit out of the list; false when it is not in it.
bool unlink_unit(stack_rec*& list, stack_rec* unit) {
  for (stack_rec** link = &list; *link; link = &(*link)->next) {
    if (*link != unit) continue;
    *link = unit->next;
    unit->next = nullptr;
    return true;
  }
  return false;
}

void add_clamped(std::uint8_t& count, int delta) {
  int v = count + delta;
  count = static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// The unit's place out of play. A bridgehead's nationality byte holds its
// side less one; a unit whose nation or slot is out of range has no place.
stack_rec** destination_list(const stack_rec* unit) {
  switch (unit->kind) {
    case KIND_BRIDGEHEAD: return unit->nationality <= 1 ? &bridgehead_pool[unit->nationality] : nullptr;
    case KIND_BUILDER: return &builder_free_list;
    default: break;
  }
  if (!valid_nation(unit->nationality)) return nullptr;
  nation_rec& n = nation_table[unit->nationality];
  if (unit->slot == SLOT_AIR_BASE) return &n.air_bases;
  return unit->slot < POOL_SLOT_COUNT ? &n.pool[unit->slot] : nullptr;
}

void count_factors_back(const stack_rec* unit) {
  if (!valid_nation(unit->nationality)) return;
  nation_rec& n = nation_table[unit->nationality];
  if (unit->kind == KIND_AIR) add_clamped(n.air_to_place, unit_factors(unit));
  if (unit->kind == KIND_NAVAL) add_clamped(n.naval_to_place, unit_factors(unit));
}

// The hex whose stack holds the unit; false when it stands in none.
bool hex_holding(const stack_rec* unit, int& x, int& y) {
  for (x = 0; x < MAP_COLUMNS; ++x)
    for (y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u == unit) return true;
  return false;
}

// An air base goes back to its capital when that is friendly, a Soviet one
// to the eastern map edge; true when one of these settled it (moved, or a
// Soviet base with nowhere to go left standing). It leaves the hex it stands
// in, which its origin names only when the step that put it there set it: a
// base put down by a setup script, redeployed or sent home before keeps an
// older origin.
bool air_base_relocated(stack_rec* base) {
  int bx, by;
  if (!hex_holding(base, bx, by)) return false;
  int cx, cy;
  capital_hex(base->nationality, cx, cy);
  if (cx >= 0 && hex_friendly_to_nation(base->nationality, cx, cy) && !(bx == cx && by == cy)) {
    if (base->supply == SUPPLY_OUT) base->supply = SUPPLY_IN;
    return move_unit_to_hex(base, bx, by, cx, cy);
  }
  if (base->nationality == NATION_USSR) {
    int ex, ey;
    return !find_soviet_east_edge_hex(ex, ey) || move_unit_to_hex(base, bx, by, ex, ey);
  }
  return false;
}

// An airborne unit that cannot trace supply from the target of the combat
// in progress is lost for good. With no combat in progress it goes back
// to its pool like any other unit.
bool airborne_lost(const stack_rec* unit, elimination_form form) {
  if (unit->kind != KIND_GROUND || !unit->type || unit->type->category != CATEGORY_AIRBORNE) return false;
  bool tested = form == elimination_form::by_position ? !eliminating_listed_units : unit->mission == MISSION_AIRDROP;
  int tx, ty;
  if (!tested || !current_combat_target(tx, ty)) return false;
  return !unit_may_trace_supply(tx, ty, unit->controller, unit->nationality);
}

void eliminate(stack_rec*& list, stack_rec* unit, elimination_form form) {
  bool by_unit = form == elimination_form::by_unit;
  if (by_unit && current_mode == MODE_MOVEMENT && unit->kind != KIND_BRIDGEHEAD &&
      unit->nationality == NATION_FRANCE && status_of(NATION_FRANCE) == STATUS_CAPITAL_LOST) {
    unit->nationality = NATION_VICHY;
    unit->controller = NATION_VICHY;
  }
  if (unit->kind == KIND_AIR_BASE && !(by_unit && vichy_state == VICHY_BEING_CREATED)) {
    if (air_base_relocated(unit)) return;
    if (by_unit) {
      unlink_unit(list, unit);
      free_unit(unit);
      return;
    }
  }
  unlink_unit(list, unit);
  stack_rec** home = destination_list(unit);
  if (!home || airborne_lost(unit, form)) {
    free_unit(unit);
    return;
  }
  reset_unit_state(unit);
  if (!by_unit) count_factors_back(unit);
  push_unit(*home, unit);
}

// The smallest unit of the kind with at most `limit` factors (and at most
// 10); on equal factors the one lower in the list. Null when none.
stack_rec* smallest_unit(stack_rec* list, int kind, int limit) {
  stack_rec* best = nullptr;
  for (stack_rec* u = list; u; u = u->next) {
    int f = unit_factors(u);
    if (u->kind != kind || f > 10 || f > limit) continue;
    if (!best || f <= unit_factors(best)) best = u;
  }
  return best;
}

int position_of(const stack_rec* list, const stack_rec* unit) {
  int position = 1;
  for (const stack_rec* u = list; u; u = u->next, ++position)
    if (u == unit) return position;
  return 0;
}

void take_losses(stack_rec*& list, int loss, int kind) {
  while (loss > 0) {
    stack_rec* whole = smallest_unit(list, kind, loss);
    if (!whole) break;
    loss -= unit_factors(whole);
    eliminate_unit_at(list, position_of(list, whole));
  }
  if (loss <= 0) return;
  stack_rec* broken = smallest_unit(list, kind, 10);
  if (!broken) return;
  int nation = broken->nationality;
  int movement_used = broken->movement_used, used = broken->used, mission = broken->mission;
  int origin_x = broken->origin_x, origin_y = broken->origin_y;
  int change = unit_factors(broken) - loss;
  eliminate_unit_at(list, position_of(list, broken));
  while (change > 0) {
    int slot = kind == KIND_NAVAL ? largest_pool_fleet(nation, change) : largest_pool_air(nation, change);
    if (slot == NO_POOL_SLOT) break;
    change -= unit_factors(nation_table[nation].pool[slot]);
    take_pool_unit_into_list(list, nation, slot, movement_used, used, origin_x, origin_y, mission);
  }
}

void append_list(stack_rec*& list, stack_rec* tail) {
  stack_rec** link = &list;
  while (*link) link = &(*link)->next;
  *link = tail;
}

template <typename Test>
void extract_matching(stack_rec*& list, stack_rec*& out, Test matches) {
  stack_rec** link = &list;
  while (stack_rec* u = *link) {
    if (!matches(*u)) {
      link = &u->next;
      continue;
    }
    *link = u->next;
    push_unit(out, u);
  }
}

}  // namespace

void reset_unit_state(stack_rec* unit) {
  unit->used = 0;
  unit->movement_used = 0;
  unit->mission = MISSION_NONE;
  unit->outline = 0;
  unit->step_state = 0;
  unit->supply = SUPPLY_IN;
  unit->allied_goal = 0;
  unit->axis_goal = 0;
  if (unit->kind == KIND_BRIDGEHEAD || status_of(unit->nationality) != STATUS_MINOR_ALLY)
    unit->controller = unit->nationality;
  free_unit_orders(unit);
}

void eliminate_unit_at(stack_rec*& list, int position) {
  if (position < 1) return;
  stack_rec* u = list;
  for (int i = 1; u && i < position; ++i) u = u->next;
  if (u) eliminate(list, u, elimination_form::by_position);
}

void eliminate_unit(stack_rec*& list, stack_rec* unit) {
  if (unit && position_of(list, unit)) eliminate(list, unit, elimination_form::by_unit);
}

void take_fleet_losses(stack_rec*& list, int factors) { take_losses(list, factors, KIND_NAVAL); }
void take_air_losses(stack_rec*& list, int factors) { take_losses(list, factors, KIND_AIR); }

int take_air_losses_split(stack_rec*& list, int factors) {
  stack_rec* unused = nullptr;
  stack_rec* used = nullptr;
  extract_matching(list, unused, [](const stack_rec& u) { return u.used == 0; });
  extract_matching(list, used, [](const stack_rec&) { return true; });
  int before = stack_factors(unused) + stack_factors(used);
  int from_unused = stack_factors(unused);
  if (from_unused < factors) {
    take_air_losses(unused, from_unused);
    take_air_losses(used, factors - from_unused);
  } else {
    take_air_losses(unused, factors);
  }
  // Units too big to be taken stay in the list rather than dropping out of
  // every list.
  list = unused;
  append_list(list, used);
  return before - stack_factors(list);
}

void take_pool_unit_into_list(stack_rec*& list, int nation, int slot, int movement_used, int used, int origin_x,
                              int origin_y, int mission) {
  if (!valid_nation(nation) || slot < 0 || slot >= POOL_SLOT_COUNT) return;
  nation_rec& n = nation_table[nation];
  stack_rec* unit = n.pool[slot];
  if (!unit) return;
  n.pool[slot] = unit->next;
  unit->movement_used = static_cast<std::int16_t>(movement_used);
  unit->used = static_cast<std::uint8_t>(used);
  unit->origin_x = static_cast<std::uint8_t>(origin_x);
  unit->origin_y = static_cast<std::uint8_t>(origin_y);
  unit->mission = static_cast<std::int16_t>(mission);
  push_unit(list, unit);
  if (unit->kind == KIND_AIR) add_clamped(n.air_to_place, -unit_factors(unit));
  if (unit->kind == KIND_NAVAL) add_clamped(n.naval_to_place, -unit_factors(unit));
}

void unlink_from_hex(int x, int y, stack_rec* unit) {
  if (hex_in_grid(x, y)) unlink_unit(hex_at(x, y).units, unit);
}

void eliminate_french_fleets() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      stack_rec*& list = hex_at(x, y).units;
      bool changed = false;
      for (stack_rec* u = list; u;) {
        stack_rec* next = u->next;
        int n = u->nationality;
        if (u->kind == KIND_NAVAL && (n == NATION_FRANCE || n == NATION_FREE_FRENCH || n == NATION_VICHY)) {
          u->nationality = u->controller = NATION_VICHY;
          eliminate_unit(list, u);
          changed = true;
        }
        u = next;
      }
      if (changed) map_view.redraw_hex(x, y);
    }
}

void extract_units_on_mission(stack_rec*& list, stack_rec*& out, int mission) {
  extract_matching(list, out, [&](const stack_rec& u) { return u.mission == mission; });
}

void extract_task_force(int task_force, int x, int y, stack_rec*& out) {
  if (!hex_in_grid(x, y)) return;
  extract_matching(hex_at(x, y).units, out,
                   [&](const stack_rec& u) { return u.kind == KIND_NAVAL && u.movement_used == task_force; });
}

void extract_friendly_fleets(int nation, int x, int y, stack_rec*& out) {
  if (!hex_in_grid(x, y)) return;
  extract_matching(hex_at(x, y).units, out, [&](const stack_rec& u) {
    return u.kind == KIND_NAVAL && (u.controller == nation || relation_nibble(u.controller, nation) == REL_ALLIED);
  });
}

void extract_intercepting_fleets(int interception, int x, int y, stack_rec*& out) {
  if (!hex_in_grid(x, y)) return;
  extract_matching(hex_at(x, y).units, out, [&](const stack_rec& u) {
    return u.kind == KIND_NAVAL && interception_of_path(u.movement_used) == interception;
  });
}

void extract_hex_fleets(int x, int y, stack_rec*& out, int key, bool by_task_force) {
  if (by_task_force)
    extract_task_force(key, x, y, out);
  else
    extract_intercepting_fleets(key, x, y, out);
}
