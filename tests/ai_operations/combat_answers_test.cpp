// The computer's answers in the attack step: which unit pays a loss, how
// many units advance into a captured hex, which old bridgehead moves.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

#include "ai_operations/combat/advance_after_combat.h"
#include "ai_operations/combat/bridgehead_answers.h"
#include "ai_operations/combat/combat_answers.h"
#include "ai_operations/combat/combat_losses.h"
#include "model/map/stacking.h"
#include "model/state/order_chains.h"
#include "operations/combat/combat_aftermath.h"
#include "tests/operations/combat_fixture.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"

namespace {

class combat_answers : public combat_test {
 protected:
  void SetUp() override {
    combat_test::SetUp();
    world.fill(5, 5, 30, 30, NATION_GERMANY, NATION_GERMANY);
  }
  void TearDown() override {
    clear_input_queue();
    current_mode = current_sub_mode = 0;
    combat_test::TearDown();
  }
  stack_rec* outlined(int x, int y, int kind, int factors, int category, int nation = NATION_GERMANY) {
    stack_rec* u = world.place(x, y, kind, nation, factors, category);
    u->outline = 1;
    return u;
  }
  // The computer-run Axis answers the attack step while the attacker owes
  // one factor of an exchange.
  void answer_attackers_loss_of_one() {
    current_mode = MODE_COMBAT;
    current_sub_mode = SUB_COMBAT_ATTACK;
    computer_control = SIDE_AXIS;
    record->casualties_pending = 1;
    record->loser = LOSER_ATTACKER;
    record->factors_to_remove = 1;
    ai_answer_combat_step();
    computer_control = 0;
  }
  // The hex of the one queued click; (-1, -1) when none is queued.
  std::pair<int, int> clicked() const {
    if (!input_queue || input_queue->kind != EVENT_HEX_CLICK) return {-1, -1};
    return {input_queue->x, input_queue->y};
  }
};

struct loss_case {
  const char* name;
  int owed;
  std::vector<std::pair<int, int>> units;  // (category, factors); category 0 an air unit
  int expected;                            // index of the unit clicked
};

// Each unit stands alone in its own hex well behind the front.
TEST_F(combat_answers, TheAttackerPaysByThePreferenceOfTheFactorsOwed) {
  const loss_case cases[] = {
      {"one owed: a replacement before infantry", 1, {{CATEGORY_INFANTRY, 1}, {CATEGORY_REPLACEMENT, 1}}, 1},
      {"two owed: armour 2 when no infantry 2", 2, {{CATEGORY_INFANTRY, 3}, {CATEGORY_ARMOR, 2}}, 1},
      {"four owed: infantry 3 and air 1 spare the armour 4", 4,
       {{CATEGORY_ARMOR, 4}, {CATEGORY_INFANTRY, 3}, {0, 1}}, 2},
      {"four owed without air 1: the armour 4", 4, {{CATEGORY_INFANTRY, 3}, {CATEGORY_ARMOR, 4}}, 1},
      {"seven owed: armour 5 first", 7, {{CATEGORY_INFANTRY, 3}, {CATEGORY_ARMOR, 5}}, 1},
      {"no entry fits: the smallest that covers", 6, {{CATEGORY_INFANTRY, 9}, {CATEGORY_ARMOR, 7}, {CATEGORY_INFANTRY, 6}}, 2},
      {"none covers: the largest", 12, {{CATEGORY_INFANTRY, 9}, {CATEGORY_ARMOR, 7}, {CATEGORY_INFANTRY, 6}}, 0},
  };
  for (const loss_case& c : cases) {
    SCOPED_TRACE(c.name);
    synthetic_world case_world;
    case_world.standard_alignments();
    phasing_side = SIDE_AXIS;  // the new world starts in the Allies' turn
    case_world.fill(5, 5, 30, 30, NATION_GERMANY, NATION_GERMANY);
    std::vector<stack_rec*> units;
    int x = 6;
    for (auto [category, factors] : c.units) {
      stack_rec* u = category == 0 ? case_world.place(x, 10, KIND_AIR, NATION_GERMANY, factors, 0)
                                   : case_world.place(x, 10, KIND_GROUND, NATION_GERMANY, factors, category);
      case_world.place(x, 10, KIND_GROUND, NATION_GERMANY, 1, CATEGORY_INFANTRY);  // not outlined, on top
      u->outline = 1;
      units.push_back(u);
      x += 3;
    }
    record->loser = LOSER_ATTACKER;
    record->factors_to_remove = c.owed;
    ASSERT_TRUE(ai_take_combat_losses(SIDE_AXIS));
    const int ux = 6 + 3 * c.expected;
    EXPECT_EQ(clicked(), std::make_pair(ux, 10));
    EXPECT_EQ(hex_at(ux, 10).units, units[c.expected]) << "brought to the top for the click";
    clear_input_queue();
  }
}

TEST_F(combat_answers, AFrontLineUnitPaysOnlyWhenNoneOfItsKindStandsElsewhere) {
  world.set_hex(8, 9, NATION_FRANCE, NATION_FRANCE);  // an enemy major's hex north-east of (8,10)
  stack_rec* front = outlined(8, 10, KIND_GROUND, 1, CATEGORY_INFANTRY);
  outlined(8, 10, KIND_GROUND, 2, CATEGORY_INFANTRY);
  stack_rec* rear = outlined(20, 20, KIND_GROUND, 1, CATEGORY_INFANTRY);
  record->loser = LOSER_ATTACKER;
  record->factors_to_remove = 1;
  ASSERT_TRUE(ai_take_combat_losses(SIDE_AXIS));
  EXPECT_EQ(clicked(), std::make_pair(20, 20));
  EXPECT_EQ(hex_at(20, 20).units, rear);
  clear_input_queue();
  rear->outline = 0;
  ASSERT_TRUE(ai_take_combat_losses(SIDE_AXIS));
  EXPECT_EQ(clicked(), std::make_pair(8, 10));
  EXPECT_EQ(hex_at(8, 10).units, front);
}

// The defender pays with its own units only, never with the attacker's.
TEST_F(combat_answers, TheDefenderPaysWithItsOwnOutlinedUnits) {
  french_target({});
  outlined(TARGET_X, TARGET_Y, KIND_GROUND, 3, CATEGORY_INFANTRY, NATION_FRANCE);
  int ax, ay;
  neighbour(1, ax, ay);
  outlined(ax, ay, KIND_GROUND, 1, CATEGORY_REPLACEMENT);  // would come first by preference
  record->loser = LOSER_DEFENDER;
  record->factors_to_remove = 1;
  ASSERT_TRUE(ai_take_combat_losses(SIDE_ALLIES));
  EXPECT_EQ(clicked(), std::make_pair(TARGET_X, TARGET_Y));
  clear_input_queue();
  hex_at(TARGET_X, TARGET_Y).units->outline = 0;
  EXPECT_FALSE(ai_take_combat_losses(SIDE_ALLIES)) << "nothing of the defender's left to click";
  EXPECT_EQ(input_queue, nullptr);
}

// A loss paid by an air unit asks how many of its factors go: the computer
// gives all that is owed, as far as the unit's factors reach, and the
// exchange is settled (answering the chooser with its starting 0 paid
// nothing and left the step waiting for ever).
TEST_F(combat_answers, AnAirUnitPaysWhatIsOwedThroughTheFactorChooser) {
  struct row {
    const char* name;
    int factors, owed;
  };
  const row rows[] = {{"more factors than owed", 5, 3}, {"fewer factors than owed", 3, 4}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    TARGET_X += 3;
    world.set_hex(TARGET_X, TARGET_Y, NATION_FRANCE, NATION_FRANCE);
    stack_rec* air = outlined(TARGET_X, TARGET_Y, KIND_AIR, r.factors, 0, NATION_FRANCE);
    air->mission = MISSION_GROUND_SUPPORT;
    world.pool_unit(NATION_FRANCE, 10, KIND_AIR, 2, 0);  // the counter left after a loss of 3 from 5
    record->target_x = TARGET_X;
    record->target_y = TARGET_Y;
    record->loser = LOSER_DEFENDER;
    record->casualties_pending = 1;
    record->factors_to_remove = r.owed;
    current_mode = MODE_COMBAT;
    current_sub_mode = SUB_COMBAT_EXPLOIT_ATTACK;
    computer_control = SIDE_ALLIES | SIDE_AXIS;
    ai_answer_combat_step();
    computer_control = 0;
    EXPECT_EQ(record->casualties_pending, 0) << "the exchange is settled";
    EXPECT_EQ(record->factors_to_remove, 0);
    EXPECT_EQ(world.where(air).rfind("pool", 0), 0u) << world.where(air);
  }
}

// London holds three British units; exploiters waiting within two hexes
// leave room for themselves, a river toward the enemy widens the margin.
TEST_F(combat_answers, TheAdvanceLeavesRoomForTheExploiters) {
  world.fill(8, 6, 16, 14, NATION_BRITAIN, NATION_BRITAIN);
  world.place(LONDON_X, LONDON_Y, KIND_GROUND, NATION_BRITAIN, 3);
  ASSERT_EQ(ground_stacking_limit(NATION_BRITAIN, LONDON_X, LONDON_Y), 3);
  auto exploiters = [&](int n) {
    for (int i = 0; i < n; ++i) {
      stack_rec* u = world.place(LONDON_X + 2, LONDON_Y, KIND_GROUND, NATION_BRITAIN, 4, CATEGORY_ARMOR);
      u->orders = new_order();
      u->orders->kind = AI_ORDER_EXPLOIT;
      u->orders->points[0] = {LONDON_X, LONDON_Y};
    }
  };
  current_sub_mode = SUB_COMBAT_ATTACK;
  EXPECT_EQ(advance_unit_limit(NATION_BRITAIN, LONDON_X, LONDON_Y), 3) << "no exploiter: the stacking limit";
  exploiters(3);
  EXPECT_EQ(advance_unit_limit(NATION_BRITAIN, LONDON_X, LONDON_Y), 2) << "3 + 2 - 3";
  exploiters(1);
  EXPECT_EQ(advance_unit_limit(NATION_BRITAIN, LONDON_X, LONDON_Y), 1);
  int ex = LONDON_X, ey = LONDON_Y;
  hex_neighbour(ex, ey, 6);
  world.set_hex(ex, ey, NATION_GERMANY, NATION_GERMANY);
  world.place(ex, ey, KIND_GROUND, NATION_GERMANY, 3);
  hex_at(LONDON_X, LONDON_Y).terrain_word |= 1u << (HEX_RIVER_SHIFT + 5);
  EXPECT_EQ(advance_unit_limit(NATION_BRITAIN, LONDON_X, LONDON_Y), 3) << "3 + 5 - 4 is more than the limit";
  current_sub_mode = SUB_COMBAT_EXPLOIT_ATTACK;
  world.place(ex, ey, KIND_GROUND, NATION_GERMANY, 3);
  hex_at(LONDON_X, LONDON_Y).terrain_word &= ~(1u << (HEX_RIVER_SHIFT + 5));
  EXPECT_EQ(advance_unit_limit(NATION_BRITAIN, LONDON_X, LONDON_Y), 3) << "exploitation: the full limit";
}

// The advance into a taken hex: a unit of an outlined attacker's hex goes
// in; with no outlined unit beside the hex nobody can, and Done ends it
// at once.
TEST_F(combat_answers, TheAdvanceTakesAnAttackerOrEndsWhenNoneStandsBeside) {
  french_target({});
  record->resolved = 1;
  attack_hex_occupied = 1;
  current_sub_mode = SUB_COMBAT_ATTACK;
  int x, y;
  neighbour(3, x, y);
  stack_rec* attacker = german_attacker(3, 2);
  world.place(x, y, KIND_GROUND, NATION_GERMANY, 1);  // stays behind
  ai_advance_after_combat();
  EXPECT_EQ(clicked(), std::make_pair(x, y));
  EXPECT_EQ(hex_at(x, y).units, attacker);
  clear_input_queue();
  attacker->outline = 0;
  ai_advance_after_combat();
  ASSERT_NE(input_queue, nullptr);
  EXPECT_EQ(input_queue->kind, EVENT_KEY) << "no attacker beside the hex: Done";
  attack_hex_occupied = 0;
}

TEST_F(combat_answers, OnlyAnOverstackedHexOffersAUnitInTheFirstMode) {
  french_target({});
  int x, y;
  neighbour(3, x, y);
  stack_rec* lower = german_attacker(3, 2);
  stack_rec* upper = world.place(x, y, KIND_GROUND, NATION_GERMANY, 1, CATEGORY_ARMOR);
  upper->outline = 0;
  attack_hex_occupied = 1;
  current_sub_mode = SUB_COMBAT_ATTACK;
  EXPECT_EQ(pick_advancing_unit(x, y, 10, 0), nullptr) << "two units, within the limit";
  EXPECT_EQ(hex_at(x, y).units, upper) << "the units were not looked at";
  EXPECT_EQ(pick_advancing_unit(x, y, 1, 0), lower);
  EXPECT_EQ(hex_at(x, y).units, lower);
  world.place(x, y, KIND_GROUND, NATION_GERMANY, 1);
  EXPECT_EQ(pick_advancing_unit(x, y, 10, 0), lower) << "three units: over the limit";
  attack_hex_occupied = 0;
}

// Infantry may not advance into an attacked hex left empty: a stack of
// them offers nobody, and the look through it ends with the stack as it
// was. (The alarm turns a look that goes round the stack for ever into a
// failure.)
TEST_F(combat_answers, AStackWhereNoUnitFitsOffersNone) {
  french_target({});
  int x, y;
  neighbour(3, x, y);
  stack_rec* bottom = german_attacker(3, 2);
  stack_rec* middle = outlined(x, y, KIND_GROUND, 3, CATEGORY_INFANTRY);
  stack_rec* top = outlined(x, y, KIND_GROUND, 1, CATEGORY_INFANTRY);
  attack_hex_occupied = 0;
  current_sub_mode = SUB_COMBAT_ATTACK;
  alarm(20);
  for (int mode : {10, 2, 0, 1}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(pick_advancing_unit(x, y, mode, 0), nullptr);
    int seen = 0;
    for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
      seen += u == bottom || u == middle || u == top;
    EXPECT_EQ(seen, 3);
  }
  alarm(0);
}

TEST_F(combat_answers, AnOldBridgeheadIsTakenFromTheEmptiestHexOffTheBeaches) {
  struct hex_case {
    int x, y, ground;
    bool beach;
  };
  struct bridgehead_case {
    const char* name;
    std::vector<hex_case> hexes;
    int chosen;  // index into hexes
  };
  const bridgehead_case cases[] = {
      {"an empty hex first", {{6, 6, 1, false}, {9, 9, 0, true}, {12, 12, 0, false}}, 2},
      {"then fewer than three", {{6, 6, 3, false}, {9, 9, 2, false}, {12, 12, 0, true}}, 1},
      {"then off the beaches", {{6, 6, 0, true}, {9, 9, 4, false}}, 1},
      {"then any", {{6, 6, 1, true}, {9, 9, 0, true}}, 0},
  };
  for (const bridgehead_case& c : cases) {
    SCOPED_TRACE(c.name);
    synthetic_world case_world;
    case_world.standard_alignments();
    phasing_side = SIDE_AXIS;  // the new world starts in the Allies' turn
    case_world.place(20, 20, KIND_BRIDGEHEAD, SIDE_ALLIES - 1);  // not the phasing side's
    std::vector<stack_rec*> heads;
    for (const hex_case& h : c.hexes) {
      heads.push_back(case_world.place(h.x, h.y, KIND_BRIDGEHEAD, SIDE_AXIS - 1));
      for (int i = 0; i < h.ground; ++i) case_world.place(h.x, h.y, KIND_GROUND, NATION_GERMANY, 1);
      if (h.beach) case_world.set_landform(h.x, h.y, LAND_BEACH);
    }
    ai_choose_bridgehead_to_remove();
    const hex_case& h = c.hexes[c.chosen];
    EXPECT_EQ(clicked(), std::make_pair(h.x, h.y));
    EXPECT_EQ(hex_at(h.x, h.y).units, heads[c.chosen]);
    clear_input_queue();
  }
  ai_choose_bridgehead_to_remove();
  ASSERT_NE(input_queue, nullptr);
  EXPECT_EQ(input_queue->kind, EVENT_KEY) << "no bridgehead of its own: Done";
}

// With its bridgehead pool empty, a computer-run attacker that takes a hex
// across a river moves its old bridgehead there, answering the wait itself.
TEST_F(combat_answers, AComputerRunAttackerMovesAnOldBridgeheadOntoItsCapture) {
  french_target({});
  stack_rec* old = world.place(6, 6, KIND_BRIDGEHEAD, SIDE_AXIS - 1);
  bridgehead_pool[SIDE_AXIS - 1] = nullptr;
  current_mode = MODE_COMBAT;
  current_sub_mode = SUB_COMBAT_ATTACK;
  computer_control = SIDE_AXIS;
  replaying_input = 1;  // as inside the replay of the advance that took the hex
  offer_bridgehead_on(*record, RIVER_BRIDGEHEAD);
  computer_control = 0;
  EXPECT_EQ(hex_at(TARGET_X, TARGET_Y).units, old);
  EXPECT_EQ(hex_at(6, 6).units, nullptr);
  EXPECT_EQ(record->bridgehead_choice, 0);
  EXPECT_EQ(replaying_input, 1) << "the replay goes on afterwards";
}

// An outlined attacker is refused the breakthrough it was ordered to make;
// in the next exchange it is the only unit that can pay, and pays (passed
// over as refused for the rest of the step, it left the loss unpaid and
// the game waiting for ever).
TEST_F(combat_answers, AUnitRefusedInOneStageStillPaysTheNextLoss) {
  french_target({});
  stack_rec* armour = german_attacker(3, 5, CATEGORY_ARMOR);
  armour->orders = new_order();
  armour->orders->kind = AI_ORDER_EXPLOIT;
  armour->orders->points[0] = {static_cast<std::uint8_t>(TARGET_X), static_cast<std::uint8_t>(TARGET_Y)};
  current_mode = MODE_COMBAT;
  current_sub_mode = SUB_COMBAT_ATTACK;
  computer_control = SIDE_AXIS;
  record->resolved = record->breakthrough_stage = 1;
  ai_answer_combat_step();
  ASSERT_EQ(world.where(armour).rfind("pool", 0), std::string::npos) << "an attacker may not break through";
  clear_input_queue();
  record->resolved = record->breakthrough_stage = 0;
  answer_attackers_loss_of_one();
  EXPECT_EQ(record->casualties_pending, 0) << "the exchange is settled";
  EXPECT_EQ(world.where(armour).rfind("pool", 0), 0u) << world.where(armour);
}

// The attacker owes a factor and no outlined unit of its own is left: its
// ground support over the target pays, through a click on the target hex
// (looking only at outlined units, the computer queued nothing and the
// step waited for ever).
TEST_F(combat_answers, ALossNoOutlinedUnitCanPayIsTakenInTheTargetHex) {
  french_target({});
  stack_rec* support = world.place(TARGET_X, TARGET_Y, KIND_AIR, NATION_GERMANY, 1, 0);
  support->mission = MISSION_GROUND_SUPPORT;
  answer_attackers_loss_of_one();
  EXPECT_EQ(record->casualties_pending, 0) << "the exchange is settled";
  EXPECT_EQ(world.where(support).rfind("pool", 0), 0u) << world.where(support);
  EXPECT_NE(std::string(message_line_text).find("target hex"), std::string::npos) << message_line_text;
}

}  // namespace
