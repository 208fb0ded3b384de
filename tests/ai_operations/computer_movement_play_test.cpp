// The computer player's ground movement in whole games played through the
// event loop with no input of its own: Germany closing up to Poland in
// 1939, and both sides moving turn after turn in a game the computer plays
// alone, the same way each time.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "ai_planner/objectives/objectives.h"
#include "ai_planner/plans/turn_plan.h"
#include "ai_planner/priorities/priorities.h"
#include "model/files/saved_games.h"
#include "model/map/hex_geometry.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "platform/dos.h"
#include "tests/support/program_run.h"
#include "tests/support/stall_watch.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr unsigned NEW_GAME = 13;  // the set-up screen's button
constexpr int TEST_STOP = 77;
constexpr int STALLED = 78;
constexpr std::uint64_t STALL_MS = 20 * 60 * 1000;  // virtual minutes without a change of step

class computer_movement_play : public ui_test {};

bool german_ground(const stack_rec* u) { return u->kind == KIND_GROUND && u->controller == NATION_GERMANY; }

// German ground units on hexes next to a hex Poland controls.
int germans_facing_poland() {
  int count = 0;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      bool facing = false;
      for (int d = 1; d <= 6 && !facing; ++d) {
        int nx = x, ny = y;
        hex_neighbour(nx, ny, d);
        facing = hex_on_map(nx, ny) && hex_controller(hex_at(nx, ny)) == NATION_POLAND;
      }
      if (!facing) continue;
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) count += german_ground(u) ? 1 : 0;
    }
  return count;
}

// German ground units the movement step moved or held where they stood.
int german_units_moved_or_held() {
  int count = 0;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) count += german_ground(u) && u->movement_used ? 1 : 0;
  return count;
}

// Where a side's ground units stand, folded into one number.
std::uint64_t side_positions(int side) {
  std::uint64_t h = 1469598103934665603ull;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->kind == KIND_GROUND && nation_side(u->controller) == side)
          h = (h ^ static_cast<std::uint64_t>(x * 64 + y)) * 1099511628211ull;
  return h;
}

// The plan a computer-run Germany takes out of its own set-up (the set-up
// step of the planner is not reached yet in a game set up by a person): the
// conquest of Poland on top with the opening postures, and the German
// ground units within 8 hexes of Warsaw serving it.
void give_germany_its_opening_plan() {
  axis_preset_postures_1939();
  clear_priority_ranks(SIDE_AXIS);
  axis_priorities[NATION_POLAND].precedence = 1;
  axis_priorities[NATION_POLAND].kind = PRIORITY_CONQUER;
  axis_priority_count = 1;
  int wx, wy;
  objective_key_hex(NATION_POLAND, wx, wy);
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (german_ground(u) && hex_distance(x, y, wx, wy) <= 8) u->axis_goal = NATION_POLAND;
}

bool in_ground_movement() { return current_mode == MODE_MOVEMENT && current_sub_mode == SUB_MOVE_GROUND_AIR; }


TEST_F(computer_movement_play, GermanyClosesUpToPolandOnItsFirstTurn) {
  bool in_movement = false, planned = false, handed_over = false;
  int before = -1, after = -1, handled = 0;
  stall_watch watch(STALLED, STALL_MS);
  auto in_game = [&] {
    // The person sets the game up; the Axis is then handed to the computer.
    if (!handed_over && current_mode != MODE_SETUP && current_mode != 0 && !replaying_input && dialog_mode == 0) {
      press_key('W');
      handed_over = true;
      return;
    }
    if (handed_over && !planned && (computer_control & SIDE_AXIS)) {
      give_germany_its_opening_plan();
      planned = true;
    }
    watch.step_changed();
    const bool axis_moving = in_ground_movement() && phasing_side == SIDE_AXIS && turn_number == 2;
    if (axis_moving && !in_movement) {
      before = germans_facing_poland();
    }
    if (!axis_moving && in_movement) {
      after = germans_facing_poland();
      handled = german_units_moved_or_held();
      dos_exit(TEST_STOP);
    }
    in_movement = axis_moving;
    if (turn_number > 2) dos_exit(TEST_STOP);
    // The person plays the Allies.
    if (replaying_input) return;
    if (current_mode == MODE_SETUP || !(computer_control & phasing_side) || dialog_mode != 0) answer_or_press_done();
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(1), setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, TEST_STOP) << watch.where() << "\n" << end.printed;
  ASSERT_GE(before, 0) << "Germany's ground movement of its first turn was never reached";
  EXPECT_GT(handled, 0) << "the computer moved or held German units";
  EXPECT_GE(after, 8) << "German units face Poland (" << before << " before the movement)";
}

// A 1942 game set up by a person and then handed to the computer on both
// sides: each side's ground movement moves its units turn after turn, and
// the runner plays the game on from a saved turn the same way each time.
TEST_F(computer_movement_play, BothSidesMoveEveryTurnAndRepeatWithTheSameSeed) {
  bool handed_over = false, in_movement = false, saved = false;
  int moving_side = 0;
  std::uint64_t at_start = 0;
  int moved_turns[3] = {}, reached = 0;
  std::string last_seen;
  stall_watch watch(STALLED, STALL_MS);
  auto in_game = [&] {
    if (!handed_over) {
      // The person sets the game up and answers the year's start.
      if (current_mode != MODE_DIPLOMACY) {
        answer_or_press_done();
        return;
      }
      hand_both_sides_to_computer();
      handed_over = true;
      return;
    }
    watch.step_changed();
    last_seen = "mode " + std::to_string(current_mode) + "/" + std::to_string(current_sub_mode) + " turn " +
                std::to_string(turn_number) + " side " + std::to_string(phasing_side) + " dialog " +
                std::to_string(dialog_mode);
    if (!saved && current_mode == MODE_DIPLOMACY) {
      std::vector<std::uint8_t> bytes = saved_game_bytes("handed over");
      std::ofstream("mvsave01.mvg", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                             static_cast<std::streamsize>(bytes.size()));
      saved = true;
    }
    const bool moving = in_ground_movement();
    if (moving && !in_movement) {
      moving_side = phasing_side;
      reached++;
      at_start = side_positions(moving_side);
    }
    if (!moving && in_movement && side_positions(moving_side) != at_start) moved_turns[moving_side]++;
    in_movement = moving;
    if (turn_number >= 15) dos_exit(TEST_STOP);
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(2), setup_button(NEW_GAME)}, in_game));
  ASSERT_TRUE(saved) << watch.where() << " last " << last_seen;

  // The runner plays the saved game on by itself, the same way each time.
  auto runner = [] {
    std::string command = std::string(MORVANE_BINARY) +
                          " --computer-game 1942 --allies 5 --axis 5 --seed 3 --load mvsave01.mvg --max-turn 14"
                          " 2>/dev/null";
    std::string last;
    if (FILE* p = popen(command.c_str(), "r")) {
      std::array<char, 512> line{};
      while (std::fgets(line.data(), line.size(), p)) last = line.data();
      pclose(p);
    }
    return last;
  };
  const std::string first = runner();
  EXPECT_NE(first.find("outcome=stopped at turn 14"), std::string::npos) << first;
  EXPECT_EQ(first, runner());

  ASSERT_EQ(end.status, TEST_STOP) << watch.where() << " last " << last_seen << "\n" << end.printed;
  ASSERT_GT(reached, 0) << "no side's ground movement was reached";
  EXPECT_GE(moved_turns[SIDE_ALLIES], 2) << "the Allies moved in turns 12 to 14";
  EXPECT_GE(moved_turns[SIDE_AXIS], 2) << "the Axis moved in turns 12 to 14";
}

}  // namespace
