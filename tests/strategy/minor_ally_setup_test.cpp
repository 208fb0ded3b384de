// The queue of the minor-ally set-up: from turn 9, in the Axis turn,
// Germany's four minor allies join it and set up, unless the USSR is at war
// with one of them while Germany is not.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "strategy/setup/minor_ally_setup.h"
#include "strategy/setup/setup_phase.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/ui_fixture.h"

namespace {

class minor_ally_setup : public ui_test {
 protected:
  std::unique_ptr<synthetic_world> world;

  void TearDown() override {
    set_work_buffer(WORKBUF_NONE);
    world.reset();
    ui_test::TearDown();
  }
  // Germany and the USSR at peace; nations 8, 10, 12 and 16 neutral, each
  // with an infantry unit in its pool.
  void fresh() {
    set_work_buffer(WORKBUF_NONE);
    world.reset();
    world = std::make_unique<synthetic_world>();
    world->standard_alignments();
    for (auto [a, b] : {std::pair{NATION_GERMANY, NATION_USSR}, std::pair{NATION_USSR, NATION_GERMANY}})
      nation_table[a].relation[b] &= ~REL_STATE_MASK;
    for (int n : {8, 10, 12, 16}) world->pool_unit(n, 0, KIND_GROUND, 2);
  }
  std::vector<int> queued() {
    std::vector<int> nations;
    if (const setup_work_rec* work = setup_work())
      for (int i = 0; i < work->entry_count; ++i) nations.push_back(work->entries[i].nation);
    return nations;
  }
};

TEST_F(minor_ally_setup, GermanysMinorAlliesJoinFromTurn9InTheAxisTurn) {
  struct activation_case {
    const char* what;
    int turn, side;
    bool germany_at_war_with_ussr;
    std::vector<int> at_war_with_ussr;
    std::vector<int> joined;  // in queue order
  };
  const std::vector<activation_case> cases = {
      {"turn 9, Axis: all four, Finland before Hungary", 9, SIDE_AXIS, false, {}, {8, 10, 16, 12}},
      {"turn 8: not yet", 8, SIDE_AXIS, false, {}, {}},
      {"the Allied turn: never", 12, SIDE_ALLIES, false, {}, {}},
      {"a minor at war with the USSR while Germany is not stays out", 9, SIDE_AXIS, false, {10}, {8, 16, 12}},
      {"with Germany at war with the USSR it joins", 9, SIDE_AXIS, true, {10}, {8, 10, 16, 12}},
  };
  for (const activation_case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    turn_number = c.turn;
    phasing_side = c.side;
    if (c.germany_at_war_with_ussr) world->at_war(NATION_GERMANY, NATION_USSR);
    for (int n : c.at_war_with_ussr) world->at_war(n, NATION_USSR);
    dialog_answers answers;
    current_mode = MODE_DIPLOMACY;
    current_sub_mode = SUB_DIPLOMACY_ALLY_SETUP;
    setup_new_minor_allies();
    if (c.joined.empty()) {
      EXPECT_EQ(current_sub_mode, SUB_DIPLOMACY_FRONT_OPTIONS) << "nobody to set up: front options at once";
      continue;
    }
    EXPECT_EQ(queued(), c.joined);
    EXPECT_EQ(current_sub_mode, SUB_DIPLOMACY_ALLY_SETUP);
    EXPECT_EQ(answers.count(shown_kind::message), static_cast<int>(c.joined.size())) << "each activation is told";
    for (int n : c.joined) {
      EXPECT_EQ(nation_table[n].status, STATUS_MINOR_ALLY) << n;
      EXPECT_EQ(nation_table[n].occupier, NATION_GERMANY) << n;
      EXPECT_EQ(relation_nibble(n, NATION_GERMANY), REL_ALLIED) << n;
    }
  }
}

// A joining minor's Done is refused with a box until its pool is placed and a
// ground unit holds its capital; the minor stays at its set-up.
TEST_F(minor_ally_setup, DoneIsRefusedUntilThePoolIsPlacedAndTheCapitalHeld) {
  constexpr int FINLAND = 8, CAPITAL_X = 30, CAPITAL_Y = 5;
  struct done_case {
    const char* text;
    bool unit_placed;  // Finland's infantry taken from its pool
    int unit_x;        // ... and stood here
  };
  const done_case cases[] = {
      {"You must place a ground unit in the capital of the country", true, CAPITAL_X + 1},
      {"You must setup all of this nations units", false, CAPITAL_X},
  };
  for (const done_case& c : cases) {
    SCOPED_TRACE(c.text);
    fresh();
    turn_number = 9;  // Finland joins Germany
    phasing_side = SIDE_AXIS;
    world->set_hex(CAPITAL_X, CAPITAL_Y, FINLAND, FINLAND);
    world->set_hex(CAPITAL_X + 1, CAPITAL_Y, FINLAND, FINLAND);
    hex_at(CAPITAL_X, CAPITAL_Y).terrain_word |= HEX_CAPITAL;
    current_mode = MODE_DIPLOMACY;
    current_sub_mode = SUB_DIPLOMACY_ALLY_SETUP;
    {
      dialog_answers joined;
      setup_new_minor_allies();
    }
    ASSERT_EQ(setup_work()->nation, FINLAND);
    if (c.unit_placed) push_unit(hex_at(c.unit_x, CAPITAL_Y).units, pop_unit(nation_table[FINLAND].pool[0]));
    // The capital held, only the infantry left in the pool holds Done.
    if (!c.unit_placed) world->place(c.unit_x, CAPITAL_Y, KIND_GROUND, FINLAND, 2);
    dialog_answers answers;
    next_setup_nation();
    EXPECT_EQ(answers.message_screens(), std::vector<std::uint32_t>{screen_of_message_box(c.text)});
    EXPECT_EQ(setup_work()->nation, FINLAND) << "Finland stays at its set-up";
    EXPECT_EQ(current_sub_mode, SUB_DIPLOMACY_ALLY_SETUP);
  }
}

}  // namespace
