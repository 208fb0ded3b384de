/*
 * Runs the start of each year and the sharing of BRPs from minors conquered by two allies.
 * run_year_start resolves strategic warfare, clears the grant records and runs the base
 * calculation with the mouse hidden. After turn 24 it then resets spending limits and starts the
 * game turn; otherwise it opens the strategic-warfare purchase. split_cooperative_conquest asks
 * each occupier how many BRPs it gives the other holder of the minor's city-like hexes.
 */
#include "strategy/production/year_start.h"

#include <cstdio>

#include "model/rules/mode_machine.h"
#include "model/rules/rule_predicates.h"
#include "model/rules/turn_hand_on.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "platform/gfx.h"
#include "strategy/grants/grant_records.h"
#include "strategy/strategic_warfare/strategic_warfare.h"
#include "strategy/strategic_warfare/sw_purchase.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/sound.h"

namespace {

constexpr std::uint32_t CITY_LIKE = HEX_CAPITAL | HEX_OBJECTIVE | HEX_PORT | HEX_CITY | HEX_DUAL_CITY | HEX_DUAL_PORT;

// computer_control read as a bit mask with bit side - 1 set for each computer-run side.
bool side_computer_run(int side) { return side >= SIDE_ALLIES && (computer_control & (1 << (side - 1))) != 0; }

bool shared_conquest(int status) {
  return status == STATUS_CONQUERED || status == STATUS_MINOR_ALLY || status == STATUS_INTERVENED;
}

void offer_split(int minor, int giver, int receiver) {
  char title[80], text[80];
  std::snprintf(title, sizeof title, "Divide the BRPs from the cooperative conquest of %s ", nation_names[minor]);
  std::snprintf(text, sizeof text, "Choose the number of BRPS that %s will give %s", nation_names[giver],
                nation_names[receiver]);
  if (side_computer_run(nation_side(giver))) queue_key('d', 0);
  int given = choose_number(title, text, nation_table[minor].brp_base);
  nation_table[giver].brps = static_cast<std::int16_t>(nation_table[giver].brps - given);
  nation_table[receiver].brps = static_cast<std::int16_t>(nation_table[receiver].brps + given);
}

}  // namespace

void run_year_start() {
  set_mode(MODE_YEAR_START, 0);
  resolve_strategic_warfare();
  reset_grant_records(0);
  gfx_show_mouse(0);
  play_sound("yss.raw");
  yearly_base_calculation();
  gfx_show_mouse(1);
  if (turn_number > 24) {
    reset_spending_limits();
    hand_on.start_game_turn();
  } else {
    open_sw_purchase();
  }
}

int cooperative_conquest_partners(int minor, int& first, int& second) {
  first = second = 0;
  bool have_first = false;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      const hex_rec& h = hex_at(x, y);
      if (hex_owner(h) != minor || !(h.terrain_word & CITY_LIKE)) continue;
      int holder = hex_controller(h);
      // The controller of the first city-like hex scanned is first. Each later hex held by another
      // nation becomes second, and the scan stops at the first of these with first's setup_order.
      // With none, 0 is returned, and second keeps the last different holder seen.
      if (!have_first) {
        first = holder;
        have_first = true;
        continue;
      }
      if (holder == first) continue;
      second = holder;
      if (holder < NATION_COUNT && first < NATION_COUNT &&
          nation_table[holder].setup_order == nation_table[first].setup_order)
        return 1;
    }
  return 0;
}

void split_cooperative_conquest() {
  for (int giver = 1; giver < NATION_COUNT; giver++)
    for (int minor = LAST_MAJOR + 1; minor < NATION_COUNT; minor++) {
      const nation_rec& m = nation_table[minor];
      if (minor == giver || !shared_conquest(m.status) || m.occupier != giver || !m.occupied) continue;
      int first = 0, second = 0;
      if (!cooperative_conquest_partners(minor, first, second)) continue;
      // The receiver is whichever partner is not the giver; no offer is made across sides or
      // between nations at war both ways.
      int receiver = first == giver ? second : first;
      if (nation_side(giver) != nation_side(receiver) || at_war_both_ways(giver, receiver)) continue;
      offer_split(minor, giver, receiver);
    }
}
