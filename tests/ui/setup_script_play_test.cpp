// A side's set-up kept in a file as a person keeps it: once the first side
// of a 1939 game has placed its forces, Shift-F7 saves that side under a
// typed name, and a new game whose set-up preference for that side is File
// places the same forces from it; with two files for the side, the player
// chooses one by its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "platform/dos.h"
#include "platform/host.h"
#include "tests/support/list_chooser_view.h"
#include "tests/support/program_run.h"
#include "tests/support/setup_player.h"
#include "tests/support/small_disk.h"
#include "tests/support/stall_watch.h"
#include "tests/support/text_check.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned NEW_GAME = 13, ALLIES_FILE = 17, AXIS_FILE = 19;
constexpr int TEST_STOP = 77, STALLED = 78;
constexpr unsigned char KEY_SHIFT_F7 = 90;
constexpr unsigned ALLIED_PLAYER_BOX = 2;

using side_forces = std::map<std::pair<int, int>, std::vector<std::tuple<int, int, int>>>;

// The units of the side's nations on the map, hex by hex, in no order.
side_forces forces_of(int side) {
  side_forces forces;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->nationality < NATION_COUNT && nation_table[u->nationality].setup_order == side)
          forces[{x, y}].emplace_back(u->nationality, u->kind, u->type ? u->type->factors : -1);
  for (auto& [hex, units] : forces) std::sort(units.begin(), units.end());
  return forces;
}

int side_setting_up() {
  const setup_work_rec* work = current_mode == MODE_SETUP ? setup_work() : nullptr;
  return work && dialog_mode == 0 && !setup_player_busy() ? nation_side(work->nation) : 0;
}

void click_button_of_dialog(unsigned id) {
  const button_rec* b = find_button(1, id);
  ASSERT_TRUE(window_list && b);
  click_at(window_list->x0 + b->x0 + 2, window_list->y0 + b->y0 + 2);
}

class setup_script_play : public ui_test {};

TEST_F(setup_script_play, ASideSavedWithShiftF7IsPlacedAgainFromItsFile) {
  for (const auto& entry : std::filesystem::directory_iterator("."))
    if (entry.path().filename().string().rfind("script", 0) == 0) std::filesystem::remove(entry.path());

  // The first side places its forces by hand; as the other side's set-up
  // begins, the player saves the first.
  int first_side = 0, saved_side = 0;
  enum { PLACING, ASKED, SIDE_CHOSEN, OKAYED, NAMED, SAVED } stage = PLACING;
  side_forces placed;
  stall_watch first_watch(STALLED, 2 * 60 * 1000);
  auto save_first_side = [&] {
    first_watch.step_changed();
    if (input_pending()) return;
    const int side = side_setting_up();
    if (stage == PLACING && side && !first_side) first_side = side;
    if (stage == PLACING && side && side != first_side) {
      host_queue_key(0, KEY_SHIFT_F7);
      stage = ASKED;
    } else if (stage == ASKED && dialog_mode == DIALOG_RADIO_GRID) {
      EXPECT_EQ(grid_row_bytes[0], 1) << "the Axis player is offered first";
      saved_side = first_side;
      if (first_side == SIDE_ALLIES) click_button_of_dialog(ALLIED_PLAYER_BOX);
      stage = SIDE_CHOSEN;
    } else if (stage == SIDE_CHOSEN && dialog_mode == DIALOG_RADIO_GRID) {
      press_key('\r');
      stage = OKAYED;
    } else if (stage == OKAYED && text_entry_prompt_shows("Enter a name for this setup file")) {
      for (char c : std::string("Opening line\r")) host_queue_key(static_cast<unsigned char>(c), 0);
      stage = NAMED;
    } else if (stage == NAMED && box_line_shows(0, "Saved Setup File")) {
      placed = forces_of(saved_side);
      stage = SAVED;
      dos_exit(TEST_STOP);
    } else if (stage == PLACING) {
      answer_or_press_done();
    }
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(1), setup_button(NEW_GAME)}, save_first_side));
  std::fputs(end.printed.c_str(), stdout);  // what the checks inside the game said
  ASSERT_EQ(end.status, TEST_STOP) << end.printed << first_watch.where();
  ASSERT_EQ(stage, SAVED);
  ASSERT_FALSE(placed.empty());
  const std::string file = saved_side == SIDE_AXIS ? "script0.139" : "script0.239";
  std::ifstream in(file);
  std::string name;
  std::getline(in, name);
  EXPECT_EQ(name, "Opening line");

  // The next game takes that side from the file, with no placing by hand.
  side_forces from_file;
  stall_watch watch(STALLED, 2 * 60 * 1000);
  auto play_from_file = [&] {
    watch.step_changed();
    if (input_pending()) return;
    const int side = side_setting_up();
    if (side && side != saved_side) {
      from_file = forces_of(saved_side);
      dos_exit(TEST_STOP);
    }
    if (side == saved_side) {
      press_key('d');  // nothing left to place by hand
      return;
    }
    answer_or_press_done();
  };
  end = run_whole_program(
      {}, setup_then({setup_scenario_box(1), setup_button(saved_side == SIDE_AXIS ? AXIS_FILE : ALLIES_FILE),
                      setup_button(NEW_GAME)},
                     play_from_file));
  std::fputs(end.printed.c_str(), stdout);  // what the checks inside the game said
  ASSERT_EQ(end.status, TEST_STOP) << end.printed << watch.where();
  EXPECT_TRUE(from_file == placed);

  // With a second file for that side, the player chooses by the names the
  // files begin with.
  const std::string other = saved_side == SIDE_AXIS ? "script1.139" : "script1.239";
  {
    std::ifstream first(file);
    std::string line, body;
    std::getline(first, line);
    for (std::string rest; std::getline(first, rest);) body += rest + "\n";
    std::ofstream(other) << "Second thoughts\n" << body;
  }
  std::vector<std::string> offered;
  from_file.clear();
  watch = stall_watch(STALLED, 2 * 60 * 1000);
  auto choose_from_list = [&] {
    watch.step_changed();
    // Nothing is pressed before the list is answered: it would take a Done.
    if (offered.empty() && list_up() && !input_pending()) {
      offered = list_entries();
      click_entry("Opening line");
    }
    if (!offered.empty() && !list_up()) play_from_file();
  };
  end = run_whole_program(
      {}, setup_then({setup_scenario_box(1), setup_button(saved_side == SIDE_AXIS ? AXIS_FILE : ALLIES_FILE),
                      setup_button(NEW_GAME)},
                     choose_from_list));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed << watch.where();
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, (std::vector<std::string>{"Opening line", "Second thoughts"}));
  EXPECT_TRUE(from_file == placed);
}

// A set-up file the disk will not take, saved with Shift-F7 as the second
// side's set-up begins: on a full disk the player is told so at once; on a
// disk that cannot be written he chooses the side and names the file before
// it could not be opened. No file is written, and the set-up goes on to the
// first turn.
TEST_F(setup_script_play, ASetUpFileTheDiskWillNotTakeIsRefusedAndTheSetUpGoesOn) {
  struct row {
    bool read_only;  // else full
    const char* refusal;
  } const rows[] = {
      {false, "Out of disk space.  Could not save setup file."},
      {true, "Could not open file"},
  };
  const fs::path game_dir = fs::current_path();
  auto setup_files = [](const fs::path& dir) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().rfind("script", 0) == 0) files.push_back(entry.path().filename().string());
    return files;
  };
  for (const std::string& file : setup_files(game_dir)) fs::remove(file);
  for (const row& r : rows) {
    // The read-only disk has 1 MB free, more than a set-up file asks for,
    // so that only the writing fails; the full one has no room.
    small_disk disk(r.read_only ? 1 << 20 : 0);
    disk.link_files_of(game_dir);
    if (r.read_only) disk.make_read_only();
    if (!disk.ready()) GTEST_SKIP() << "no right to mount a small file system";
    int first_side = 0;
    enum { PLACING, ASKED, SIDE_OKAYED, NAMED, REFUSED } stage = PLACING;
    stall_watch watch(STALLED, 2 * 60 * 1000);
    auto play = [&] {
      watch.step_changed();
      if (input_pending()) return;
      const int side = side_setting_up();
      if (stage == PLACING && side && !first_side) first_side = side;
      if (stage == PLACING && side && side != first_side) {
        if (!r.read_only) fs::current_path(disk.dir());
        host_queue_key(0, KEY_SHIFT_F7);
        stage = ASKED;
      } else if (stage == ASKED && r.read_only && dialog_mode == DIALOG_RADIO_GRID) {
        press_key('\r');
        stage = SIDE_OKAYED;
      } else if (stage == SIDE_OKAYED && text_entry_prompt_shows("Enter a name for this setup file")) {
        // The disk is taken for the game's folder only as the file is written.
        fs::current_path(disk.dir());
        for (char c : std::string("Lost\r")) host_queue_key(static_cast<unsigned char>(c), 0);
        stage = NAMED;
      } else if ((stage == ASKED || stage == NAMED) && dialog_mode == DIALOG_MESSAGE && box_line_shows(0, r.refusal)) {
        fs::current_path(game_dir);
        press_key('\r');
        stage = REFUSED;
      } else if (stage == REFUSED && current_mode == MODE_DIPLOMACY) {
        dos_exit(TEST_STOP);
      } else if (stage == PLACING || stage == REFUSED) {
        answer_or_press_done();
      }
    };
    program_end end = run_whole_program({}, setup_then({setup_scenario_box(1), setup_button(NEW_GAME)}, play));
    fs::current_path(game_dir);
    std::fputs(end.printed.c_str(), stdout);  // what the checks inside the game said
    EXPECT_EQ(end.status, TEST_STOP) << r.refusal << "\n" << end.printed << watch.where();
    EXPECT_EQ(stage, REFUSED) << r.refusal;
    EXPECT_TRUE(setup_files(game_dir).empty()) << r.refusal;
    EXPECT_TRUE(setup_files(disk.dir()).empty()) << r.refusal;
  }
}

}  // namespace
