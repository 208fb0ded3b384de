// The end of a player turn as a person plays it on the 1939 map, from the
// Done of the strategic redeployment: an Allied bridgehead in Britain, far
// from any enemy and with its hex in supply without it, is taken off with its
// notice; then the person asks to save the game and the save is refused,
// with a hundred saved games in the folder or with a disk page less free
// than a save needs (a page more lets it go on), and the turn goes on
// unsaved to the Axis player turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "model/files/saved_games.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "platform/dos.h"
#include "operations/naval/naval_paths.h"
#include "strategy/redeployment/redeployment.h"
#include "tests/support/game_harness.h"
#include "tests/support/list_chooser_view.h"
#include "tests/support/pool_deployment.h"
#include "tests/support/program_run.h"
#include "tests/support/small_disk.h"
#include "tests/support/text_check.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace fs = std::filesystem;

namespace {

constexpr int BRIDGEHEAD_X = 12, BRIDGEHEAD_Y = 8;  // Manchester, deep in Britain
const char* const BRIDGEHEAD_NOTICE = "Bridgehead is not within four hexes of an enemy, and is not being used for supply.";
const char* const SAVE_QUESTION = "Do you wish to save the game?";
const char* const TOO_MANY_FILES = "At least 100 save game files!  Delete or move some.";
const char* const DISK_FULL = "Out of disk space.  Could not save game.";
const char* const NOT_SAVED = "Game not saved";
const char* const DESCRIPTION_PROMPT = "Enter description for this game";

class player_turn_end_play : public game_test {
 protected:
  stack_rec* bridgehead = nullptr;

  // The Allies redeploy in turn 3, the Axis to move after them, a
  // bridgehead of theirs standing idle in Britain.
  void SetUp() override {
    ASSERT_TRUE(start_headless_game(SCENARIO_1939, true));
    computer_control = 0;
    turn_number = 3;
    first_side = SIDE_ALLIES;
    phasing_side = SIDE_ALLIES;
    bridgehead = pop_unit(bridgehead_pool[SIDE_ALLIES - 1]);
    ASSERT_NE(bridgehead, nullptr);
    place_unit_in_hex(bridgehead, BRIDGEHEAD_X, BRIDGEHEAD_Y);
    start_redeployment();
    ASSERT_EQ(current_mode, MODE_SR);
  }

  // The person presses Done, says the redeployment is over, asks to save,
  // reads every message box and leaves the description as offered;
  // `on_save_question` runs as the save is asked for, `on_box` before a box
  // is closed, `on_list` picks from the list of saved games. Ends when the
  // Axis player turn begins. The message boxes of `boxes_known` read, and
  // the description's prompt, in order.
  struct person_calls {
    std::function<void()> on_save_question, on_box, on_list;
  };
  std::vector<std::string> play_to_the_axis_turn(const std::vector<std::string>& boxes_known,
                                                 const person_calls& calls = {}) {
    std::vector<std::string> read;
    std::string box_read;  // the known text of the box up, once read
    bool done_pressed = false;
    loop_outcome out = run_game_until([&] {
      if (dialog_mode != DIALOG_MESSAGE) box_read.clear();
      if (input_pending()) return false;
      if (dialog_mode == DIALOG_NONE && current_mode == MODE_SR && !done_pressed) {
        done_pressed = true;
        player_types('d');
      } else if (dialog_mode == DIALOG_YES_NO) {
        if (box_line_shows(0, SAVE_QUESTION) && calls.on_save_question) calls.on_save_question();
        player_types('y');
      } else if (dialog_mode == DIALOG_MESSAGE) {
        for (const std::string& text : boxes_known)
          if (text != box_read && box_line_shows(0, text)) read.push_back(box_read = text);
        if (calls.on_box) calls.on_box();
        player_types('o');
      } else if (dialog_mode == DIALOG_LIST && calls.on_list) {
        calls.on_list();
      } else if (text_entry_prompt_shows(DESCRIPTION_PROMPT)) {
        read.push_back(DESCRIPTION_PROMPT);
        player_types('\r');
      }
      return dialog_mode == DIALOG_NONE && phasing_side == SIDE_AXIS && current_mode == MODE_DIPLOMACY;
    });
    EXPECT_TRUE(out.condition_met) << current_mode << "/" << current_sub_mode;
    return read;
  }
};

bool in_pool(const stack_rec* unit) {
  for (const stack_rec* u = bridgehead_pool[SIDE_ALLIES - 1]; u; u = u->next)
    if (u == unit) return true;
  return false;
}

std::vector<std::string> saved_game_files() {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator("."))
    if (e.path().filename().string().rfind("mvsave", 0) == 0) names.push_back(e.path().filename().string());
  return names;
}

// A hundred saved games, mvsave00.mvg to mvsave99.mvg, each a few bytes
// that no game could load; removed again when the test ends.
class hundred_saved_games {
 public:
  hundred_saved_games() {
    for (int k = 0; k < 100; ++k) std::ofstream(name(k)) << "old";
  }
  ~hundred_saved_games() {
    for (int k = 0; k < 100; ++k) fs::remove(name(k));
  }
  hundred_saved_games(const hundred_saved_games&) = delete;
  hundred_saved_games& operator=(const hundred_saved_games&) = delete;

 private:
  static std::string name(int k) {
    char text[16];
    std::snprintf(text, sizeof text, "mvsave%02d.mvg", k);
    return text;
  }
};

TEST_F(player_turn_end_play, AnIdleBridgeheadGoesWithItsNoticeAndAHundredSavedGamesLeaveNoRoomForANewOne) {
  hundred_saved_games folder;
  bool new_file_chosen = false;
  person_calls calls;
  calls.on_list = [&new_file_chosen] {
    if (new_file_chosen) return;
    new_file_chosen = true;
    click_entry("New Save Game File");
  };
  std::vector<std::string> read = play_to_the_axis_turn({BRIDGEHEAD_NOTICE, TOO_MANY_FILES, NOT_SAVED}, calls);
  EXPECT_TRUE(new_file_chosen);
  EXPECT_EQ(read, (std::vector<std::string>{BRIDGEHEAD_NOTICE, TOO_MANY_FILES, NOT_SAVED}));
  EXPECT_FALSE(unit_on_the_map(bridgehead));
  EXPECT_TRUE(in_pool(bridgehead)) << "back in the Allies' pool";
  EXPECT_EQ(saved_game_files().size(), 100u) << "no file written";
  EXPECT_EQ(save_file_name[0], '\0');
}

// A save needs 90,000 bytes free: a page of the disk less is refused before
// any question, a page more goes on to the description.
struct free_space_row {
  std::uint64_t free_bytes;
  bool refused;
};
constexpr std::uint64_t DISK_PAGE = 4096;

void PrintTo(const free_space_row& row, std::ostream* out) { *out << row.free_bytes << " bytes free"; }

class save_on_a_small_disk : public player_turn_end_play, public ::testing::WithParamInterface<free_space_row> {};

TEST_P(save_on_a_small_disk, IsRefusedBeforeAnyQuestionBelowTheSpaceASaveNeeds) {
  const free_space_row row = GetParam();
  small_disk disk(row.free_bytes);
  if (!disk.ready()) GTEST_SKIP() << "no right to mount a small file system";
  const fs::path game_dir = fs::current_path();
  fs::current_path(disk.dir());
  const std::uint64_t free_bytes = dos_free_disk_space();
  fs::current_path(game_dir);
  ASSERT_EQ(free_bytes, row.free_bytes);
  // The game's folder is left for the small one while the question is up,
  // and taken again before the box that ends the save is closed.
  person_calls calls;
  calls.on_save_question = [&disk] { fs::current_path(disk.dir()); };
  calls.on_box = [&game_dir] { fs::current_path(game_dir); };
  std::vector<std::string> read = play_to_the_axis_turn({BRIDGEHEAD_NOTICE, DISK_FULL, NOT_SAVED}, calls);
  fs::current_path(game_dir);
  if (row.refused) {
    EXPECT_EQ(read, (std::vector<std::string>{BRIDGEHEAD_NOTICE, DISK_FULL}));
  } else {
    ASSERT_GE(read.size(), 2u);
    EXPECT_EQ(read[1], DESCRIPTION_PROMPT);
    EXPECT_EQ(std::count(read.begin(), read.end(), DISK_FULL), 0);
  }
  EXPECT_TRUE(saved_game_files().empty());
}

INSTANTIATE_TEST_SUITE_P(JustBelowAndJustAbove, save_on_a_small_disk,
                         ::testing::Values(free_space_row{21 * DISK_PAGE, true},    // 86,016 bytes
                                           free_space_row{22 * DISK_PAGE, false}));  // 90,112 bytes

}  // namespace
