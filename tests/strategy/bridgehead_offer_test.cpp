// After an attack: the phasing side's units standing in the attacked hex
// take it, and an attack across water on an occupied hex may leave a
// bridgehead there.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/work_buffer.h"
#include "strategy/conquest/conquest.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/ui_fixture.h"

namespace {

// The attacked hex. fresh() makes it Polish-owned and Polish-controlled, and every row reads its
// controller and its stack here.
constexpr int TX = 20, TY = 10;  // the attacked hex, Polish

// Each row rebuilds the world through fresh(), so the globals that offer_bridgehead reads start
// over for every case: the phasing side, the combat record and the two attack flags.
class bridgehead_offer : public ui_test {
 protected:
  std::unique_ptr<synthetic_world> world;

  // The combat record is freed only while movement work exists. The two attack flags are globals,
  // so they are zeroed here to keep a row's water crossing out of later tests.
  void TearDown() override {
    if (movement_work()) free_combat_record();
    set_work_buffer(WORKBUF_NONE);
    world.reset();
    attack_across_water = attack_hex_occupied = 0;
    ui_test::TearDown();
  }
  // Germany at war with Poland, attacking in its own turn; the target is
  // Polish and the Axis has one bridgehead counter left.
  void fresh() {
    // The previous row's combat record and world are dropped before a new world is made, so no row
    // sees units or a record left by the row before it.
    if (movement_work()) free_combat_record();
    set_work_buffer(WORKBUF_NONE);
    world.reset();
    world = std::make_unique<synthetic_world>();
    world->standard_alignments();
    world->set_order(NATION_POLAND, ORDER_ALLIED_MINOR);
    world->at_war(NATION_GERMANY, NATION_POLAND);
    world->set_hex(TX, TY, NATION_POLAND, NATION_POLAND);
    phasing_side = SIDE_AXIS;
    computer_control = 0;
    // Movement work is allocated before the combat record, because TearDown and fresh() free the
    // record only while movement work exists.
    alloc_movement_work();
    combat_rec* c = alloc_combat_record();
    c->target_x = TX;
    c->target_y = TY;
  }
  // Walks the target's stack through next and counts the bridgehead counters. A stack with two
  // would give 2, which the "no second" row rules out.
  int bridgeheads_in_target() {
    int n = 0;
    for (const stack_rec* u = hex_at(TX, TY).units; u; u = u->next) n += u->kind == KIND_BRIDGEHEAD;
    return n;
  }
};

TEST_F(bridgehead_offer, PhasingUnitsInTheTargetTakeItAndMayLeaveABridgehead) {
  // A row gives who stands in the target beforehand, the two attack flags and the yes/no answers
  // queued. It then gives the expected controller, the number of questions and the number of
  // bridgeheads after the offer.
  struct offer_case {
    const char* what;
    bool german_in_target, polish_in_target, bridgehead_there;
    bool across_water, occupied;
    std::deque<bool> answers;
    int controller_after;
    int questions;
    int bridgeheads_after;
  };
  const std::vector<offer_case> cases = {
      {"nobody of the phasing side there: nothing", false, true, false, true, true, {true}, NATION_POLAND, 0, 0},
      {"a German unit alone: Germany takes it, over land no question", true, false, false, false, true, {},
       NATION_GERMANY, 0, 0},
      {"across water on an occupied hex: yes leaves a bridgehead", true, false, false, true, true, {true},
       NATION_GERMANY, 1, 1},
      {"answered no: none, and the crossing is forgotten", true, false, false, true, true, {false}, NATION_GERMANY, 1,
       0},
      {"the hex was empty before: no question", true, false, false, true, false, {}, NATION_GERMANY, 0, 0},
      {"a bridgehead already there: no second", true, false, true, true, true, {true}, NATION_GERMANY, 0, 1},
      {"Polish ground units still there: not taken", true, true, false, false, true, {}, NATION_POLAND, 0, 0},
  };
  for (const offer_case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    // A spare bridgehead is built in the neighbouring hex, unlinked from it and made
    // bridgehead_pool[1]. The hex is left empty and the pool holds one counter.
    world->place(TX - 1, TY, KIND_BRIDGEHEAD, SIDE_AXIS - 1);  // into the Axis pool below
    stack_rec* spare = hex_at(TX - 1, TY).units;
    hex_at(TX - 1, TY).units = nullptr;
    bridgehead_pool[1] = spare;
    if (c.bridgehead_there) world->place(TX, TY, KIND_BRIDGEHEAD, SIDE_AXIS - 1);
    if (c.polish_in_target) world->place(TX, TY, KIND_GROUND, NATION_POLAND, 2);
    if (c.german_in_target) world->place(TX, TY, KIND_GROUND, NATION_GERMANY, 4);
    attack_across_water = c.across_water;
    attack_hex_occupied = c.occupied;
    dialog_answers answers;
    answers.yes_no = c.answers;
    offer_bridgehead(TX, TY);
    EXPECT_EQ(hex_controller(hex_at(TX, TY)), c.controller_after);
    EXPECT_EQ(answers.count(shown_kind::question), c.questions);
    EXPECT_EQ(bridgeheads_in_target(), c.bridgeheads_after);
    // Only rows where the question was asked check that the water flag was cleared, whatever the
    // answer was.
    if (c.questions) {
      EXPECT_EQ(attack_across_water, 0);
    }
    // This catches a bridgehead that ends up listed both in the pool and in the hex.
    EXPECT_TRUE(world->every_unit_listed_once());
  }
}

}  // namespace
