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
#include "tests/support/model_files.h"
#include "tests/support/synthetic_world.h"

namespace {

void write_text(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

// The entries of list j (1-based) of a pair of arrays.
std::vector<std::pair<int, int>> list_of(const std::uint8_t* x, const std::uint8_t* y, int size, int j) {
  int i = 0;
  for (int ends = 0; ends < j - 1 && i < size; ++i)
    if (x[i] == HEX_LIST_END) ++ends;
  std::vector<std::pair<int, int>> out;
  for (; i < size && x[i] != HEX_LIST_END; ++i) out.emplace_back(x[i], y[i]);
  return out;
}

int end_entries(const std::uint8_t* x, int size) {
  int n = 0;
  for (int i = 0; i < size; ++i) n += x[i] == HEX_LIST_END;
  return n;
}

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
  write_text("mops2.txt", "12 7\r\n"
                          "bad line\n"
                          "51 3\n"
                          "3 -1\n"
                          "4 5 6\n"
                          "  50\t39  \n");
  write_text("pmed.txt", "20 20\n");
  load_ops_hex_lists();
  EXPECT_EQ(list_of(mops_x, mops_y, MOPS_ENTRIES, 2), (std::vector<std::pair<int, int>>{{12, 7}, {50, 39}}));
  EXPECT_TRUE(list_of(mops_x, mops_y, MOPS_ENTRIES, 1).empty());
  EXPECT_EQ(list_of(sea_area_x, sea_area_y, SEA_AREA_ENTRIES, 3), (std::vector<std::pair<int, int>>{{20, 20}}));
  EXPECT_EQ(end_entries(mops_x, MOPS_ENTRIES), 42);
  EXPECT_EQ(end_entries(aops_x, AOPS_ENTRIES), 42);
  EXPECT_EQ(end_entries(iops_x, IOPS_ENTRIES), 42);
  EXPECT_EQ(end_entries(sea_area_x, SEA_AREA_ENTRIES), 4);
}

TEST_F(HexLists, AnOverfullFileLeavesRoomForEveryLaterList) {
  turn_number = 1;
  std::string many;
  for (int i = 0; i < 1500; ++i) many += "1 1\n";
  write_text("mops1.txt", many);
  write_text("mops42.txt", "2 2\n");
  load_ops_hex_lists();
  EXPECT_EQ(end_entries(mops_x, MOPS_ENTRIES), 42) << "every list keeps its end entry";
  EXPECT_EQ(list_of(mops_x, mops_y, MOPS_ENTRIES, 1).size(), static_cast<std::size_t>(MOPS_ENTRIES - 42));
  EXPECT_TRUE(list_of(mops_x, mops_y, MOPS_ENTRIES, 42).empty()) << "no room left for its hexes";
}

}  // namespace

namespace {

TEST(ShippedHexLists, LoadWholeWithEveryEndEntry) {
  enter_scratch_game_dir();
  synthetic_world world;
  turn_number = 16;
  load_ops_hex_lists();
  EXPECT_EQ(end_entries(mops_x, MOPS_ENTRIES), 42);
  EXPECT_EQ(end_entries(aops_x, AOPS_ENTRIES), 42);
  EXPECT_EQ(end_entries(iops_x, IOPS_ENTRIES), 42);
  EXPECT_EQ(end_entries(sea_area_x, SEA_AREA_ENTRIES), 4);
  // Moscow's lists start at Moscow; the USSR's at its capital.
  EXPECT_EQ(list_of(mops_x, mops_y, MOPS_ENTRIES, 42).front(), std::make_pair(34, 7));
  EXPECT_GT(list_of(iops_x, iops_y, IOPS_ENTRIES, NATION_USSR).size(), 20u);
  std::filesystem::current_path(generated_game_dir());
}

}  // namespace
