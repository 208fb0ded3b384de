/*
 * Decides when the German Eastern garrison lets the USSR declare war on Germany, and settles or
 * cancels pending Soviet declarations. ussr_may_dow_germany is the shared flag: once it is set,
 * garrison_rule_applies is false and no further message is shown.
 */
#include "strategy/diplomacy/soviet_war_permission.h"

#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/rules/nation_presence.h"
#include "strategy/diplomacy/declarations.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/sound.h"

namespace {

bool permission_settled() {
  return at_war_both_ways(NATION_GERMANY, NATION_USSR) || nation_conquered(NATION_GERMANY) || nation_conquered(NATION_USSR);
}

bool garrison_rule_applies() {
  return (scenario == SCENARIO_1939 || scenario == SCENARIO_CAMPAIGN) && phasing_side == SIDE_AXIS &&
         ussr_may_dow_germany == 0 && german_factors_on_east_front() < EAST_FRONT_GARRISON;
}

bool counted_on_east_front(const hex_rec& h) {
  int owner = hex_owner(h);
  return (hex_land_fronts(h) & FRONT_EAST) && owner != 16 && owner != 19;
}

}  // namespace

int german_factors_on_east_front() {
  int factors = 0;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      const hex_rec& h = hex_at(x, y);
      if (!counted_on_east_front(h)) continue;
      for (const stack_rec* u = h.units; u; u = u->next)
        if (u->controller == NATION_GERMANY && (u->kind == KIND_GROUND || u->kind == KIND_AIR))
          factors += unit_factors(u);
    }
  return factors;
}

void check_soviet_dow_permission(int kind) {
  if (permission_settled() || !garrison_rule_applies()) return;
  // Only kinds 0 and 1 set the flag; kind 2 warns only when bit 2 of computer_control is clear,
  // and any other kind does nothing.
  if (kind == 0 || kind == 1) {
    play_sound("russia.raw");
    show_message_box("The U.S.S.R is free to declare war on Germany (and/or her Minor-Allies)");
    ussr_may_dow_germany = 1;
  } else if (kind == 2 && !(computer_control & 2)) {
    show_message_box("Germany must leave 20 ground/air factors on the Eastern Front or the U.S.S.R. may declare war on her");
  }
}

void settle_soviet_dow_captures() {
  if (phasing_side != SIDE_AXIS) return;
  for (int n = 0; n < NATION_COUNT; n++) {
    if (!nation_table[n].dow_capture_flag) continue;
    if (at_war_both_ways(NATION_GERMANY, NATION_USSR)) {
      nation_table[n].dow_capture_flag = 0;
      return;
    }
    // Soviet-held territory is tested first, so a nation that has both that and a German garrison
    // is settled, not cancelled; with neither, the flag stays set for a later call.
    if (nation_holds_territory_of(NATION_USSR, n)) {
      nation_table[n].dow_capture_flag = 0;
    } else if (has_german_garrison(n)) {
      cancel_declaration_of_war(NATION_USSR, n);
      nation_table[n].dow_capture_flag = 0;
    }
  }
}
