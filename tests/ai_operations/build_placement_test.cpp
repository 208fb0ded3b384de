// The computer's build placement on the 1939 map: an earmarked counter is
// bought while its price fits the spending limit less what was spent this
// turn, exactly at it included.
#include <gtest/gtest.h>

#include "ai_operations/economy/build_placement.h"
#include "model/rules/hex_lists.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "strategy/production/build_phase.h"
#include "strategy/production/construction.h"
#include "tests/support/game_screen.h"

namespace {

class build_placement : public scenario_screen_test {
 protected:
  // Plays the 1939 scenario with the Allies phasing on turn 2, the build phase started and the
  // computer running the Allies.
  void SetUp() override {
    start_scenario(SCENARIO_1939);
    load_ops_hex_lists();
    phasing_side = SIDE_ALLIES;
    turn_number = 2;
    start_build_phase();
    computer_control = SIDE_ALLIES;
  }
  void TearDown() override {
    // computer_control is reset before the base teardown so later tests do not inherit it.
    computer_control = 0;
    scenario_screen_test::TearDown();
  }
};

TEST_F(build_placement, AnEarmarkPricedExactlyAtTheLimitLeftIsBuilt) {
  nation_rec& britain = nation_table[NATION_BRITAIN];
  int slot = -1;
  for (int s = 0; s < POOL_SLOT_COUNT && slot < 0; s++) {
    const stack_rec* u = britain.pool[s];
    if (u && u->kind == KIND_GROUND && u->type && u->type->category == CATEGORY_INFANTRY) slot = s;
  }
  ASSERT_GE(slot, 0);
  const int price = unit_build_cost(britain.pool[slot]);
  struct row {
    int limit;
    bool built;
  } const rows[] = {{price, false}, {price + 1, true}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.limit);
    for (int s = 0; s < POOL_SLOT_COUNT; s++)
      for (stack_rec* u = britain.pool[s]; u; u = u->next) u->allied_goal = u->turn_flags = 0;
    britain.pool[slot]->allied_goal = NATION_BRITAIN;
    // A treasury of 100 keeps the spending limit the only constraint.
    britain.brps = 100;
    britain.spending_limit = static_cast<std::int16_t>(r.limit);
    britain.brps_spent = 1;
    const int in_pool = unit_list_length(britain.pool[slot]);
    ai_place_builds(NATION_BRITAIN, SIDE_ALLIES);
    // A build takes one counter from that slot's list.
    EXPECT_EQ(unit_list_length(britain.pool[slot]), r.built ? in_pool - 1 : in_pool);
    EXPECT_EQ(britain.brps_spent, r.built ? 1 + price : 1);
  }
}

}  // namespace
