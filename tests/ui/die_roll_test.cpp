// The die as the player meets it: typed rolls and shown rolls.
#include <gtest/gtest.h>

#include "model/state/codes.h"
#include "model/state/random.h"
#include "platform/host.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/game_harness.h"
#include "tests/support/kit_fixture.h"
#include "ui/toolkit/dialogs.h"

namespace {

class DieRoll : public game_test {
 protected:
  // Each test starts a headless 1939 game. TearDown drops any scripted rolls and switches both die
  // flags off, so neither carries into later tests.
  void SetUp() override { start_headless_game(SCENARIO_1939, true); }
  void TearDown() override {
    clear_scripted_rolls();
    manual_die_rolls = die_roll_display = 0;
    game_test::TearDown();
  }
};

}  // namespace

TEST_F(DieRoll, ATypedRollReplacesTheDieAndAnyOtherKeyLetsTheGameRoll) {
  struct typed_case {
    unsigned char key;
    int expected;
  } cases[] = {{'1', 1}, {'6', 6}, {'4', 4}, {'0', 3}, {'7', 3}, {'x', 3}, {' ', 3}};
  // With manual rolls on, roll_die asks once, and the waiting hook answers with the row's key. A
  // digit from 1 to 6 becomes the roll, while '0', '7', 'x' and a space leave the scripted 3 to
  // stand.
  manual_die_rolls = 1;
  for (const typed_case& c : cases) {
    const int rolled = 3;
    script_die_rolls(&rolled, 1);
    const std::uint32_t before = page_checksum();
    dialog_answers answers;
    int asked = 0;
    answers.waiting = [&] {
      asked++;
      host_queue_key(c.key, 0);
      return true;
    };
    EXPECT_EQ(roll_die(), c.expected) << "key " << c.key;
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(page_checksum(), before) << "the question is taken off the screen";
  }
}

TEST_F(DieRoll, TheDisplayShowsEachRollOnceAndOnlyWhenSwitchedOn) {
  const std::uint32_t expected = screen_of_message_box("I Rolled a 2");
  const int rolls[] = {5, 2};
  script_die_rolls(rolls, 2);
  dialog_answers answers;
  // With the display off, the first roll shows no message. Once die_roll_display is 1, the roll of
  // 2 shows one box whose screen matches a message box reading "I Rolled a 2".
  EXPECT_EQ(roll_die(), 5);
  EXPECT_EQ(answers.count(shown_kind::message), 0);
  die_roll_display = 1;
  EXPECT_EQ(roll_die(), 2);
  ASSERT_EQ(answers.message_screens().size(), 1u);
  EXPECT_EQ(answers.message_screens()[0], expected);
}
