// The queue of the minor-ally set-up: from turn 9, in the Axis turn,
// Germany's four minor allies join it and set up, unless the USSR is at war
// with one of them while Germany is not.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/work_buffer.h"
#include "strategy/setup/minor_ally_setup.h"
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

}  // namespace
