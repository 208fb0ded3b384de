// The Done of a computer-run nation at the set-up of a new game: held, as a
// person's is, while its own country has room for what it left in the
// pool, and let go with a word on the message line when there is none.
#include <gtest/gtest.h>

#include <string>

#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "strategy/setup/setup_phase.h"
#include "strategy/setup/setup_queue.h"
#include "tests/support/game_screen.h"
#include "ui/toolkit/messages.h"

namespace {

// The USSR's place in the 1944 queue; it meets no garrison rule and is not
// the last nation, whose Done ends the set-up.
constexpr int USSR_ENTRY = 3;

class computer_setup_done : public scenario_screen_test {
 protected:
  void SetUp() override {
    start_scenario(SCENARIO_1944);
    make_setup_entry_current(USSR_ENTRY);
    computer_control = SIDE_ALLIES;
  }
  void TearDown() override {
    computer_control = 0;
    scenario_screen_test::TearDown();
  }
  // The USSR's ground units taken off the pool, and 5 air factors left with
  // a 5-factor counter to take them.
  static void leave_only_air() {
    nation_rec& ussr = nation_table[NATION_USSR];
    for (stack_rec*& head : ussr.pool)
      while (head && head->kind == KIND_GROUND) free_unit(pop_unit(head));
    ussr.air_to_place = 5;
    ussr.naval_to_place = 0;
  }
};

TEST_F(computer_setup_done, HeldWhileTheCountryHasRoomForTheAirLeft) {
  if (!nation_table) GTEST_SKIP() << "no world data";
  ASSERT_EQ(setup_work()->nation, NATION_USSR);
  leave_only_air();
  const int air_slot = largest_pool_air(NATION_USSR, 5);
  ASSERT_NE(air_slot, NO_POOL_SLOT) << "a 5-factor counter in the pool";
  const int counters = unit_list_length(nation_table[NATION_USSR].pool[air_slot]);
  next_setup_nation();
  // The next nation's Done would go on to the rest of the set-up.
  ASSERT_EQ(setup_work()->nation, NATION_USSR) << "the USSR stays at its set-up";
  EXPECT_STREQ(message_line_text, "You must setup all of this nations units");

  // Every hex of the USSR held by another: no room, and the set-up goes on.
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      if (hex_owner(hex_at(x, y)) == NATION_USSR) set_hex_controller(hex_at(x, y), NATION_GERMANY);
  next_setup_nation();
  EXPECT_NE(setup_work()->nation, NATION_USSR) << "the next nation sets up";
  EXPECT_EQ(unit_list_length(nation_table[NATION_USSR].pool[air_slot]), counters) << "the air stays in the pool";
}

}  // namespace
