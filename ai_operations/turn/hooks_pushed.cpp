// The computer player's answers in the steps pushed over the turn's steps:
// units to eliminate, ports for the Italian fleet, the Suez blockade fleet
// and forced rebasing.
#include "ai_operations/combat/combat_losses.h"
#include "ai_operations/turn/input_macros.h"
#include "ai_operations/turn/replay.h"
#include "ai_operations/turn/step_hooks.h"
#include "ai_operations/turn/trace_messages.h"
#include "model/map/hex_geometry.h"
#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "strategy/conquest/italian_surrender.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int LOSS_PREFERENCE_ENTRIES = 11;
constexpr int BLOCKADE_FLEET_FACTORS = 9;
// The Axis keeps the Italian fleet of 1944 at Venice.
constexpr int VENICE_X = 20, VENICE_Y = 20;

int planner_category(const stack_rec& u) { return u.kind == KIND_GROUND && u.type ? u.type->category : 0; }

// The outlined unit of the hex that the fixed preference names first.
stack_rec* preferred_outlined_unit(int x, int y) {
  int factors = 0;
  for (int i = 0; i < LOSS_PREFERENCE_ENTRIES; i++) {
    int category = loss_preference_fixed(i, factors);
    for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
      if (u->outline && u->kind != KIND_NAVAL && planner_category(*u) == category && unit_factors(u) == factors)
        return u;
  }
  return nullptr;
}

stack_rec* first_outlined_unit(int x, int y) {
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->outline) return u;
  return nullptr;
}

// What a port step without a chooser of factors answers for the amount.
constexpr int NO_CHOOSER = -1;

// A step that would wait for a person to pick a port: each candidate hex is
// clicked in map order until the step ends. A chooser of how many factors
// the port takes is given what is still to place (it stops at what fits);
// a step without one gets no keys, which would fall to the step beneath.
// A port that took factors is clicked again while it is still a candidate:
// one click places one fleet, and what is left may fit there too.
template <typename hex_test, typename amount_left>
void click_until_done(hex_test candidate, amount_left amount) {
  for (int x = 0; x < MAP_COLUMNS && !dialog_done; x++)
    for (int y = 0; y < MAP_ROWS && !dialog_done; y++)
      while (!dialog_done && candidate(x, y)) {
        const int factors = amount();
        queue_hex_click(x, y);
        if (factors != NO_CHOOSER) queue_amount_keys(factors);
        replay_queued_input_now();
        if (factors == NO_CHOOSER || amount() == factors) break;
      }
}

}  // namespace

void ai_hook_eliminate() {
  show_ai_message(96);
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      stack_rec* u = first_outlined_unit(x, y);
      if (!u) continue;
      // A unit of a size the preference has no entry for is still given up
      // (the first outlined one), so that the click never meets an
      // unoutlined unit on top, which the step would pass over for ever.
      if (stack_rec* preferred = preferred_outlined_unit(x, y)) u = preferred;
      bring_unit_to_top(u, x, y);
      queue_hex_click(x, y);
      return;
    }
}

void ai_hook_italian_fleet_port() {
  show_ai_message(20);
  if (scenario == SCENARIO_1944) {
    show_ai_message(152);
    queue_hex_click(VENICE_X, VENICE_Y);
    replay_queued_input_now();
  }
  // Where Venice cannot take it, the first German Mediterranean port does.
  click_until_done(
      [](int x, int y) { return german_controlled_port(x, y) && (hex_water_fronts(hex_at(x, y)) & FRONT_MED); },
      [] { return NO_CHOOSER; });
}

// Only a port whose sea held Italian factors can take them: a click on
// another would end the seizure with nothing placed.
void ai_hook_italian_fleet_seizure() {
  show_ai_message(97);
  click_until_done([](int x, int y) { return seizable_factors_at(x, y) > 0; }, [] { return seized_factors_left; });
}

// The blockade would wait for a person to pick its fleet: the first Allied
// 9-factor fleet on the map is taken.
void ai_hook_suez_blockade() {
  show_ai_message(98);
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->kind == KIND_NAVAL && nation_table[u->nationality].setup_order == ORDER_ALLIED_MAJOR &&
            unit_factors(u) == BLOCKADE_FLEET_FACTORS) {
          bring_unit_to_top(u, x, y);
          queue_hex_click(x, y);
          return;
        }
}

void ai_hook_forced_rebase() {
  show_ai_message(95);
  // With no hex outlined, Done sends the units to their nearest bases.
  if (!queue_marked_base_click()) queue_ai_done();
}
