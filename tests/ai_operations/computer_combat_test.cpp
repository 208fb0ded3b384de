// The computer fights a combat phase of its own on the 1939 map: Germany,
// computer-run, plans its attack on a Polish hex in the mission step,
// declares it in the attack step, and the losses and the advance that
// follow are answered with no input from anybody; an attrition front is
// fought through by both sides, each answering its own part.
#include <gtest/gtest.h>

#include "ai_planner/priorities/priorities.h"
#include "model/rules/hex_lists.h"
#include "model/state/order_chains.h"
#include "operations/combat/attrition.h"
#include "tests/operations/poland_play_fixture.h"

namespace {

class computer_combat : public poland_play_test {
 protected:
  // Germany on the Offensive against Poland, its top priority; both sides
  // computer-run.
  void germany_attacks_poland() {
    nation_table[NATION_GERMANY].option_east = nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
    for (priority_rec& p : axis_priorities) p = priority_rec{};
    axis_priority_count = 1;
    axis_priorities[NATION_POLAND].precedence = 1;
    axis_priorities[NATION_POLAND].kind = PRIORITY_CONQUER;
    axis_priorities[NATION_POLAND].posture = POSTURE_BEST_ATTACK;
    computer_control = SIDE_ALLIES | SIDE_AXIS;
    load_ops_hex_lists();
  }
  stack_rec* german_unit(int category) {
    stack_rec* u = place_ground(german.x, german.y, NATION_GERMANY, category);
    if (u) u->axis_goal = NATION_POLAND;
    return u;
  }
  // Germany's Attrition on the East with armour beside the Polish hex, two
  // units a hex, until its factors (11 to 20) make a die of 3 take one unit
  // and one hex; that die, 0 when the front could not be built.
  int german_attrition_die() {
    nation_table[NATION_GERMANY].option_east = OPTION_ATTRITION;
    nation_table[NATION_GERMANY].option_west = OPTION_PASS;
    const hex_point flank = land_neighbour_of(polish, NATION_GERMANY, german);
    const hex_point hexes[] = {german, german, flank, flank};
    int factors = 0;
    for (const hex_point& h : hexes) {
      if (factors >= 11 || h.x < 0) break;
      stack_rec* u = place_ground(h.x, h.y, NATION_GERMANY, CATEGORY_ARMOR);
      if (!u) return 0;
      u->axis_goal = NATION_POLAND;
      factors += u->type->factors;
    }
    return factors <= 20 ? die_taking_a_hex(factors) : 0;
  }
  loop_outcome fight_the_attrition_fronts(int die) {
    dice({die, die, die, die, die, die, die, die});
    // The combat phase opens with the attrition fronts.
    alloc_movement_work();
    set_mode(MODE_COMBAT, SUB_COMBAT_ATTRITION);
    start_attrition_combat();
    const loop_outcome out = run_game_until([] { return current_mode != MODE_COMBAT && current_mode != MODE_MOVEMENT; });
    computer_control = 0;
    return out;
  }
};

TEST_F(computer_combat, GermanyTakesAPolishHexWithNoInput) {
  germany_attacks_poland();
  stack_rec* defender = place_ground(polish.x, polish.y, NATION_POLAND, CATEGORY_INFANTRY);
  stack_rec* infantry = german_unit(CATEGORY_INFANTRY);
  stack_rec* armour = german_unit(CATEGORY_ARMOR);
  ASSERT_TRUE(defender && infantry && armour);
  dice({6, 6, 6, 6, 6, 6});
  // A war declared in an earlier turn: the close of combat does not end the
  // game for want of an attack on Poland.
  confirm_polish_war();
  end_ground_movement();
  const loop_outcome out = run_game_until([] { return current_mode != MODE_COMBAT && current_mode != MODE_MOVEMENT; });
  computer_control = 0;
  ASSERT_TRUE(out.condition_met) << "the combat phase ended by itself, at step " << current_mode << "/" << current_sub_mode;
  EXPECT_TRUE(in_force_pool(defender, NATION_POLAND)) << "the defender was destroyed";
  EXPECT_EQ(hex_controller(hex_at(polish.x, polish.y)), NATION_GERMANY) << "and its hex taken by the advance";
}

// Germany's Attrition on the East takes one unit and one hex: the Poles
// give up a unit and retreat, the Germans name the hex and go in.
TEST_F(computer_combat, AnAttritionFrontIsFoughtToItsEndWithNoInput) {
  germany_attacks_poland();
  for (priority_rec& p : allied_priorities) p = priority_rec{};
  allied_priority_count = 1;
  allied_priorities[NATION_POLAND].precedence = 1;
  stack_rec* retreating = place_ground(polish.x, polish.y, NATION_POLAND, CATEGORY_INFANTRY);
  stack_rec* lost = place_ground(polish.x, polish.y, NATION_POLAND, CATEGORY_INFANTRY);
  ASSERT_TRUE(retreating && lost);
  const int d = german_attrition_die();
  ASSERT_NE(d, 0) << "Germany's armour makes a front that takes one unit and one hex";
  const loop_outcome out = fight_the_attrition_fronts(d);
  ASSERT_TRUE(out.condition_met) << "attrition ended by itself, at step " << current_mode << "/" << current_sub_mode;
  EXPECT_EQ(in_force_pool(lost, NATION_POLAND) + in_force_pool(retreating, NATION_POLAND), 1) << "one unit lost";
  EXPECT_EQ(hex_controller(hex_at(polish.x, polish.y)), NATION_GERMANY) << "the hex given up was taken";
  const stack_rec* top = hex_at(polish.x, polish.y).units;
  ASSERT_NE(top, nullptr) << "German armour advanced into it";
  EXPECT_EQ(top->controller, NATION_GERMANY);
  EXPECT_EQ(top->type->category, CATEGORY_ARMOR);
}

// The Poles rank no objective, so their preferences find no unit to give
// up: the smaller of their two units on the front goes, with no input.
TEST_F(computer_combat, WithNoPreferenceFittingTheDefenderGivesUpItsSmallestUnitOnTheFront) {
  germany_attacks_poland();
  for (priority_rec& p : allied_priorities) p = priority_rec{};
  allied_priority_count = 0;
  stack_rec* infantry = place_ground(polish.x, polish.y, NATION_POLAND, CATEGORY_INFANTRY);
  stack_rec* armour = place_ground(polish.x, polish.y, NATION_POLAND, CATEGORY_ARMOR);
  ASSERT_TRUE(infantry && armour);
  ASSERT_NE(infantry->type->factors, armour->type->factors);
  stack_rec* smaller = infantry->type->factors < armour->type->factors ? infantry : armour;
  stack_rec* larger = smaller == infantry ? armour : infantry;
  // The smaller unit stands under the larger: the game's own choice would
  // be the top one.
  bring_unit_to_top(larger, polish.x, polish.y);
  const int d = german_attrition_die();
  ASSERT_NE(d, 0) << "Germany's armour makes a front that takes one unit and one hex";
  const loop_outcome out = fight_the_attrition_fronts(d);
  ASSERT_TRUE(out.condition_met) << "attrition ended by itself, at step " << current_mode << "/" << current_sub_mode;
  EXPECT_TRUE(in_force_pool(smaller, NATION_POLAND)) << "the smaller unit was given up";
  EXPECT_FALSE(in_force_pool(larger, NATION_POLAND));
}

}  // namespace
