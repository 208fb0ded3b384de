/*
 * Computes the computer player's yearly strategic-warfare purchases from a tenth of each side's
 * BRPs. Germany's interceptors answer a random guess at the Allied bombers, and its submarines
 * take what is left. The Allies' ASW answers a random guess at German submarines, and SAC takes
 * the rest of their budget at ALLIED_PRICE per factor.
 */
#include "strategy/strategic_warfare/sw_computer_amounts.h"

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "strategy/production/year_factor.h"

namespace {

constexpr int US_ENTRY_TURN = 12;
constexpr int ALLIED_PRICE = 3;

// The opening purchase of the later scenarios is left to the players.
bool no_purchase_this_year() {
  // On these scenario turns all amounts stay 0.
  return (scenario == SCENARIO_1939 && turn_number == 12) || (scenario == SCENARIO_1942 && turn_number == 20) ||
         (scenario == SCENARIO_CAMPAIGN && turn_number == 24);
}

bool britain_conquered() { return nation_table[NATION_BRITAIN].status == STATUS_CONQUERED; }
int brps(int nation) { return nation_table[nation].brps; }
int us_tenth() { return turn_number >= US_ENTRY_TURN ? brps(NATION_USA) / 10 : 0; }
int british_tenth() { return britain_conquered() ? 0 : brps(NATION_BRITAIN) / 10; }
int german_tenth() { return brps(NATION_GERMANY) / 10; }

}  // namespace

int ai_interceptor_amount() {
  int bombers = us_tenth() / ALLIED_PRICE + british_tenth() / ALLIED_PRICE + sw_sac;
  // Example: USA 300 and Britain 150 BRPs with 2 SAC in play give bombers 10 + 5 + 2 = 17. The
  // guess from random_below(18), less the interceptors in play, floors at 0, and an amount costing
  // more than the German tenth at 2 each is cut to half that tenth.
  int wanted = random_below(bombers + 1) - sw_interceptors;
  if (wanted < 0) wanted = 0;
  return 2 * wanted > german_tenth() ? german_tenth() / 2 : wanted;
}

void ai_axis_sw_amounts(int& subs, int& interceptors) {
  subs = interceptors = 0;
  if (no_purchase_this_year()) return;
  interceptors = ai_interceptor_amount();
  // Each interceptor costs 2 of the tenth; the rest buys submarines at 2 each.
  subs = (german_tenth() - 2 * interceptors) / 2;
}

void ai_allied_sw_amounts(int& sac, int& asw) {
  sac = asw = 0;
  if (no_purchase_this_year()) return;
  int half = german_tenth() / 2;
  int budget = us_tenth() + british_tenth();
  int expected = half ? divided_by_year_factor(random_below(half + 1)) : 0;
  // The ASW needed beyond what is in play, in halves of the year's strength.
  int needed = (2 * expected - sw_asw * year_factor_halves()) / 2;
  if (needed < 0) needed = 0;
  // When the budget cannot buy all the ASW needed, it all goes to ASW and SAC gets nothing.
  if (budget / ALLIED_PRICE < needed) {
    asw = budget / ALLIED_PRICE;
  } else {
    asw = needed;
    sac = (budget - ALLIED_PRICE * needed) / ALLIED_PRICE;
  }
}
