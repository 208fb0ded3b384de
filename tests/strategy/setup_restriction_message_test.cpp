// A set-up restriction's message stays on the message line while the player
// places what is missing, whichever way Done was given.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "strategy/setup/setup_phase.h"
#include "strategy/setup/setup_queue.h"
#include "strategy/setup/setup_restrictions.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/game_harness.h"
#include "tests/support/message_line_log.h"
#include "ui/toolkit/messages.h"

// Each test starts its own headless game through game_test, and the games set the message line and
// the set-up queue that the checks read.
class SetupRestrictionMessage : public game_test {};

TEST_F(SetupRestrictionMessage, StaysUntilTheNextMessage) {
  ASSERT_TRUE(start_headless_game(SCENARIO_1939, true));
  set_message_line("Set up the forces of this nation");
  // The return of 1 means a rule is unmet, and the rule's text is written to the message line. The
  // check that follows needs only the fixed "Restriction:" opening, not the whole wording.
  ASSERT_EQ(check_setup_restrictions(NATION_USSR), 1) << "nothing of the USSR is placed yet";
  const std::string refusal = message_line_text;
  EXPECT_EQ(refusal.rfind("Restriction:", 0), 0u) << refusal;
  // The predicate never returns true, so the game runs for the whole limit of 10000 with nothing
  // else said.
  run_game_until([] { return false; }, 10000);
  EXPECT_EQ(refusal, message_line_text) << "still there ten seconds later";
  // Only a later call to set_message_line replaces the refusal.
  set_message_line("Set up the forces of this nation");
  EXPECT_STREQ(message_line_text, "Set up the forces of this nation");
}

// Done at a nation's set-up is held by the first of its scenario's rules the
// units placed so far do not meet, which names what is missing; the nation
// stays at its set-up.
TEST_F(SetupRestrictionMessage, DoneNamesWhatIsMissing) {
  // One group of counters put down before Done: the force-pool slot, how many counters of it, and
  // the hex they stand on.
  struct placed {
    int slot, count, x, y;
  };
  constexpr int AIR = 6, FLEET = 10;  // Britain's force-pool slots
  constexpr int EGYPT_X = 30, EGYPT_Y = 38, LIBYA_X = 21, LIBYA_Y = 36, SYRIA_X = 36, SYRIA_Y = 33;
  // Each row gives a scenario, a nation, what is placed before Done and the text expected. Rows
  // that place nothing show the first rule. Later rows meet the earlier rules so that the next one
  // is named. In 1942 Britain puts an infantry in Syria and one slot-0 counter in Egypt, and
  // Egypt's two-infantry rule is named. With two counters there, the armor rule comes next.
  struct row {
    int scenario, nation;
    std::vector<placed> units;
    std::string text;
  } const rows[] = {
      {SCENARIO_1942, NATION_BRITAIN, {}, "Restriction: One 1-3 infantry unit must be setup in Syria"},
      {SCENARIO_1942, NATION_VICHY, {}, "Restriction:One 2-3 infantry unit must be setup in Morroco,Tunisia, or Algeria"},
      {SCENARIO_1944, NATION_BRITAIN, {}, "Restriction: At least 3 3-4 infantry must be setup in the Mediterrenean"},
      // Every garrison but Egypt's fleet and air.
      {SCENARIO_1939,
       NATION_BRITAIN,
       {{2, 1, 19, 32}, {AIR, 1, 19, 32}, {AIR, 1, 4, 26}, {FLEET, 2, 4, 26}, {2, 1, 36, 36}, {2, 1, EGYPT_X, EGYPT_Y},
        {5, 1, EGYPT_X, EGYPT_Y}},
       error_line(170)},
      {SCENARIO_1942, NATION_BRITAIN, {{2, 1, SYRIA_X, SYRIA_Y}, {0, 1, EGYPT_X, EGYPT_Y}},
       "Restriction: Two 3-4 infantry units must be setup in Egypt"},
      {SCENARIO_1942, NATION_BRITAIN, {{2, 1, SYRIA_X, SYRIA_Y}, {0, 2, EGYPT_X, EGYPT_Y}},
       "Restriction: One 4-5 armor unit must be setup in Egypt"},
      {SCENARIO_1942, NATION_GERMANY, {{0, 1, LIBYA_X, LIBYA_Y}}, "Restriction: One Armor unit must be setup in Libya"},
      {SCENARIO_1944, NATION_BRITAIN, {{0, 3, EGYPT_X, EGYPT_Y}, {4, 1, EGYPT_X, EGYPT_Y}},
       "Restriction: At least 2 4-5 armor must be setup in the Mediterrenean"},
      {SCENARIO_1944,
       NATION_BRITAIN,
       {{0, 3, EGYPT_X, EGYPT_Y}, {4, 2, EGYPT_X, EGYPT_Y}, {FLEET, 3, EGYPT_X, EGYPT_Y}},
       "Restriction: At least 4 9-factor fleets must be setup in the Mediterrenean"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.text);
    // A fresh game for each row, so the counters pushed for one row never reach the next.
    ASSERT_TRUE(start_headless_game(r.scenario, true));
    const setup_work_rec& work = *setup_work();
    int entry = 0;
    while (entry < work.entry_count && work.entries[entry].nation != r.nation) entry++;
    // The nation has to be in the scenario's queue for its entry to be made current.
    ASSERT_LT(entry, work.entry_count);
    current_mode = MODE_SETUP;
    make_setup_entry_current(entry);
    for (const placed& p : r.units)
      for (int i = 0; i < p.count; i++) push_unit(hex_at(p.x, p.y).units, make_stack(r.nation, r.nation, p.slot, 1));
    // The line is reset, so any text found afterward can only have come from Done.
    set_message_line("Set up the forces of this nation");
    dialog_answers answers;  // a Done let through would ask for the pool's units
    // next_setup_nation is the Done, and the restriction check inside it is what holds the nation
    // back.
    next_setup_nation();
    EXPECT_EQ(message_line_text, r.text);
    EXPECT_EQ(setup_work()->nation, r.nation) << "the nation stays at its set-up";
    end_headless_game();
  }
}
