#include "ai_operations/economy/sw_orders.h"

#include <algorithm>

#include "ai_operations/turn/input_macros.h"
#include "ai_operations/turn/replay.h"
#include "model/map/hex_geometry.h"
#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "strategy/strategic_warfare/strategic_warfare.h"
#include "strategy/strategic_warfare/sw_computer_amounts.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/input_queue.h"

namespace {

constexpr int ALLIED_PRICE = 3;
constexpr int GERMAN_AIR_OWED = 5;

// What the Allied amounts leave for the USA once Britain has bought.
int us_sac = 0;
int us_asw = 0;

// The first German air unit of the hex's stack not clicked yet in this
// removal (the stack is read afresh from its head after every replay).
stack_rec* next_german_air(int x, int y, const std::vector<const stack_rec*>& clicked) {
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    if (u->kind != KIND_AIR || u->nationality != NATION_GERMANY) continue;
    bool seen = false;
    for (const stack_rec* c : clicked) seen = seen || c == u;
    if (!seen) return u;
  }
  return nullptr;
}

}  // namespace

void british_sw_share(int british_brps, int sac, int asw, int& british_sac, int& british_asw) {
  int affordable = british_brps / 10 / ALLIED_PRICE;
  british_sac = std::clamp(sac, 0, std::max(affordable, 0));
  affordable -= british_sac;
  british_asw = std::clamp(asw, 0, std::max(affordable, 0));
}

void ai_buy_axis_sw() {
  int subs = 0, interceptors = 0;
  ai_axis_sw_amounts(subs, interceptors);
  queue_sw_purchase_axis(interceptors, subs);
  queue_done_key();
}

void ai_buy_british_sw() {
  int sac = 0, asw = 0;
  ai_allied_sw_amounts(sac, asw);
  int british_sac = 0, british_asw = 0;
  british_sw_share(nation_table[NATION_BRITAIN].brps, sac, asw, british_sac, british_asw);
  us_sac = sac - british_sac;
  us_asw = asw - british_asw;
  queue_sw_purchase_allied(british_asw, british_sac);
  queue_done_key();
}

void ai_buy_us_sw() {
  // With Britain fallen the USA buys the whole Allied amounts itself.
  if (nation_table[NATION_BRITAIN].status == STATUS_CONQUERED) ai_allied_sw_amounts(us_sac, us_asw);
  queue_sw_purchase_allied(us_asw, us_sac);
  queue_done_key();
  us_sac = us_asw = 0;
}

// The loss step acts on the top unit of a clicked hex, so each German air
// unit is brought to the top before its click is replayed; its factors are
// read first, since the step may put it back in the pool.
void ai_remove_german_air() {
  int owed = GERMAN_AIR_OWED;
  std::vector<const stack_rec*> clicked;
  for (int x = 0; x < MAP_COLUMNS && owed > 0; x++)
    for (int y = 0; y < MAP_ROWS && owed > 0; y++)
      while (owed > 0) {
        stack_rec* unit = next_german_air(x, y, clicked);
        if (!unit) break;
        clicked.push_back(unit);
        int factors = unit_factors(unit);
        if (!bring_unit_to_top(unit, x, y)) continue;
        queue_hex_click(x, y);
        replay_queued_input_now();
        owed -= factors;
      }
}
