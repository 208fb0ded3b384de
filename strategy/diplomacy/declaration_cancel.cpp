// A declaration of war on a country that lapses: on a minor nobody took any
// of, or a Soviet declaration the Germans forestalled.
#include <cstdio>

#include "model/rules/elimination.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "strategy/diplomacy/declarations.h"
#include "strategy/diplomacy/relation_bits.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"

namespace {

constexpr int LAST_ALLIANCE_NATION = 41;

std::uint8_t add_capped(std::uint8_t allowance, int factors) {
  int sum = allowance + factors;
  return static_cast<std::uint8_t>(sum > 255 ? 255 : sum);
}

// The nation's air and naval units on the map count again as factors it
// may place.
void return_factors_to_allowance(int nation) {
  nation_rec& n = nation_table[nation];
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        if (u->nationality != nation) continue;
        if (u->kind == KIND_AIR) n.air_to_place = add_capped(n.air_to_place, unit_factors(u));
        if (u->kind == KIND_NAVAL) n.naval_to_place = add_capped(n.naval_to_place, unit_factors(u));
      }
}

// Every hex of the nation, and every hex it held before this turn's
// moves, is its own again.
void restore_own_control(int nation) {
  if (nation == NATION_EAST_EUROPE) return;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      hex_rec& h = hex_at(x, y);
      if (hex_owner(h) != nation && hex_snapshot_controller(h) != nation) continue;
      if (hex_controller(h) == nation) continue;
      set_hex_controller(h, nation);
      redraw_hex(x, y);
    }
}

void leave_war(int a, int b) { clear_relation_bits(a, b, REL_AT_WAR); }

// The minor goes back to neutrality; the allies that came in with the
// declarer leave its war.
void release_minor(int declarer, int minor) {
  restore_own_control(minor);
  nation_table[minor].setup_order = ORDER_NEUTRAL;
  if (minor != NATION_VICHY) remove_conquered_units(minor);
  for (int i = 1; i <= LAST_ALLIANCE_NATION; i++)
    if (i != declarer && relation_state(declarer, i) == REL_ALLIED && relation_has(i, minor, REL_BY_ALLIANCE))
      leave_war(i, minor);
}

// The alliances the declaration made come apart again.
void undo_alliance_wars(int a, int b) {
  for (int i = 1; i <= LAST_ALLIANCE_NATION; i++) {
    if (i == a) continue;
    if (relation_state(a, i) == REL_ALLIED && at_war_both_ways(i, b) && relation_has(b, i, REL_BY_ALLIANCE) &&
        relation_has(i, a, REL_BY_ALLIANCE))
      clear_relation_bits(a, i, REL_ALLIED);
    if (relation_state(b, i) == REL_ALLIED && at_war_both_ways(a, i) && relation_has(a, i, REL_BY_ALLIANCE))
      leave_war(a, i);
    if (relation_state(a, i) == REL_ALLIED && at_war_both_ways(i, b) && relation_has(b, i, REL_BY_ALLIANCE))
      leave_war(i, b);
  }
}

}  // namespace

void cancel_declaration_of_war(int declarer, int target) {
  if (!at_war_both_ways(declarer, target)) return;
  char text[80];
  std::snprintf(text, sizeof text, " %s's DoW on %s has been cancelled", nation_names[declarer], nation_names[target]);
  show_message_box(text);
  return_factors_to_allowance(target);
  clear_relation_bits(declarer, target, REL_AT_WAR | REL_DECLARED);
  if (target > LAST_MAJOR && nation_table[target].status != STATUS_MINOR_ALLY)
    release_minor(declarer, target);
  else if (declarer != NATION_USSR)
    undo_alliance_wars(declarer, target);
}
