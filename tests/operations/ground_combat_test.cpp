// One ground attack played as a player plays it: the target clicked, the
// attackers clicked, Done pressed; through the game's event loop with the
// clicks and keys queued, on a small world built in memory.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "model/files/message_files.h"
#include "model/rules/mode_machine.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/combat/ground_combat.h"
#include "platform/host.h"
#include "tests/operations/attack_play_fixture.h"
#include "tests/support/message_line_log.h"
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
  stack_rec* german = next_to_target(2, NATION_GERMANY);
  lines_seen.clear();
  click_next_to_target(2);
  EXPECT_EQ(german->outline, 0) << "only its own units attack";
  EXPECT_TRUE(lines_seen.count(std::string("You can only choose ") + nation_names[minor] + " units!"));
}

TEST_F(ground_combat, AttackerRefusals) {
  world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_FRANCE, 2);
  next_to_target(1, NATION_GERMANY);
  click(TARGET_X, TARGET_Y);
  ASSERT_EQ(record->target_x, TARGET_X);
  struct row {
    int rule;  // the line of "error.txt" shown; 0: the line below
    const char* why;
    std::function<void(stack_rec*, int x, int y)> shape;  // the unit clicked, in its hex
    const char* line = nullptr;
  } rows[] = {
      {118, "Italy not at war with France",
       [](stack_rec* u, int, int) {
         u->nationality = u->controller = NATION_ITALY;
         nation_table[NATION_ITALY].relation[NATION_FRANCE] = 0;
       }},
      {119, "no Offensive on the target's front",
       [](stack_rec*, int, int) { nation_table[NATION_GERMANY].option_west = OPTION_PASS; }},
      {120, "an air unit", [](stack_rec* u, int, int) { u->kind = KIND_AIR; }},
      {121, "a replacement", [](stack_rec* u, int, int) { u->type->category = CATEGORY_REPLACEMENT; }},
      {128, "used", [](stack_rec* u, int, int) { u->used = USE_USED; }},
      {129, "on a mission", [](stack_rec* u, int, int) { u->mission = 3; }},
      {0, "a French unit in the Axis turn",
       [](stack_rec* u, int, int) { u->nationality = u->controller = NATION_FRANCE; }, "You may Select only an Axis unit"},
      {123, "a seaborne invader beside the target", [](stack_rec* u, int, int) { u->mission = MISSION_INVADER; }},
      {0, "an airborne unit dropped on another enemy hex",
       [this](stack_rec* u, int x, int y) {
         u->type->category = CATEGORY_AIRBORNE;
         u->mission = MISSION_AIRDROP;
         world.place(x, y, KIND_GROUND, NATION_FRANCE, 1);
         bring_unit_to_top(u, x, y);
       },
       "This unit must attack the hex it dropped on"},
      {0, "a hex with no unit (its units stand elsewhere)",
       [](stack_rec*, int x, int y) {
         while (hex_at(x, y).units) push_unit(hex_at(0, 0).units, pop_unit(hex_at(x, y).units));
       },
       "Select the Phasing-Player ground unit(s) that will attack the marked hex"},
  };
  int direction = 0;
  for (const row& r : rows) {
    lines_seen.clear();
    nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
    direction = direction % 6 + 1;
    stack_rec* u = next_to_target(direction, NATION_GERMANY);
    int x, y;
    neighbour(direction, x, y);
    r.shape(u, x, y);
    click_next_to_target(direction);
    EXPECT_EQ(u->outline, 0) << r.why;
    EXPECT_EQ(record->attack_factors, 0) << r.why;
    if (r.rule) {
      EXPECT_TRUE(rule_shown(r.rule)) << r.why;
    } else {
      EXPECT_TRUE(lines_seen.count(r.line)) << r.why;
    }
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

// Every refusal of the advance after combat and of the breakthrough, a
// row each: an attack won on a small world, then the click on a unit the
// rules keep out of the taken hex, the line it shows, and the units, the
// hex and the attack left as they were.
TEST_F(ground_combat, EveryRefusalOfTheAdvanceAndTheBreakthrough) {
  constexpr int GER = NATION_GERMANY, FRA = NATION_FRANCE, GBR = NATION_BRITAIN, POL = NATION_POLAND;
  constexpr int minor_ally = 12;  // may stand in its own, Polish or Soviet hexes only
  // The target, held by `holder` on the West front with a 2-factor unit
  // unless `defended` is false, attacked by `side` in normal combat.
  auto fresh_attack = [this](synthetic_world& w, int side, int holder, bool defended = true) {
    w.standard_alignments();
    w.set_order(NATION_USSR, 0);
    phasing_side = side;
    w.set_hex(TARGET_X, TARGET_Y, holder, holder);
    w.set_land_fronts(TARGET_X, TARGET_Y, FRONT_WEST);
    if (defended) w.place(TARGET_X, TARGET_Y, KIND_GROUND, holder, 2);
    start_combat_resolution();
    clear_scripted_rolls();
  };
  auto beside = [this](synthetic_world& w, int direction, int nation, int category = CATEGORY_INFANTRY) {
    int x, y;
    neighbour(direction, x, y);
    if (!hex_controller(hex_at(x, y))) w.set_hex(x, y, nation, nation);
    nation_table[nation].option_west = OPTION_OFFENSIVE;
    return w.place(x, y, KIND_GROUND, nation, 4, category);
  };
  // The units beside the target in these directions attack and win.
  auto win = [this](std::initializer_list<int> directions) {
    click(TARGET_X, TARGET_Y);
    for (int d : directions) click_next_to_target(d);
    dice({6});
    press_done();
  };
  struct row {
    const char* what;
    std::function<void(synthetic_world&)> play;  // the attack up to the click refused
    int direction;  // the unit clicked stands beside the target there
    std::string line;
  };
  const row table[] = {
      {"a unit that did not attack",
       [&](synthetic_world& w) {
         fresh_attack(w, SIDE_AXIS, FRA);
         beside(w, 1, GER);
         beside(w, 2, GER);
         win({1});
       },
       2, error_line(131)},
      {"infantry into a hex that held no enemy ground unit",
       [&](synthetic_world& w) {
         // A hex held by French air alone, where German paratroops dropped.
         fresh_attack(w, SIDE_AXIS, FRA, false);
         w.place(TARGET_X, TARGET_Y, KIND_AIR, FRA, 1);
         w.place(TARGET_X, TARGET_Y, KIND_GROUND, GER, 1, CATEGORY_AIRBORNE)->mission = MISSION_AIRDROP;
         beside(w, 1, GER);
         win({1});
       },
       1, error_line(133)},
      {"a minor ally's unit into a hex its country may not enter",
       [&](synthetic_world& w) {
         fresh_attack(w, SIDE_AXIS, FRA);
         w.set_status(minor_ally, STATUS_MINOR_ALLY);
         beside(w, 1, GER)->nationality = minor_ally;
         win({1});
       },
       1, "This is not a valid hex for this minor allied unit"},
      {"a Polish unit out of Poland",
       [&](synthetic_world& w) {
         fresh_attack(w, SIDE_ALLIES, GER);
         w.set_order(POL, ORDER_ALLIED_MAJOR);  // as the 1939 opening has Poland
         w.set_status(POL, STATUS_INTERVENED);
         w.at_war(POL, GER);
         beside(w, 1, POL);
         win({1});
       },
       1, "Minor country units cannot leave their country"},
      {"a British unit into the hex a French unit entered",
       [&](synthetic_world& w) {
         fresh_attack(w, SIDE_ALLIES, GER);
         beside(w, 1, FRA);
         beside(w, 2, GBR);
         win({1, 2});
         click_next_to_target(1);
       },
       2, error_line(136)},
      {"British armour breaking through into the hex French armour took",
       [&](synthetic_world& w) {
         fresh_attack(w, SIDE_ALLIES, GER);
         beside(w, 1, FRA, CATEGORY_ARMOR);
         beside(w, 2, GBR, CATEGORY_ARMOR);
         win({1});
         click_next_to_target(1);
         ASSERT_EQ(record->breakthrough_stage, 1);
       },
       2, error_line(139)},
  };
  // The units of the target and round it, and the attack's record.
  auto attack_state = [this] {
    std::ostringstream out;
    for (int d = 0; d <= 6; ++d) {
      int x, y;
      neighbour(d, x, y);
      out << x << "," << y << " c" << hex_controller(hex_at(x, y)) << ":";
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        out << " " << u << "/" << int{u->outline} << "/" << int{u->used} << "/" << int{u->supply};
      out << "\n";
    }
    out << "target " << record->target_x << " resolved " << int{record->resolved} << " advanced "
        << int{record->advanced} << " breakthrough " << int{record->breakthrough_stage};
    return out.str();
  };
  for (const row& r : table) {
    synthetic_world fresh;
    r.play(fresh);
    ASSERT_EQ(record->resolved, 1) << r.what;
    const std::string before = attack_state();
    lines_seen.clear();
    click_next_to_target(r.direction);
    EXPECT_TRUE(lines_seen.count(r.line)) << r.what;
    EXPECT_EQ(attack_state(), before) << r.what;
  }
}

}  // namespace
