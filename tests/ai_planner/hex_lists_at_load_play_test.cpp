// A saved game loaded from the set-up screen: the computer's hex lists are
// read again for the loaded game's France, Vichy France and turn before its
// next player turn begins, whatever the game played before had loaded.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "model/files/saved_games.h"
#include "model/rules/hex_lists.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "platform/dos.h"
#include "tests/support/hex_list_arrays.h"
#include "tests/support/program_run.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr unsigned NEW_GAME = 13, LOAD_GAME = 14;
constexpr int TEST_STOP = 77;

using hex_list = std::vector<std::pair<int, int>>;

class hex_lists_at_load : public ui_test {};

void write_text(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

struct lists_read {
  hex_list france_mops, vichy_mops, east_iops;
};

lists_read lists_now() {
  return {hex_list_entries(mops_x, mops_y, MOPS_ENTRIES, NATION_FRANCE),
          hex_list_entries(mops_x, mops_y, MOPS_ENTRIES, NATION_VICHY),
          hex_list_entries(iops_x, iops_y, IOPS_ENTRIES, 39)};
}

TEST_F(hex_lists_at_load, LoadingAGameReadsTheListsOfItsFranceVichyAndTurn) {
  // Lists that tell the files apart.
  write_text("mops1.txt", "12 14\n");
  write_text("mFRANCE.txt", "13 14\n");
  write_text("mvichy.txt", "12 17\n");
  write_text("Iops39.txt", "30 11\n");
  write_text("IEASTEUR.txt", "30 10\n");

  // A 1942 game, with France fallen and Vichy France standing, saved as if
  // it had reached turn 16 with Vichy France fallen as well.
  lists_read in_1942;
  auto save_it = [&] {
    if (current_mode != MODE_DIPLOMACY) {
      answer_or_press_done();
      return;
    }
    in_1942 = lists_now();
    EXPECT_EQ(nation_table[NATION_FRANCE].status, STATUS_CONQUERED);
    EXPECT_NE(nation_table[NATION_VICHY].status, STATUS_CONQUERED);
    turn_number = 16;
    nation_table[NATION_VICHY].status = STATUS_CONQUERED;
    std::vector<std::uint8_t> bytes = saved_game_bytes("lists");
    std::ofstream("mvsave00.mvg", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    dos_exit(TEST_STOP);
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(2), setup_button(NEW_GAME)}, save_it));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  EXPECT_EQ(in_1942.france_mops, (hex_list{{12, 14}}));
  EXPECT_EQ(in_1942.vichy_mops, (hex_list{{12, 17}}));
  EXPECT_EQ(in_1942.east_iops, (hex_list{{30, 11}}));

  // Loaded, it reads France's lists from the files of its fall, has none for
  // Vichy France and reads East Europe's turn-16 list, from the first moment
  // of the player turn that follows.
  lists_read loaded;
  bool chosen = false;
  auto load_it = [&] {
    if (input_pending()) return;
    if (current_mode != 0 && !game_just_loaded) {
      loaded = lists_now();
      dos_exit(TEST_STOP);
    }
    if (dialog_mode == DIALOG_LIST && !chosen) {
      const window_rec* w = find_window(1);
      const button_rec* b = find_button(1, 1);
      if (w && b) click_at(w->x0 + b->x0 + 3, w->y0 + b->y0 + 3);
      chosen = true;
    }
  };
  end = run_whole_program({}, setup_then({setup_button(LOAD_GAME)}, load_it));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  EXPECT_EQ(loaded.france_mops, (hex_list{{13, 14}}));
  EXPECT_TRUE(loaded.vichy_mops.empty());
  EXPECT_EQ(loaded.east_iops, (hex_list{{30, 10}}));
  EXPECT_EQ(hex_list_end_entries(mops_x, MOPS_ENTRIES), 42);
}

}  // namespace
