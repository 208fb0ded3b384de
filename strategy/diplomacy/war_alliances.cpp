/*
 * Spreads a new war along alliances by setting relation bits in both directions.
 * apply_war_alliances walks nations 1 to 41 once, and a nation drawn in as a's new ally then calls
 * join_alliance_wars, which puts it into its ally's wars and the ally into its own.
 */
#include "strategy/diplomacy/war_alliances.h"

#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "strategy/diplomacy/minor_allies.h"
#include "strategy/diplomacy/relation_bits.h"

namespace {

constexpr int LAST_ALLIANCE_NATION = 41;


bool allied_either_way(int a, int b) { return relation_state(a, b) == REL_ALLIED || relation_state(b, a) == REL_ALLIED; }

// A minor that has not joined a side of its own accord keeps out of the
// wars of the nations fighting its enemy.
bool stays_out(int nation) {
  int status = nation_table[nation].status;
  return nation > LAST_MAJOR && status != STATUS_INTERVENED && status != STATUS_MINOR_ALLY;
}

void enter_war(int a, int b) { add_relation_bits(a, b, REL_BY_ALLIANCE | REL_AT_WAR); }

void bring_poland_in() {
  int patron = nation_conquered(NATION_BRITAIN) ? NATION_USSR : NATION_BRITAIN;
  activate_minor_ally(NATION_POLAND, patron);
}

}  // namespace

void apply_war_alliances(int a, int b) {
  if (a == NATION_USSR && b == NATION_GERMANY) bring_poland_in();
  for (int i = 1; i <= LAST_ALLIANCE_NATION; i++) {
    if (i == a) continue;
    // There are three cases for each nation i. If i already fights b, is not allied with a and is
    // not conquered, it becomes a's ally, unless it is a minor that neither intervened nor became
    // a minor ally. Otherwise an ally of a not at war with b enters that war, and an ally of b
    // enters the war on a.
    if (at_war_both_ways(i, b) && !allied_either_way(i, a) && !nation_conquered(i)) {
      if (stays_out(i)) continue;
      add_relation_bits(i, a, REL_ALLIED);
      add_relation_bits(i, b, REL_BY_ALLIANCE);
      join_alliance_wars(i, a);
    } else if (relation_state(a, i) == REL_ALLIED && !nation_conquered(i) && !at_war_both_ways(i, b)) {
      enter_war(i, b);
    } else if (relation_state(b, i) == REL_ALLIED && !nation_conquered(i) && !at_war_both_ways(i, a)) {
      enter_war(i, a);
    }
  }
  if (ussr_may_dow_germany == 0 && at_war_both_ways(NATION_USSR, NATION_GERMANY)) ussr_may_dow_germany = 1;
}

void join_alliance_wars(int x, int y) {
  for (int j = 1; j <= LAST_ALLIANCE_NATION; j++) {
    if (j == x) continue;
    if (at_war_both_ways(j, x))
      enter_war(j, y);
    else if (at_war_both_ways(j, y))
      enter_war(j, x);
  }
}
