// The automatic route of a fleet over a small sea built in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/map/hex_geometry.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "operations/naval/naval_path_search.h"
#include "tests/support/synthetic_world.h"
#include "ui/toolkit/input_queue.h"

namespace {

constexpr unsigned FIRST_SET_SHIFT = HEX_OCEAN_SHIFT, SECOND_SET_SHIFT = HEX_OCEAN_SHIFT + 6;

void set_side(int x, int y, int direction, unsigned shift, bool on) {
  std::uint32_t bit = 1u << (shift + direction - 1);
  hex_rec& h = hex_at(x, y);
  h.owner_word = on ? h.owner_word | bit : h.owner_word & ~bit;
}

// Ocean hexes in sea `code`, every side an ocean side of the first set.
void make_sea(int x0, int y0, int x1, int y1, unsigned code) {
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) {
      hex_rec& h = hex_at(x, y);
      h.terrain_word = LAND_OCEAN << HEX_LANDFORM_SHIFT;
      h.owner_word = (0x3fu << FIRST_SET_SHIFT) | (code << HEX_WATER_FRONT_SHIFT);
    }
}

// A land hex whose ocean sides toward the sea are in the given set.
void make_coast(int x, int y, unsigned code, unsigned shift) {
  hex_rec& h = hex_at(x, y);
  h.owner_word = code << HEX_WATER_FRONT_SHIFT;
  for (int d = 1; d <= 6; ++d) {
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (hex_landform(hex_at(nx, ny)) == LAND_OCEAN) set_side(x, y, d, shift, true);
  }
}

std::vector<std::string> drain_queue() {
  std::vector<std::string> clicks;
  for (input_event_rec* e = input_queue; e; e = e->next) clicks.push_back(std::to_string(e->x) + "," + std::to_string(e->y));
  clear_input_queue();
  return clicks;
}

// Every queued click is a step to a neighbour of the one before.
void expect_connected(int x, int y, const std::vector<std::string>& clicks) {
  for (const std::string& c : clicks) {
    int nx = std::stoi(c), ny = std::stoi(c.substr(c.find(',') + 1));
    EXPECT_NE(hex_direction(x, y, nx, ny), 0) << x << "," << y << " to " << c;
    x = nx;
    y = ny;
  }
}

class NavalPathSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_input_queue();
    make_sea(20, 20, 30, 26, FRONT_WEST);
  }
  void TearDown() override { clear_input_queue(); }
  synthetic_world w;
};

TEST_F(NavalPathSearch, OpenSeaGivesTheDirectRouteFromTheHexAfterTheStart) {
  ASSERT_EQ(plot_naval_path(NATION_BRITAIN, 20, 22, 26, 22), 1);
  std::vector<std::string> clicks = drain_queue();
  ASSERT_EQ(clicks.size(), 6u) << "six steps east, the forward route on a tie";
  EXPECT_EQ(clicks.front(), "21,22");
  EXPECT_EQ(clicks.back(), "26,22");
  expect_connected(20, 22, clicks);
}

TEST_F(NavalPathSearch, UnconnectedSeasQueueNothing) {
  make_sea(32, 20, 34, 26, FRONT_EAST);
  EXPECT_EQ(plot_naval_path(NATION_BRITAIN, 20, 22, 33, 22), 0);
  EXPECT_TRUE(drain_queue().empty());
  EXPECT_EQ(plot_naval_path(NATION_BRITAIN, 20, 22, 20, 22), 0) << "start and goal equal";
}

TEST_F(NavalPathSearch, MarkedHexesAreSailedAroundButTheGoalMayBeMarked) {
  // A wall of marks across column 24 with one gap at row 26.
  for (int y = 20; y <= 25; ++y) hex_at(24, y).marks = HEX_MARK_STEP;
  hex_at(28, 22).marks = HEX_MARK_STEP;
  ASSERT_EQ(plot_naval_path(NATION_BRITAIN, 20, 22, 28, 22), 1);
  std::vector<std::string> clicks = drain_queue();
  expect_connected(20, 22, clicks);
  EXPECT_EQ(clicks.back(), "28,22");
  for (std::size_t i = 0; i + 1 < clicks.size(); ++i) {
    int x = std::stoi(clicks[i]), y = std::stoi(clicks[i].substr(clicks[i].find(',') + 1));
    EXPECT_EQ(hex_at(x, y).marks, 0) << clicks[i];
  }
  EXPECT_NE(std::find(clicks.begin(), clicks.end(), "24,26"), clicks.end()) << "through the gap";
  hex_at(24, 26).marks = HEX_MARK_STEP;
  EXPECT_EQ(plot_naval_path(NATION_BRITAIN, 20, 22, 28, 22), 0) << "the wall closed";
}

TEST_F(NavalPathSearch, ALandHexIsPassedOnlyThroughOneSetOfSides) {
  // Land column 25 parts the sea; (25,23) is a coast hex with ocean sides.
  for (int y = 20; y <= 26; ++y) {
    hex_rec& h = hex_at(25, y);
    h.terrain_word = (LAND_CLEAR << HEX_LANDFORM_SHIFT) | 0x3f;
    h.owner_word = 0;
  }
  make_coast(25, 23, FRONT_WEST, FIRST_SET_SHIFT);
  ASSERT_EQ(plot_naval_path(NATION_BRITAIN, 22, 23, 28, 23), 1) << "through the coast hex on first-set sides";
  std::vector<std::string> clicks = drain_queue();
  expect_connected(22, 23, clicks);
  EXPECT_NE(std::find(clicks.begin(), clicks.end(), "25,23"), clicks.end());
  // The eastern sides in the second set: sailing in from the west and out
  // to the east would switch sets inside the hex.
  for (int d : {1, 2, 3}) {
    set_side(25, 23, d, FIRST_SET_SHIFT, false);
    set_side(25, 23, d, SECOND_SET_SHIFT, true);
  }
  EXPECT_EQ(plot_naval_path(NATION_BRITAIN, 22, 23, 28, 23), 0);
  EXPECT_TRUE(drain_queue().empty());
}

TEST_F(NavalPathSearch, StepRules) {
  w.standard_alignments();
  make_coast(20, 19, FRONT_WEST, SECOND_SET_SHIFT);  // a coast whose sea sides are all second set
  const int out_of_coast = hex_direction(20, 19, 20, 20), into_coast = hex_direction(20, 20, 20, 19);
  struct row {
    int x, y, direction, entry, gx, gy;
    bool legal;
    const char* why;
  } rows[] = {
      {22, 22, 2, 0, 28, 22, true, "open sea"},
      {20, 19, out_of_coast, 0, 28, 22, false, "a first step through a second-set side"},
      {20, 19, out_of_coast, into_coast, 28, 22, true, "out again by the set it came in by"},
      {20, 20, into_coast, 0, 20, 19, false, "into the goal through its second set"},
      {22, 22, 2, 0, 23, 22, true, "into the goal"},
  };
  for (const row& r : rows) EXPECT_EQ(naval_step_legal(r.x, r.y, r.direction, r.entry, r.gx, r.gy, NATION_BRITAIN), r.legal) << r.why;
  hex_at(23, 22).marks = HEX_MARK_STEP;
  EXPECT_FALSE(naval_step_legal(22, 22, 2, 0, 28, 22, NATION_BRITAIN)) << "a marked hex";
  EXPECT_TRUE(naval_step_legal(22, 22, 2, 0, 23, 22, NATION_BRITAIN)) << "a marked goal";
  hex_at(23, 22).marks = 0;
  set_side(22, 22, 2, FIRST_SET_SHIFT, false);
  EXPECT_FALSE(naval_step_legal(22, 22, 2, 0, 28, 22, NATION_BRITAIN)) << "no ocean side that way";

  // Pass on every front and enemy air within four of the hex entered.
  w.place(27, 22, KIND_AIR, NATION_GERMANY, 3);
  current_sub_mode = SUB_MOVE_NAVAL;
  EXPECT_FALSE(naval_step_legal(22, 23, 2, 0, 28, 23, NATION_BRITAIN));
  EXPECT_TRUE(naval_step_legal(21, 24, 5, 0, 20, 24, NATION_BRITAIN)) << "farther than four";
  nation_table[NATION_BRITAIN].option_west = OPTION_OFFENSIVE;
  EXPECT_TRUE(naval_step_legal(22, 23, 2, 0, 28, 23, NATION_BRITAIN)) << "an Offensive on the sea";
  current_sub_mode = 0;
}

}  // namespace
