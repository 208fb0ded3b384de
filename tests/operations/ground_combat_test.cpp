// One ground attack played as a player plays it: the target clicked, the
// attackers clicked, Done pressed; through the game's event loop with the
// clicks and keys queued, on a small world built in memory.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "model/files/message_files.h"
#include "model/rules/mode_machine.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "operations/combat/ground_combat.h"
#include "platform/host.h"
#include "tests/operations/attack_play_fixture.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"

namespace {

class ground_combat : public attack_play_test {
 protected:
  void SetUp() override {
    attack_play_test::SetUp();
    nation_table[NATION_ITALY].option_west = OPTION_OFFENSIVE;
  }

  // A unit placed in the hex next to the target in that direction.
  stack_rec* next_to_target(int direction, int nation, int kind = KIND_GROUND, int factors = 3,
                            int category = CATEGORY_INFANTRY) {
    int x, y;
    neighbour(direction, x, y);
    if (!hex_controller(hex_at(x, y))) world.set_hex(x, y, nation, nation);
    return world.place(x, y, kind, nation, factors, category);
  }

  // The unit beside the target wins its attack and is refused its advance
  // by the rule; once `meet_rule` has met it, the same click advances it.
  void refused_advance_then_allowed(stack_rec* unit, int rule, const std::function<void()>& meet_rule) {
    click(TARGET_X, TARGET_Y);
    click_next_to_target(1);
    dice({6});
    press_done();
    ASSERT_EQ(record->resolved, 1);
    const std::string beside = world.where(unit);
    click_next_to_target(1);
    EXPECT_TRUE(rule_shown(rule));
    EXPECT_EQ(world.where(unit), beside);
    meet_rule();
    click_next_to_target(1);
    EXPECT_EQ(world.where(unit), "hex 20,20");
  }
};

TEST_F(ground_combat, TargetChosenThenAttackersThenDoneResolves) {
  stack_rec* defender = world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_FRANCE, 2);
  stack_rec* attacker = next_to_target(1, NATION_GERMANY, KIND_GROUND, 4);
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);
  click(TARGET_X, TARGET_Y);
  ASSERT_EQ(record->target_x, TARGET_X);
  EXPECT_EQ(record->defence_factors, 2);
  EXPECT_TRUE(hex_at(TARGET_X, TARGET_Y).marks & HEX_MARK_STEP);
  EXPECT_STREQ(message_line_text, "Select units to attack marked hex.");
  click_next_to_target(1);
  EXPECT_EQ(attacker->outline, 1);
  EXPECT_EQ(record->attack_factors, 4);
  EXPECT_EQ(record->attack_sides, 0x01);
  dice({6});  // 4 against 4: 1-1, a 6 eliminates the defender
  press_done();
  EXPECT_EQ(world.where(defender), "pool 1/0");
  EXPECT_EQ(record->resolved, 1);
  EXPECT_STREQ(message_line_text, "Click on a unit to advance or press done");
  EXPECT_TRUE(hex_at(TARGET_X, TARGET_Y).owner_word & HEX_ATTACKED);
  press_done();  // the attack is over
  EXPECT_EQ(record->target_x, NO_HEX);
  EXPECT_EQ(attacker->outline, 0);
  EXPECT_EQ(attacker->used, USE_USED);
  EXPECT_FALSE(hex_at(TARGET_X, TARGET_Y).marks & HEX_MARK_STEP);
}

TEST_F(ground_combat, AnExchangeKeepsDoneWaitingForCasualties) {
  world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_FRANCE, 2);
  next_to_target(1, NATION_GERMANY, KIND_GROUND, 6);
  click(TARGET_X, TARGET_Y);
  click_next_to_target(1);
  dice({1});  // 6 against 4: an exchange; the defender loses all, the attacker owes 4
  press_done();
  EXPECT_EQ(record->casualties_pending, 1);
  press_done();
  EXPECT_STREQ(message_line_text, "You must finish removing casualties, remove 4 factors");
}

TEST_F(ground_combat, NobodyAttackingAbandonsTheAttack) {
  world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_FRANCE, 2);
  next_to_target(1, NATION_GERMANY);
  click(TARGET_X, TARGET_Y);
  press_done();
  EXPECT_EQ(record->target_x, NO_HEX);
  EXPECT_FALSE(hex_at(TARGET_X, TARGET_Y).owner_word & HEX_ATTACKED) << "no attack was made";
}

TEST_F(ground_combat, TargetRefusals) {
  struct row {
    int controller;
    unsigned landform;
    bool german_next_to_it, attacked;
    int rule;
    const char* why;
  } rows[] = {
      {NATION_ITALY, LAND_CLEAR, true, false, 114, "an Axis hex in the Axis turn"},
      {NATION_FRANCE, LAND_CLEAR, false, false, 115, "nobody can attack it"},
      {NATION_FRANCE, LAND_CLEAR, true, true, 117, "attacked already this phase"},
  };
  for (const row& r : rows) {
    TARGET_X += 3;
    lines_seen.clear();
    world.set_hex(TARGET_X, TARGET_Y, r.controller, r.controller);
    world.set_landform(TARGET_X, TARGET_Y, r.landform);
    world.place(TARGET_X, TARGET_Y, KIND_GROUND, r.controller, 2);
    if (r.german_next_to_it) next_to_target(1, NATION_GERMANY);
    if (r.attacked) hex_at(TARGET_X, TARGET_Y).owner_word |= HEX_ATTACKED;
    click(TARGET_X, TARGET_Y);
    EXPECT_EQ(record->target_x, NO_HEX) << r.why;
    EXPECT_TRUE(rule_shown(r.rule)) << r.why;
  }
  world.set_landform(5, 5, LAND_OCEAN);
  click(5, 5);
  EXPECT_STREQ(message_line_text, "Choose a ground hex");
}

// In a minor ally's own combat it may attack only hexes whose holder is at
// war with it.
TEST_F(ground_combat, AMinorAllyAttacksOnlyHexesAtWarWithIt) {
  constexpr int minor = 12;
  movement_work_rec* work = movement_work();
  work->minor_subturns = 1;
  work->subturn_count = 1;
  work->subturn_index = 0;
  work->subturn_nations[0] = minor;
  world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_FRANCE, 2);
  next_to_target(1, minor);
  click(TARGET_X, TARGET_Y);
  EXPECT_EQ(record->target_x, NO_HEX);
  bool refused = false;
  for (const std::string& line : lines_seen) refused |= line.rfind("You can only choose a hex at war with ", 0) == 0;
  EXPECT_TRUE(refused);
  world.at_war(minor, NATION_FRANCE);
  click(TARGET_X, TARGET_Y);
  EXPECT_EQ(record->target_x, TARGET_X) << "at war, the hex is its target";
}

TEST_F(ground_combat, AttackerRefusals) {
  world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_FRANCE, 2);
  stack_rec* units[6];
  for (int d = 1; d <= 6; ++d) units[d - 1] = next_to_target(d, NATION_GERMANY);
  click(TARGET_X, TARGET_Y);
  ASSERT_EQ(record->target_x, TARGET_X);
  struct row {
    int rule;
    const char* why;
    void (*shape)(stack_rec*);
  } rows[] = {
      {118, "Italy not at war with France",
       [](stack_rec* u) {
         u->nationality = u->controller = NATION_ITALY;
         nation_table[NATION_ITALY].relation[NATION_FRANCE] = 0;
       }},
      {119, "no Offensive on the target's front", [](stack_rec*) { nation_table[NATION_GERMANY].option_west = OPTION_PASS; }},
      {120, "an air unit", [](stack_rec* u) { u->kind = KIND_AIR; }},
      {121, "a replacement", [](stack_rec* u) { u->type->category = CATEGORY_REPLACEMENT; }},
      {128, "used", [](stack_rec* u) { u->used = USE_USED; }},
      {129, "on a mission", [](stack_rec* u) { u->mission = 3; }},
  };
  int direction = 1;
  for (const row& r : rows) {
    lines_seen.clear();
    nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
    stack_rec* u = units[direction - 1];
    r.shape(u);
    click_next_to_target(direction);
    EXPECT_EQ(u->outline, 0) << r.why;
    EXPECT_TRUE(rule_shown(r.rule)) << r.why;
    ++direction;
  }
}

TEST_F(ground_combat, HexsideAndDistanceRefusals) {
  world.place(TARGET_X, TARGET_Y, KIND_AIR, NATION_FRANCE, 2);
  int x, y;
  neighbour(2, x, y);
  world.make_water_side(TARGET_X, TARGET_Y, 2);
  next_to_target(2, NATION_GERMANY, KIND_GROUND, 3, CATEGORY_ARMOR);
  stack_rec* far = world.place(TARGET_X + 3, TARGET_Y, KIND_GROUND, NATION_GERMANY, 3, CATEGORY_ARMOR);
  stack_rec* infantry = next_to_target(4, NATION_GERMANY);
  stack_rec* armour = next_to_target(5, NATION_GERMANY, KIND_GROUND, 3, CATEGORY_ARMOR);
  // An air unit alone is attackable by armour standing next to it.
  world.place(TARGET_X - 1, TARGET_Y - 1, KIND_GROUND, NATION_GERMANY, 1);
  click(TARGET_X, TARGET_Y);
  ASSERT_EQ(record->target_x, TARGET_X);
  click(x, y);
  EXPECT_TRUE(rule_shown(127)) << "across water";
  click(TARGET_X + 3, TARGET_Y);
  EXPECT_TRUE(rule_shown(126)) << "not next to the target";
  EXPECT_EQ(far->outline, 0);
  click_next_to_target(4);
  EXPECT_TRUE(rule_shown(124)) << "infantry against a hex without ground units";
  EXPECT_EQ(infantry->outline, 0);
  click_next_to_target(5);
  EXPECT_EQ(armour->outline, 1);
  EXPECT_EQ(record->armor_count, 1);
}

TEST_F(ground_combat, TwoUnitsOfAHexAtMostAndAttackSides) {
  world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_FRANCE, 2);
  next_to_target(1, NATION_GERMANY, KIND_GROUND, 1);
  stack_rec* para = next_to_target(1, NATION_GERMANY, KIND_GROUND, 1, CATEGORY_AIRBORNE);
  stack_rec* second = next_to_target(1, NATION_GERMANY, KIND_GROUND, 2);
  stack_rec* first = next_to_target(1, NATION_GERMANY, KIND_GROUND, 3);
  int x, y;
  neighbour(1, x, y);
  click(TARGET_X, TARGET_Y);
  click(x, y);  // first, then it goes to the bottom of the stack
  hex_at(x, y).units = first->next;
  first->next = nullptr;
  stack_rec* last = hex_at(x, y).units;
  while (last->next) last = last->next;
  last->next = first;
  click(x, y);  // second
  EXPECT_EQ(second->outline, 1);
  // Bring the airborne unit and then the third to the top in turn.
  auto to_top = [&](stack_rec* u) {
    stack_rec** link = &hex_at(x, y).units;
    while (*link != u) link = &(*link)->next;
    *link = u->next;
    u->next = hex_at(x, y).units;
    hex_at(x, y).units = u;
  };
  to_top(para);
  click(x, y);
  EXPECT_EQ(para->outline, 1) << "airborne units may always join";
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->outline == 0) to_top(u);
  lines_seen.clear();
  click(x, y);
  EXPECT_TRUE(rule_shown(130));
  EXPECT_EQ(record->attack_factors, 3 + 2 + 1);
  EXPECT_EQ(record->attack_sides, 0x01);
  to_top(first);
  click(x, y);
  EXPECT_EQ(first->outline, 0);
  EXPECT_EQ(record->attack_sides, 0x01) << "the others of the hex still attack across it";
  to_top(second);
  click(x, y);
  to_top(para);
  click(x, y);
  EXPECT_EQ(record->attack_sides, 0) << "the last of the hex taken back";
  EXPECT_EQ(record->attack_factors, 0);
}

TEST_F(ground_combat, ADroppedAirborneUnitStaysInTheAttack) {
  world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_FRANCE, 2);
  stack_rec* para = world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_GERMANY, 2, CATEGORY_AIRBORNE);
  para->mission = MISSION_AIRDROP;
  click(TARGET_X, TARGET_Y);
  EXPECT_EQ(para->outline, 1) << "counted into the attack with the target";
  EXPECT_EQ(record->attack_factors, 2);
  click(TARGET_X, TARGET_Y);
  EXPECT_EQ(para->outline, 1) << "it cannot be taken back";
}

TEST_F(ground_combat, LeavingNormalCombatResolvesTheAttritionFrontsLeft) {
  // Germany chose Attrition in the East, where a Polish unit faces its own.
  const int fx = 30, fy = 10;
  world.set_hex(fx, fy, NATION_POLAND, NATION_POLAND);
  world.set_hex(fx + 1, fy, NATION_GERMANY, NATION_GERMANY);
  world.set_land_fronts(fx, fy, FRONT_EAST);
  world.at_war(NATION_GERMANY, NATION_POLAND);
  world.place(fx, fy, KIND_GROUND, NATION_POLAND, 2);
  world.place(fx + 1, fy, KIND_GROUND, NATION_GERMANY, 3);
  nation_table[NATION_GERMANY].option_east = OPTION_ATTRITION;
  alloc_movement_work();
  computer_control = 0;
  dice({1});  // 3 factors, die 1: one unit, no hex
  queue_key('d', 0);
  queue_key('y', 0);
  run_event_loop();
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_ATTRITION_LATE);
  EXPECT_EQ(movement_work()->units_to_lose, 1);
  EXPECT_STREQ(message_line_text, "Defender must select 1 ground unit(s) to eliminate");
}

TEST_F(ground_combat, UnitsStackedWithTheEnemyMustAttack) {
  world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_FRANCE, 2);
  stack_rec* para = world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_GERMANY, 2, CATEGORY_AIRBORNE);
  para->mission = MISSION_AIRDROP;
  press_done();
  EXPECT_EQ(record->target_x, TARGET_X) << "the hex becomes the target";
  EXPECT_EQ(para->outline, 1);
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);
}

TEST_F(ground_combat, AnExchangeIsPaidByClicksThenTheHexIsTaken) {
  stack_rec* defender = world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_FRANCE, 2);
  stack_rec* big = next_to_target(1, NATION_GERMANY, KIND_GROUND, 5);
  stack_rec* small = next_to_target(2, NATION_GERMANY, KIND_GROUND, 1);
  click(TARGET_X, TARGET_Y);
  click_next_to_target(1);
  click_next_to_target(2);
  dice({1});  // 6 against 4: an exchange; the defender loses all, the attacker owes 4
  press_done();
  ASSERT_EQ(record->casualties_pending, 1);
  EXPECT_EQ(world.where(defender), "pool 1/0");
  click_next_to_target(2);
  EXPECT_EQ(record->factors_to_remove, 3);
  EXPECT_STREQ(message_line_text, "Attacker: Select 3 factors' worth of red-outlined units to eliminate");
  EXPECT_EQ(world.where(small), "pool 5/0");
  click_next_to_target(1);  // a whole unit, more than owed
  EXPECT_EQ(record->casualties_pending, 0);
  EXPECT_EQ(world.where(big), "pool 5/0");
  press_done();
  EXPECT_EQ(record->target_x, NO_HEX) << "nobody left to advance: the attack is over";
}

TEST_F(ground_combat, TheWinnerAdvancesAndTakesTheHex) {
  world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_FRANCE, 2);
  stack_rec* attacker = next_to_target(1, NATION_GERMANY, KIND_GROUND, 4);
  click(TARGET_X, TARGET_Y);
  click_next_to_target(1);
  dice({6});
  press_done();
  ASSERT_EQ(record->resolved, 1);
  click_next_to_target(1);
  EXPECT_EQ(world.where(attacker), "hex 20,20");
  EXPECT_EQ(hex_controller(hex_at(TARGET_X, TARGET_Y)), NATION_GERMANY);
  EXPECT_EQ(record->target_x, NO_HEX) << "no one else may advance: the attack is over";
  EXPECT_EQ(attacker->used, USE_USED);
}

// An airborne unit that used more than 3 movement points may not advance
// from beside the target; with 3 used it may.
TEST_F(ground_combat, AnAirborneUnitThatMovedMoreThanThreeDoesNotAdvance) {
  world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_FRANCE, 2);
  stack_rec* para = next_to_target(1, NATION_GERMANY, KIND_GROUND, 4, CATEGORY_AIRBORNE);
  para->movement_used = 4;
  refused_advance_then_allowed(para, 132, [para] { para->movement_used = 3; });
}

TEST_F(ground_combat, AUnitOutOfSupplyDoesNotAdvance) {
  world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_FRANCE, 2);
  stack_rec* attacker = next_to_target(1, NATION_GERMANY, KIND_GROUND, 4, CATEGORY_INFANTRY);
  attacker->supply = SUPPLY_OUT;
  refused_advance_then_allowed(attacker, 134, [attacker] { attacker->supply = SUPPLY_IN; });
}

// The armour that paid the exchange leaves only the airborne unit dropped
// on the target: it holds the hex, the attack is resolved with the reserve
// armour free to break through, and Done ends it rather than fighting the
// empty hex again.
TEST_F(ground_combat, AnExchangePaidByTheArmourEndsWithTheDroppedUnitHolding) {
  world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_FRANCE, 2);
  stack_rec* para = world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_GERMANY, 1, CATEGORY_AIRBORNE);
  para->mission = MISSION_AIRDROP;
  next_to_target(1, NATION_GERMANY, KIND_GROUND, 4, CATEGORY_ARMOR);  // the reserve, under the attacker
  stack_rec* armour = next_to_target(1, NATION_GERMANY, KIND_GROUND, 5, CATEGORY_ARMOR);
  click(TARGET_X, TARGET_Y);
  click_next_to_target(1);
  ASSERT_EQ(armour->outline, 1);
  dice({1});  // an exchange: the defender loses all, the attacker owes
  press_done();
  ASSERT_EQ(record->casualties_pending, 1);
  click_next_to_target(1);
  ASSERT_EQ(world.where(armour), "pool 5/0");
  EXPECT_EQ(record->resolved, 1);
  EXPECT_EQ(record->breakthrough_stage, 1);
  EXPECT_STREQ(message_line_text, "Select armor unit(s) to move to Breakthrough hex");
  press_done();
  EXPECT_EQ(record->target_x, NO_HEX) << "the attack is over";
  EXPECT_EQ(world.where(para), "hex 20,20");
}

}  // namespace

