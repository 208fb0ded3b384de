// Parts of the status screens that depend on the game state: the victory
// conditions chosen for the scenario, and the colours of the objectives.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "tests/support/game_harness.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/synthetic_world.h"
#include "ui/screens/status_screens.h"
#include "ui/toolkit/fonts.h"

namespace {

class StatusScreens : public game_test {
 protected:
  // Each test starts a headless 1939 game, loads the status fonts and selects the block font. It
  // sets colour 0, so text draws in black on the white pages the tests clear.
  void SetUp() override {
    start_headless_game(SCENARIO_1939);
    load_status_fonts();
    font_select(block_font);
    font_justify(-1, 1);
    gfx_set_colour(0);
  }
  void TearDown() override {
    // The first test sets the transfer flag on each pass of its loop. Resetting it here keeps the
    // last value from carrying into later tests.
    free_siberian_transfer = 0;
    game_test::TearDown();
  }
  // Clears the whole 640 by 480 page to colour 15 before drawing the conditions at 15,120. The
  // checksum then depends only on what draw_victory_conditions puts down, so two calls can be
  // compared directly.
  std::uint32_t conditions_drawn(int scenario_number) {
    gfx_set_colour(15);
    gfx_fill_rect(0, 639, 0, 479);
    gfx_set_colour(0);
    draw_victory_conditions(scenario_number, 15, 120);
    return page_checksum();
  }
};

TEST_F(StatusScreens, EachScenarioAndTheFreeSiberianTransferHaveTheirOwnConditions) {
  // This is the checksum of an empty white page, used to prove that every drawing puts something
  // on it.
  const std::uint32_t blank = [] {
    gfx_set_colour(15);
    gfx_fill_rect(0, 639, 0, 479);
    return page_checksum();
  }();
  std::vector<std::uint32_t> seen;
  // There are four scenarios times two transfer settings, eight drawings in all. Each must differ
  // from every earlier one, except 1944 with the transfer.
  for (int s : {SCENARIO_1939, SCENARIO_1942, SCENARIO_1944, SCENARIO_CAMPAIGN})
    for (int transfer : {0, 1}) {
      free_siberian_transfer = transfer;
      std::uint32_t drawn = conditions_drawn(s);
      EXPECT_NE(drawn, blank) << s << " " << transfer;
      // 1944 has no transfer conditions of its own.
      if (!(s == SCENARIO_1944 && transfer)) {
        for (std::uint32_t other : seen) EXPECT_NE(drawn, other) << s << " " << transfer;
        seen.push_back(drawn);
      } else {
        // The loop visits transfer 0 before 1, so seen.back() is the 1944 drawing without the
        // transfer, which this one must equal.
        EXPECT_EQ(drawn, seen.back());
      }
    }
}

TEST_F(StatusScreens, WithoutTheFileTheColumnStaysEmpty) {
  namespace fs = std::filesystem;
  // The file is moved aside so the draw runs without it. It is renamed back before the check, so a
  // failing expectation still leaves the file in place.
  fs::rename("vic_cond.txt", "vic_cond.kept");
  gfx_set_colour(15);
  gfx_fill_rect(0, 639, 0, 479);
  const std::uint32_t blank = page_checksum();
  const std::uint32_t drawn = conditions_drawn(SCENARIO_1939);
  fs::rename("vic_cond.kept", "vic_cond.txt");
  EXPECT_EQ(drawn, blank);
}

TEST_F(StatusScreens, ObjectivesTakeTheColourOfTheirController) {
  synthetic_world w;
  w.standard_alignments();
  w.set_hex(12, 10, NATION_BRITAIN, NATION_BRITAIN);
  w.set_hex(20, 11, NATION_GERMANY, NATION_GERMANY);
  w.set_hex(6, 21, 9, 9);
  w.set_hex(34, 7, NATION_USSR, NATION_GERMANY);
  // Britain's hex shows 12 and Germany's shows 9. The Soviet hex held by Germany also shows 9, so
  // the colour follows the holder, not the owner.
  EXPECT_EQ(objective_colour(12, 10), 12);
  EXPECT_EQ(objective_colour(20, 11), 9);
  EXPECT_EQ(objective_colour(6, 21), 0) << "a neutral's";
  EXPECT_EQ(objective_colour(34, 7), 9);
  // After the USSR's collapse a garrison keeps a Soviet city Allied.
  w.set_status(NATION_USSR, STATUS_CONQUERED);
  // Before this unit was placed, the conquered USSR's hex would go by its German holder. The
  // ground unit alone turns it back to 12.
  w.place(34, 7, KIND_GROUND, 0, 1);
  EXPECT_EQ(objective_colour(34, 7), 12);
}

}  // namespace
