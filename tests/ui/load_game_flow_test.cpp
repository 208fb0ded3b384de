// Load Game on the set-up screen as a player uses it: the saved games listed
// a page at a time, a game loaded from the second page, and the list refused
// when the screen cannot be kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/files/saved_games.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "tests/support/program_run.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr unsigned NEW_GAME = 13, LOAD_GAME = 14, EXIT_GAME = 15;
constexpr int TEST_STOP = 77;

// Starts a 1942 game and saves it `count` times as mvsave00.mvg, ... with
// the descriptions "Game 0", ...
void write_saved_games(int count) {
  auto in_game = [count] {
    if (current_mode != MODE_DIPLOMACY) {
      answer_or_press_done();
      return;
    }
    for (int i = 0; i < count; i++) {
      std::vector<std::uint8_t> bytes = saved_game_bytes(("Game " + std::to_string(i)).c_str());
      char name[32];
      std::snprintf(name, sizeof name, "mvsave%02d.mvg", i);
      std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                   static_cast<std::streamsize>(bytes.size()));
    }
    dos_exit(TEST_STOP);
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(2), setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
}

std::vector<std::string> page_labels() {
  std::vector<std::string> labels;
  if (const window_rec* w = find_window(1))
    for (const button_rec* b = w->buttons; b; b = b->next)
      if (b->is_text) labels.push_back(reinterpret_cast<const char*>(b->picture));
  return labels;
}

void click_list_button(unsigned id) {
  const window_rec* w = find_window(1);
  const button_rec* b = find_button(1, id);
  ASSERT_TRUE(w && b);
  click_at(w->x0 + b->x0 + 3, w->y0 + b->y0 + 3);
}

}  // namespace

class load_game_flow_test : public ui_test {};

TEST_F(load_game_flow_test, TheLastOfThirteenSavedGamesIsLoadedFromTheSecondPage) {
  write_saved_games(13);
  std::vector<std::vector<std::string>> pages;
  bool screen_kept_while_listing = false;
  std::string loaded_file;
  int loaded_scenario = 0;
  auto hook = [&] {
    if (input_pending()) return;
    if (current_mode != 0) {
      loaded_file = save_file_name;
      loaded_scenario = scenario;
      dos_exit(TEST_STOP);
    }
    if (dialog_mode == DIALOG_LIST && find_window(1) && !dialog_done) {
      screen_kept_while_listing = std::filesystem::is_regular_file("mvscr.tmp");
      std::vector<std::string> labels = page_labels();
      if (!pages.empty() && pages.back() == labels) return;  // the click is still on its way
      pages.push_back(labels);
      if (pages.size() == 1) keep_screenshot("load_game_list");
      // First page: ten games and the next page; the second: the previous
      // page and the last three games.
      click_list_button(pages.size() == 1 ? 11 : 4);
    } else if (pages.empty()) {
      press_setup_button_when_up(LOAD_GAME);
    }
  };
  program_end end = run_whole_program({}, hook);
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].size(), 12u);  // ten games, next page, Done
  EXPECT_EQ(pages[0][0], "Sc1942: Spr42 - Game 0");
  EXPECT_EQ(pages[0][9], "Sc1942: Spr42 - Game 9");
  EXPECT_EQ(pages[0][10], "<NEXT CHOICES>");
  EXPECT_EQ(pages[0][11], "Done");
  std::vector<std::string> second = {"<PREVIOUS CHOICES>", "Sc1942: Spr42 - Game 10", "Sc1942: Spr42 - Game 11",
                                     "Sc1942: Spr42 - Game 12", "Done"};
  EXPECT_EQ(pages[1], second);
  EXPECT_TRUE(screen_kept_while_listing);
  EXPECT_FALSE(std::filesystem::exists("mvscr.tmp")) << "the kept screen is removed";
  EXPECT_EQ(loaded_file, "mvsave12.mvg");
  EXPECT_EQ(loaded_scenario, 2);
}

TEST_F(load_game_flow_test, WithoutRoomForTheKeptScreenTheListIsRefused) {
  write_saved_games(1);
  std::filesystem::create_directory("mvscr.tmp");  // the screen cannot be written there
  enum { LOAD, ANSWER, EXIT, DONE } stage = LOAD;
  bool list_shown = false, refusal_shown = false;
  int corner_ink = 0, pumps_under_refusal = 0;
  auto hook = [&] {
    if (input_pending()) return;
    if (dialog_mode == DIALOG_LIST) list_shown = true;
    if (stage == LOAD && press_setup_button_when_up(LOAD_GAME)) {
      stage = ANSWER;
    } else if (stage == ANSWER && dialog_mode == DIALOG_MESSAGE) {
      refusal_shown = true;
      // The corner is read on every pump while the refusal stands, so that
      // whatever the loop under it draws there is seen.
      int ink = 0;
      for (int x = 0; x < 16; x++)
        for (int y = 0; y < 14; y++) ink += gfx_read_pixel(x, y) != 0;
      corner_ink = std::max(corner_ink, ink);
      if (++pumps_under_refusal < 20) return;
      keep_screenshot("load_game_refused");
      press_key('\r');
      stage = EXIT;
    } else if (stage == EXIT && press_setup_button_when_up(EXIT_GAME)) {
      stage = DONE;
    }
  };
  program_end end = run_whole_program({}, hook);
  std::filesystem::remove("mvscr.tmp");
  EXPECT_EQ(end.status, 0) << end.printed;
  EXPECT_EQ(stage, DONE);
  EXPECT_TRUE(refusal_shown);
  EXPECT_FALSE(list_shown);
  EXPECT_EQ(corner_ink, 0) << "no input indicator on the set-up screen, which has no message line";
}
