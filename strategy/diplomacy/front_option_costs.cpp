/*
 * Checks and charges each nation's front options as they are confirmed one nation at a time, and
 * steps back through them. The fronts work record holds the nation list and an index.
 * next_front_options validates the shown nation and charges its Offensives to the payer, then
 * opens the next nation or closes the grid and starts movement. undo_front_options steps the index
 * back and refunds that nation, pairing each charge with one refund.
 */
#include "strategy/diplomacy/front_option_costs.h"

#include <cstdio>

#include "model/rules/mode_machine.h"
#include "model/rules/turn_hand_on.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "strategy/diplomacy/front_options.h"
#include "ui/screens/nation_banner.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

std::uint8_t* front_grid_choices = nullptr;

namespace {

// The option bytes are read as an array from option_east on: index 0 Eastern, 1 Western, 2
// Mediterranean, so the three fields must stay adjacent in nation_rec.
const std::uint8_t* options_of(int n) { return &nation_table[n].option_east; }

// Who pays a nation's Offensives: the nation itself, a minor's controlling
// major, or nobody (0) for a minor without a status.
int offensive_payer(int n) {
  if (n <= LAST_MAJOR) return n;
  return nation_table[n].status == STATUS_NONE ? 0 : nation_table[n].occupier;
}

// At turn 2 Germany's Eastern Offensive is the opening blow and costs nothing.
bool offensive_is_free(int n, int front) {
  return n == NATION_GERMANY && front == 0 && turn_number == 2;
}

int france_refusal(const std::uint8_t* o) {
  if (o[0] != OPTION_PASS || o[2] != OPTION_PASS) return 146;
  if (o[1] == OPTION_ATTRITION) return 147;
  return 0;
}

bool disagrees(const std::uint8_t* mine, const std::uint8_t* theirs) {
  // A clash is a front where this nation does not pass and the other chose Offensive or Attrition,
  // but not the same option; a partner's Pass never clashes.
  for (int f = 0; f < 3; f++)
    if (mine[f] != OPTION_PASS && (theirs[f] == OPTION_OFFENSIVE || theirs[f] == OPTION_ATTRITION) &&
        theirs[f] != mine[f])
      return true;
  return false;
}

bool disagrees_with_allies(int n) {
  if (n > NATION_ITALY) return false;
  const std::uint8_t* mine = options_of(n);
  if (n >= NATION_GERMANY) return disagrees(mine, options_of(NATION_GERMANY)) || disagrees(mine, options_of(NATION_ITALY));
  for (int m = NATION_FRANCE; m <= NATION_USSR; m++)
    if (relation_state(n, m) == REL_ALLIED && disagrees(mine, options_of(m))) return true;
  return false;
}

int germany_refusal(int n) {
  const nation_rec& g = nation_table[NATION_GERMANY];
  // The turn must fall at remainder 3 of a four-turn cycle (turn 7: 7 % 4 = 3). While the whole
  // condition holds, only Germany's own Eastern Offensive is refused and the later German checks
  // are skipped.
  bool winter = russian_winter == 1 && turn_number % 4 == 3 && nation_table[NATION_USSR].status != STATUS_CONQUERED;
  if (winter) return n == NATION_GERMANY && g.option_east == OPTION_OFFENSIVE ? 149 : 0;
  if (turn_number == 2 && g.option_east != OPTION_OFFENSIVE && g.brps > OFFENSIVE_COST) return 150;
  if (turn_number > 2 && n == NATION_GERMANY && g.option_east == OPTION_PASS && g.brps > OFFENSIVE_COST &&
      has_units_on_map(NATION_POLAND))
    return 151;
  return 0;
}

int offensives_counted(int n) {
  int k = 0;
  // In these scenarios Germany's Eastern Offensive is left out of the count the cost checks use.
  bool east_waived = n == NATION_GERMANY && (scenario == SCENARIO_1939 || scenario == SCENARIO_CAMPAIGN);
  for (int f = 0; f < 3; f++)
    if (options_of(n)[f] == OPTION_OFFENSIVE && !(f == 0 && east_waived)) k++;
  return k;
}

int cost_refusal(int n) {
  int k = offensives_counted(n);
  int payer = offensive_payer(n);
  if (k == 0 || payer == 0) return 0;
  const nation_rec& p = nation_table[payer];
  // With k Offensives the payer needs 15 * k BRPs in hand and room under its limit: two Offensives
  // with brps_spent 20 and limit 45 give 20 + 30 = 50 > 45, refused.
  if (p.brps < OFFENSIVE_COST * k) return 152;
  if (p.spending_limit < p.brps_spent + OFFENSIVE_COST * k) return 153;
  return 0;
}

// The checks run in a fixed order and the first nonzero message number is returned: France's
// options after its capital is lost, agreement with allies, Germany's rules, then cost.
int front_options_refusal(int n) {
  if (n == NATION_FRANCE && nation_table[n].status == STATUS_CAPITAL_LOST) {
    if (int r = france_refusal(options_of(n))) return r;
  }
  if (disagrees_with_allies(n)) return 148;
  if (int r = germany_refusal(n)) return r;
  return cost_refusal(n);
}

// Moves 15 BRPs per charged Offensive between the payer's treasury and its
// spending of this turn: sign 1 charges, -1 gives back.
void settle_offensives(int n, int sign) {
  int payer = offensive_payer(n);
  if (payer == 0) return;
  nation_rec& p = nation_table[payer];
  for (int f = 0; f < 3; f++) {
    if (options_of(n)[f] != OPTION_OFFENSIVE || offensive_is_free(n, f)) continue;
    p.brps = static_cast<std::int16_t>(p.brps - sign * OFFENSIVE_COST);
    p.brps_spent += sign * OFFENSIVE_COST;
  }
}

void open_nation(fronts_work_rec* work) {
  int n = work->nations[work->nation_index];
  show_nation_banner(n);
  if (n > NATION_ITALY)
    std::snprintf(work->title, sizeof work->title, "%s", nation_names[n]);
  else
    std::snprintf(work->title, sizeof work->title, "%s -  BRPS left: %d", nation_names[n], spendable_brps(n));
  front_grid_choices = &nation_table[n].option_east;
  refresh_front_option_buttons();
  redraw_window(WIN_HEX_INFO);
}

void finish_front_options() {
  front_grid_choices = nullptr;
  set_work_buffer(WORKBUF_NONE);
  set_mode(MODE_ALLY_ORDER, 1);
  hand_on.start_movement();
  redraw_window(WIN_HEX_INFO);
}

}  // namespace

int validate_front_options(int nation, int show) {
  int refusal = front_options_refusal(nation);
  if (refusal == 0) return 1;
  if (show) show_error_message(refusal);
  return 0;
}

void next_front_options() {
  if (computer_control & (phasing_side == SIDE_AXIS ? 2 : 1)) pause_seconds(1);
  ai_dispatch_pending = 1;
  fronts_work_rec* work = fronts_work();
  if (!work || work->nation_count == 0) {
    finish_front_options();
    return;
  }
  int n = work->nations[work->nation_index];
  show_nation_banner(n);
  // A refused nation stays shown with the index unchanged, so its options can be changed and
  // confirmed again.
  if (!validate_front_options(n, 1)) return;
  settle_offensives(n, 1);
  if (++work->nation_index < work->nation_count) {
    open_nation(work);
    return;
  }
  show_nation_banner(SIDE_BANNER);
  close_front_options();
  finish_front_options();
}

void undo_front_options() {
  fronts_work_rec* work = fronts_work();
  if (!work || work->nation_index == 0) return;
  work->nation_index--;
  // The index is stepped back first so the refund goes to the nation charged when it was
  // confirmed.
  settle_offensives(work->nations[work->nation_index], -1);
  open_nation(work);
}
