// A set-up restriction's message stays on the message line while the player
// places what is missing, whichever way Done was given.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "strategy/setup/setup_restrictions.h"
#include "tests/support/game_harness.h"
#include "ui/toolkit/messages.h"

class SetupRestrictionMessage : public game_test {};

TEST_F(SetupRestrictionMessage, StaysUntilTheNextMessage) {
  ASSERT_TRUE(start_headless_game(SCENARIO_1939, true));
  set_message_line("Set up the forces of this nation");
  ASSERT_EQ(check_setup_restrictions(NATION_USSR), 1) << "nothing of the USSR is placed yet";
  const std::string refusal = message_line_text;
  EXPECT_EQ(refusal.rfind("Restriction:", 0), 0u) << refusal;
  run_game_until([] { return false; }, 10000);
  EXPECT_EQ(refusal, message_line_text) << "still there ten seconds later";
  set_message_line("Set up the forces of this nation");
  EXPECT_STREQ(message_line_text, "Set up the forces of this nation");
}
