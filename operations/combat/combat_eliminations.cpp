/*
 * Removes the units destroyed by a ground combat and clears the outlines that marked the attack.
 * Hex loops save each unit's next link before eliminating it, because elimination unlinks the unit
 * from the hex list. Only the combat deletions, for defenders and attackers, return a shot-down
 * air unit's factors to its nation's pool; attrition and supply losses just eliminate. Outlines
 * are cleared in the target and across the combat record's attack sides, optionally marking those
 * units used.
 */
#include "operations/combat/combat_eliminations.h"

#include "model/map/hex_geometry.h"
#include "model/rules/elimination.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "ui/map/map_view.h"

namespace {

// An air unit shot down in combat may be built again: its factors go back
// to those its nation has still to place.
void eliminate_combat_unit(stack_rec*& list, stack_rec* unit) {
  // The factors are added to air_to_place and clamped at 255 because the field is one byte; units
  // with a nationality at or past NATION_COUNT get nothing back.
  if (unit->kind == KIND_AIR && unit->nationality < NATION_COUNT) {
    nation_rec& n = nation_table[unit->nationality];
    int v = n.air_to_place + unit_factors(unit);
    n.air_to_place = static_cast<std::uint8_t>(v > 255 ? 255 : v);
  }
  eliminate_unit(list, unit);
}

template <typename Test>
bool eliminate_where(int x, int y, Test test) {
  // The hex list is taken by reference, so eliminating its head updates the hex itself.
  stack_rec*& list = hex_at(x, y).units;
  bool any = false;
  for (stack_rec* u = list; u;) {
    stack_rec* next = u->next;
    if (test(*u)) {
      eliminate_combat_unit(list, u);
      any = true;
    }
    u = next;
  }
  return any;
}

// A unit at war with the hex's holder is the attacker's. In the East Europe
// area Poland's enemies are those of East Europe.
bool attacker_in_hex(const stack_rec& u, int x, int y) {
  // The holder is the hex's controller; an outlined attacker standing in the target is at war with
  // it and is spared by eliminate_defenders.
  const hex_rec& h = hex_at(x, y);
  int holder = hex_controller(h);
  if (at_war_both_ways(u.controller, holder)) return true;
  // Only a Poland-held hex flagged HEX_SPECIAL_AREA also counts East Europe's enemies as
  // attackers.
  return holder == NATION_POLAND && (h.owner_word & HEX_SPECIAL_AREA) &&
         at_war_both_ways(u.controller, NATION_EAST_EUROPE);
}

// Only ground units and air units on ground support defend; fleets and other kinds survive.
bool defends(const stack_rec& u) {
  if (u.kind == KIND_GROUND) return true;
  return u.kind == KIND_AIR && u.mission == MISSION_GROUND_SUPPORT;
}

void clear_outlines_in(int x, int y, bool mark_used) {
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    if (u->outline != 1) continue;
    u->outline = 0;
    // Only units that carried the outline are marked used; the hex is redrawn even when none did.
    if (mark_used) u->used = USE_USED;
  }
  redraw_hex(x, y);
}

}  // namespace

void eliminate_defenders(int x, int y) {
  if (!hex_in_grid(x, y)) return;
  show_hex(x, y);
  eliminate_where(x, y, [&](const stack_rec& u) { return defends(u) && !attacker_in_hex(u, x, y); });
  redraw_hex(x, y);
}

// All six neighbours are swept for outlined attackers, then the target itself; after that, air
// units in the target at war with its controller also go, since air support over the target need
// not be outlined.
void eliminate_attackers(int x, int y) {
  if (!hex_in_grid(x, y)) return;
  show_hex(x, y);
  for (int d = 1; d <= 6; ++d) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (!hex_on_map(nx, ny)) continue;
    if (eliminate_where(nx, ny, [](const stack_rec& u) { return u.outline == 1; })) redraw_hex(nx, ny);
  }
  eliminate_where(x, y, [](const stack_rec& u) { return u.outline == 1; });
  redraw_hex(x, y);
  // The holder is read after the outlined units are gone, from what now stands in the target.
  int holder = hex_controller(hex_at(x, y));
  eliminate_where(x, y, [&](const stack_rec& u) { return u.kind == KIND_AIR && at_war_both_ways(u.controller, holder); });
  redraw_hex(x, y);
}

// Every unit goes without the air-factor refund.
void eliminate_hex_units(int x, int y) {
  if (!hex_in_grid(x, y)) return;
  stack_rec*& list = hex_at(x, y).units;
  for (stack_rec* u = list; u;) {
    stack_rec* next = u->next;
    eliminate_unit(list, u);
    u = next;
  }
  redraw_hex(x, y);
}

void remove_unsupplied_units_in_hex(int x, int y) {
  if (!hex_in_grid(x, y)) return;
  stack_rec*& list = hex_at(x, y).units;
  bool removed = false;
  for (stack_rec* u = list; u;) {
    stack_rec* next = u->next;
    if (u->supply == SUPPLY_OUT) {
      eliminate_unit(list, u);
      removed = true;
    }
    u = next;
  }
  if (removed) show_hex(x, y);
}

void clear_attack_outlines(int x, int y, bool mark_used) {
  if (!hex_in_grid(x, y)) return;
  const combat_rec* c = combat_record();
  // attack_sides is a bitmask in which bit d-1 stands for direction d; for example 0b000101 clears
  // directions 1 and 3. With no combat record, only the target hex is cleared.
  unsigned sides = c ? c->attack_sides : 0;
  for (int d = 1; d <= 6; ++d) {
    if (!((sides >> (d - 1)) & 1)) continue;
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (hex_on_map(nx, ny)) clear_outlines_in(nx, ny, mark_used);
  }
  clear_outlines_in(x, y, mark_used);
}

void clear_attack_outlines_used(int x, int y) { clear_attack_outlines(x, y, true); }
void clear_attack_outlines_only(int x, int y) { clear_attack_outlines(x, y, false); }
