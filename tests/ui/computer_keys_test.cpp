// Q and W hand the Allies and the Axis to the computer and back: each key
// flips its own side's bit of the computer control and leaves the other's.
#include <gtest/gtest.h>

#include <string>

#include "game/game_keys.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "tests/support/game_harness.h"

namespace {

class computer_keys : public game_test {};

TEST_F(computer_keys, EachKeyFlipsItsOwnSideOnly) {
  const struct {
    char key;
    int control_before, control_after;
  } rows[] = {
      {'Q', 0, 1}, {'Q', 2, 3}, {'Q', 1, 0}, {'Q', 3, 2},
      {'W', 0, 2}, {'W', 1, 3}, {'W', 2, 0}, {'W', 3, 1},
  };
  ASSERT_TRUE(start_headless_game(SCENARIO_1939));
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(1, r.key) + " from " + std::to_string(r.control_before));
    computer_control = r.control_before;
    allied_computer_mode = (r.control_before & 1) ? COMPUTER_MODE_HIGH : COMPUTER_MODE_HUMAN;
    axis_computer_mode = (r.control_before & 2) ? COMPUTER_MODE_HIGH : COMPUTER_MODE_HUMAN;
    ai_dispatch_pending = 0;
    run_key_command(r.key, 0);
    EXPECT_EQ(computer_control, r.control_after);
    EXPECT_EQ(allied_computer_mode, (r.control_after & 1) ? COMPUTER_MODE_HIGH : COMPUTER_MODE_HUMAN);
    EXPECT_EQ(axis_computer_mode, (r.control_after & 2) ? COMPUTER_MODE_HIGH : COMPUTER_MODE_HUMAN);
    const bool handed_over = (r.control_after & ~r.control_before) != 0;
    EXPECT_EQ(ai_dispatch_pending, handed_over ? 1 : 0) << "the computer takes the step in hand";
  }
}

}  // namespace
