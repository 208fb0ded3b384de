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

// Before anything is placed, the first rule of each nation's set-up in the
// later scenarios refuses Done with its own words.
TEST_F(SetupRestrictionMessage, TheLaterScenariosNameWhatIsMissing) {
  struct row {
    int scenario, nation;
    const char* text;
  } const rows[] = {
      {SCENARIO_1942, NATION_BRITAIN, "Restriction: One 1-3 infantry unit must be setup in Syria"},
      {SCENARIO_1942, NATION_VICHY, "Restriction:One 2-3 infantry unit must be setup in Morroco,Tunisia, or Algeria"},
      {SCENARIO_1944, NATION_BRITAIN, "Restriction: At least 3 3-4 infantry must be setup in the Mediterrenean"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.text);
    ASSERT_TRUE(start_headless_game(r.scenario, true));
    set_message_line("Set up the forces of this nation");
    EXPECT_EQ(check_setup_restrictions(r.nation), 1);
    EXPECT_STREQ(message_line_text, r.text);
    end_headless_game();
  }
}
