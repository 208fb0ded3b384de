/*
 * Turns strategic-warfare purchase amounts into queued button clicks and a Done key for each
 * buying side, and pays German air losses by clicking hexes. Britain buys first within its BRPs
 * and leaves the rest of the Allied amounts in us_sac and us_asw. ai_buy_us_sw spends and clears
 * them, so the British purchase has to run before the US one for the USA to buy the remainder.
 */
#include "ai_operations/sw_orders.h"

#include "model/codes.h"
#include "model/factor_sums.h"
#include "model/game_state.h"
#include "model/hex_map.h"
#include "model/nations.h"
#include "model/units.h"
#include "strategy/strategic_warfare.h"
#include "strategy/sw_computer_amounts.h"
#include "strategy/sw_purchase.h"
#include "ui/input_queue.h"

namespace {

constexpr int ALLIED_PRICE = 3;

// What the Allied amounts leave for the USA once Britain has bought.
int us_sac = 0;
int us_asw = 0;

// Looks up the button's point once, then queues that many clicks on it; 0 times queues none.
void press_times(unsigned button_id, int times) {
  int x = 0, y = 0;
  sw_button_point(button_id, x, y);
  for (int i = 0; i < times; i++) queue_mouse_click(1, 1, x, y);
}

// First-column and second-column presses, then Done.
void queue_purchase(int first, int second) {
  press_times(1, first);
  press_times(3, second);
  queue_key('d', 0);
}

}  // namespace

void ai_buy_axis_sw() {
  int subs = 0, interceptors = 0;
  ai_axis_sw_amounts(subs, interceptors);
  // Interceptors go in the first column and submarines in the second.
  queue_purchase(interceptors, subs);
}

void ai_buy_british_sw() {
  int sac = 0, asw = 0;
  ai_allied_sw_amounts(sac, asw);
  // Example: 95 BRPs gives 95/10 = 9, then 9/3 = 3 affordable units. With sac 2 and asw 4, Britain
  // buys 2 SAC and 1 ASW, leaving the USA 0 SAC and 3 ASW. SAC is always filled before ASW.
  int affordable = nation_table[NATION_BRITAIN].brps / 10 / ALLIED_PRICE;
  int british_sac = sac < affordable ? sac : affordable;
  affordable -= british_sac;
  int british_asw = asw < affordable ? asw : affordable;
  us_sac = sac - british_sac;
  us_asw = asw - british_asw;
  queue_purchase(british_asw, british_sac);
}

void ai_buy_us_sw() {
  // With Britain fallen the USA buys the whole Allied amounts itself.
  if (nation_table[NATION_BRITAIN].status == STATUS_CONQUERED) ai_allied_sw_amounts(us_sac, us_asw);
  queue_purchase(us_asw, us_sac);
  // Cleared so that a later US purchase with no British one before it buys nothing, unless Britain
  // is conquered.
  us_sac = us_asw = 0;
}

void ai_remove_german_air() {
  // Scans column by column and clicks each hex whose top stack is German air, subtracting that
  // unit's factors until nothing is owed. The last click may overshoot, and only the top stack of
  // each hex is checked.
  int owed = sw_air_loss_due;
  for (int x = 0; x < MAP_COLUMNS && owed > 0; x++)
    for (int y = 0; y < MAP_ROWS && owed > 0; y++) {
      const stack_rec* top = hex_at(x, y).units;
      if (!top || top->kind != KIND_AIR || top->nationality != NATION_GERMANY) continue;
      queue_hex_click(x, y);
      owed -= unit_factors(top);
    }
}
