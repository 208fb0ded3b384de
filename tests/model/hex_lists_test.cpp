// The computer player's hex lists as read from their files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/rules/hex_lists.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "tests/support/game_dir.h"
#include "tests/support/hex_list_arrays.h"
#include "tests/support/model_files.h"
#include "tests/support/synthetic_world.h"

namespace {

// Writes in binary mode so the "\r\n" in the test text reaches the reader unchanged.
void write_text(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

// Each test gets a fresh synthetic world and an empty scratch directory, which it leaves on
// destruction.
struct HexLists : ::testing::Test {
  synthetic_world world;
  std::string dir = enter_empty_scratch_dir();
  ~HexLists() override { leave_scratch_dir(dir); }
};

TEST_F(HexLists, NameFollowsTheFallOfFranceAndVichyAndTheTurn) {
  struct row {
    int france, vichy, turn, j;
    ops_list_kind kind;
    const char* name;
  } rows[] = {
      {STATUS_NONE, STATUS_NONE, 1, 1, OPS_MOPS, "mops1.txt"},
      {STATUS_CONQUERED, STATUS_NONE, 1, 1, OPS_MOPS, "mops1.txt"},
      {STATUS_CONQUERED, STATUS_NONE, 1, 40, OPS_AOPS, "avichy.txt"},
      {STATUS_CONQUERED, STATUS_CONQUERED, 1, 1, OPS_IOPS, "IFRANCE.txt"},
      {STATUS_CONQUERED, STATUS_CONQUERED, 1, 40, OPS_MOPS, ""},
      {STATUS_NONE, STATUS_NONE, 15, 39, OPS_IOPS, "Iops39.txt"},
      {STATUS_NONE, STATUS_NONE, 16, 39, OPS_IOPS, "IEASTEUR.txt"},
      {STATUS_NONE, STATUS_NONE, 16, 39, OPS_AOPS, "Aops39.txt"},
  };
  for (const row& r : rows) {
    nation_table[NATION_FRANCE].status = r.france;
    nation_table[NATION_VICHY].status = r.vichy;
    turn_number = r.turn;
    EXPECT_EQ(ops_hex_list_name(r.kind, r.j), r.name) << r.j << " turn " << r.turn;
  }
}

TEST_F(HexLists, MissingFilesGiveEmptyListsAndBadLinesAreSkipped) {
  turn_number = 1;
  // Only "12 7" and the padded "50 39" are kept. Text, x = 51, y = -1 and a third number each drop
  // their line, and "\r\n" is accepted as a line end.
  write_text("mops2.txt", "12 7\r\n"
                          "bad line\n"
                          "51 3\n"
                          "3 -1\n"
                          "4 5 6\n"
                          "  50\t39  \n");
  write_text("pmed.txt", "20 20\n");
  load_ops_hex_lists();
  EXPECT_EQ(hex_list_entries(mops_x, mops_y, MOPS_ENTRIES, 2), (std::vector<std::pair<int, int>>{{12, 7}, {50, 39}}));
  EXPECT_TRUE(hex_list_entries(mops_x, mops_y, MOPS_ENTRIES, 1).empty());
  EXPECT_EQ(hex_list_entries(sea_area_x, sea_area_y, SEA_AREA_ENTRIES, 3), (std::vector<std::pair<int, int>>{{20, 20}}));
  // Every list keeps its end entry even when its file is missing: 42 each for the three ops kinds
  // and 4 for the sea areas.
  EXPECT_EQ(hex_list_end_entries(mops_x, MOPS_ENTRIES), 42);
  EXPECT_EQ(hex_list_end_entries(aops_x, AOPS_ENTRIES), 42);
  EXPECT_EQ(hex_list_end_entries(iops_x, IOPS_ENTRIES), 42);
  EXPECT_EQ(hex_list_end_entries(sea_area_x, SEA_AREA_ENTRIES), 4);
}

TEST_F(HexLists, AnOverfullFileLeavesRoomForEveryLaterList) {
  turn_number = 1;
  std::string many;
  // 1500 entries for list 1 exceed the whole array. The reader stops at MOPS_ENTRIES - 42 so all
  // 42 end entries still fit, which leaves list 42 no room for its hexes.
  for (int i = 0; i < 1500; ++i) many += "1 1\n";
  write_text("mops1.txt", many);
  write_text("mops42.txt", "2 2\n");
  load_ops_hex_lists();
  EXPECT_EQ(hex_list_end_entries(mops_x, MOPS_ENTRIES), 42) << "every list keeps its end entry";
  EXPECT_EQ(hex_list_entries(mops_x, mops_y, MOPS_ENTRIES, 1).size(), static_cast<std::size_t>(MOPS_ENTRIES - 42));
  EXPECT_TRUE(hex_list_entries(mops_x, mops_y, MOPS_ENTRIES, 42).empty()) << "no room left for its hexes";
}

}  // namespace

namespace {

TEST(ShippedHexLists, LoadWholeWithEveryEndEntry) {
  // Reads the lists shipped in the game directory rather than test files, on turn 16.
  enter_scratch_game_dir();
  synthetic_world world;
  turn_number = 16;
  load_ops_hex_lists();
  EXPECT_EQ(hex_list_end_entries(mops_x, MOPS_ENTRIES), 42);
  EXPECT_EQ(hex_list_end_entries(aops_x, AOPS_ENTRIES), 42);
  EXPECT_EQ(hex_list_end_entries(iops_x, IOPS_ENTRIES), 42);
  EXPECT_EQ(hex_list_end_entries(sea_area_x, SEA_AREA_ENTRIES), 4);
  // Moscow's lists start at Moscow; the USSR's at its capital.
  EXPECT_EQ(hex_list_entries(mops_x, mops_y, MOPS_ENTRIES, 42).front(), std::make_pair(34, 7));
  EXPECT_GT(hex_list_entries(iops_x, iops_y, IOPS_ENTRIES, NATION_USSR).size(), 20u);
  // Leaves the working directory at the generated game directory.
  std::filesystem::current_path(generated_game_dir());
}

}  // namespace
