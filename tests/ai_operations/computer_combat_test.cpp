// The computer fights a combat phase of its own on the 1939 map: Germany,
// computer-run, plans its attack on a Polish hex in the mission step,
// declares it in the attack step, and the losses and the advance that
// follow are answered with no input from anybody.
#include <gtest/gtest.h>

#include "ai_planner/hex_lists.h"
#include "ai_planner/priorities.h"
#include "model/order_chains.h"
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
};

TEST_F(computer_combat, GermanyTakesAPolishHexWithNoInput) {
  germany_attacks_poland();
  stack_rec* defender = place_ground(polish.x, polish.y, NATION_POLAND, CATEGORY_INFANTRY);
  stack_rec* infantry = german_unit(CATEGORY_INFANTRY);
  stack_rec* armour = german_unit(CATEGORY_ARMOR);
  ASSERT_TRUE(defender && infantry && armour);
  dice({6, 6, 6, 6, 6, 6});
  end_ground_movement();
  const loop_outcome out = run_game_until([] { return current_mode != MODE_COMBAT && current_mode != MODE_MOVEMENT; });
  computer_control = 0;
  ASSERT_TRUE(out.condition_met) << "the combat phase ended by itself, at step " << current_mode << "/" << current_sub_mode;
  EXPECT_TRUE(in_force_pool(defender, NATION_POLAND)) << "the defender was destroyed";
  EXPECT_EQ(hex_controller(hex_at(polish.x, polish.y)), NATION_GERMANY) << "and its hex taken by the advance";
}

}  // namespace
