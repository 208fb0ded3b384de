/*
 * Checks the map's hex geometry on a clear test map. hex_neighbour steps in directions 1-6 on rows
 * where odd rows are shifted east, and hex_distance and path_hex_distance are compared for every
 * pair of hexes against a cube-coordinate distance. Both on-map tests share a playable outline,
 * but the path search's version accepts a few more hexes. The stack operations rotate, reorder and
 * move the unit lists held in hex_map. A second fixture swaps the map view's callbacks for
 * recorders and checks the order of show and redraw calls a move makes.
 */
#include "model/map/hex_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/map/map_view_calls.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "tests/support/test_map.h"
#include "ui/map/map_view.h"

namespace {

class HexGeometry : public ::testing::Test {
 protected:
  // Each test gets a fresh clear map and frees it afterwards, so units placed by one test never
  // reach another.
  void SetUp() override { make_test_map(LAND_CLEAR); }
  void TearDown() override { free_test_map(); }
};

// One step: the start hex, a direction and the hex expected after it.
struct step_case {
  int x, y, direction, nx, ny;
};

TEST(HexNeighbour, StepsFollowTheShiftedRows) {
  // The same direction lands differently by row parity: direction 1 from odd row (10, 3) goes to
  // (11, 2), but from even row (10, 4) to (10, 3). Directions 0 and 7 leave the hex unchanged, and
  // a step may leave the grid, as (0, 0) to (-1, 0) does.
  const step_case cases[] = {
      {10, 3, 1, 11, 2}, {10, 4, 1, 10, 3}, {10, 4, 4, 9, 5},  {10, 3, 4, 10, 4},
      {10, 4, 2, 11, 4}, {10, 3, 3, 11, 4}, {10, 4, 3, 10, 5}, {10, 4, 5, 9, 4},
      {10, 4, 6, 9, 3},  {10, 3, 6, 10, 2}, {10, 4, 0, 10, 4}, {10, 4, 7, 10, 4},
      {0, 0, 5, -1, 0},  {50, 39, 3, 51, 40},
  };
  for (const auto& c : cases) {
    int x = c.x, y = c.y;
    hex_neighbour(x, y, c.direction);
    EXPECT_EQ(x, c.nx) << c.x << "," << c.y << " dir " << c.direction;
    EXPECT_EQ(y, c.ny) << c.x << "," << c.y << " dir " << c.direction;
  }
}

TEST(HexNeighbour, OppositeDirectionsReturnToTheStart) {
  for (int y = 1; y < 39; ++y)
    for (int x = 1; x < 50; ++x)
      for (int d = 1; d <= 6; ++d) {
        int nx = x, ny = y;
        hex_neighbour(nx, ny, d);
        // (d + 2) % 6 + 1 is the opposite direction: 1 and 4, 2 and 5, 3 and 6 pair up. The loop
        // stays one hex inside the edges.
        hex_neighbour(nx, ny, (d + 2) % 6 + 1);
        ASSERT_EQ(nx, x);
        ASSERT_EQ(ny, y);
      }
}

// The true distance on rows shifted east when odd, through cube coordinates.
int cube_distance(int x1, int y1, int x2, int y2) {
  // q shifts x back by half the rows above. For (0, 0) and (1, 1): q1 = 0, q2 = 1, dq = 1, dr = 1,
  // and max(1, 1, 2) = 2, matching the first given example.
  int q1 = x1 - (y1 - (y1 & 1)) / 2, q2 = x2 - (y2 - (y2 & 1)) / 2;
  int dq = q2 - q1, dr = y2 - y1;
  return std::max({std::abs(dq), std::abs(dr), std::abs(dq + dr)});
}

TEST(HexDistance, GivenExamples) {
  EXPECT_EQ(hex_distance(0, 0, 1, 1), 2);
  EXPECT_EQ(hex_distance(0, 0, 2, 1), 3);
  EXPECT_EQ(hex_distance(0, 1, 1, 2), 1);
  EXPECT_EQ(hex_distance(5, 3, 5, 9), 6);
  EXPECT_EQ(hex_distance(7, 7, 7, 7), 0);
  EXPECT_EQ(hex_distance(3, 8, 20, 8), 17);
}

TEST(HexDistance, GreedyWalkEqualsTheTrueDistanceForEveryPairOfTheGrid) {
  for (int a = 0; a < MAP_COLUMNS * MAP_ROWS; ++a) {
    int x1 = a % MAP_COLUMNS, y1 = a / MAP_COLUMNS;
    for (int b = 0; b < MAP_COLUMNS * MAP_ROWS; ++b) {
      int x2 = b % MAP_COLUMNS, y2 = b / MAP_COLUMNS;
      int expected = cube_distance(x1, y1, x2, y2);
      int got = hex_distance(x1, y1, x2, y2);
      // FAIL ends the test at the first wrong pair instead of reporting millions of failures
      // across the whole grid.
      if (got != expected) FAIL() << "(" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ") " << got;
      ASSERT_EQ(path_hex_distance(x1, y1, x2, y2), expected);
    }
  }
}

struct outline_case {
  int x, y;
  bool on_map, on_path_map;
};

TEST_F(HexGeometry, PlayableOutline) {
  // The two tests agree except at (15, 17) and (16, 18), which only the path search counts as on
  // the map.
  const outline_case cases[] = {
      {7, 0, false, false},  {8, 0, true, true},    {7, 1, true, true},    {6, 1, false, false},
      {49, 1, true, true},   {50, 1, false, false}, {50, 0, true, true},   {3, 4, false, false},
      {4, 10, true, true},   {0, 11, true, true},   {15, 17, false, true}, {16, 18, false, true},
      {14, 17, true, true},  {17, 18, true, true},  {45, 28, true, true},  {46, 28, false, false},
      {44, 29, true, true},  {45, 29, false, false}, {5, 30, true, true},   {6, 30, false, false},
      {12, 30, true, true},  {4, 31, true, true},   {5, 31, false, false}, {11, 32, false, false},
      {12, 33, true, true},  {40, 33, true, true},  {41, 33, false, false}, {11, 33, false, false},
      {40, 39, true, true},  {-1, 20, false, false}, {51, 20, false, false}, {20, 40, false, false},
      {5, 1, false, false},  {0, 0, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hex_on_map(c.x, c.y), c.on_map) << c.x << "," << c.y;
    EXPECT_EQ(path_hex_on_map(c.x, c.y), c.on_path_map) << c.x << "," << c.y;
  }
}

TEST_F(HexGeometry, ImpassableHexIsNeverPlayable) {
  // An impassable landform puts a hex off the map for both tests, even with a city, a port and all
  // six land sides set, while its neighbour stays on.
  hex_map[20][20].terrain_word = (LAND_IMPASSABLE << HEX_LANDFORM_SHIFT) | HEX_CITY | HEX_PORT | 0x3f;
  EXPECT_FALSE(hex_on_map(20, 20));
  EXPECT_FALSE(path_hex_on_map(20, 20));
  EXPECT_TRUE(hex_on_map(21, 20));
}

TEST_F(HexGeometry, DirectionBetweenNeighbours) {
  EXPECT_EQ(hex_direction(10, 4, 10, 3), 1);
  EXPECT_EQ(hex_direction(10, 3, 11, 4), 3);
  // Hexes that are not adjacent, or are the same hex, give direction 0.
  EXPECT_EQ(hex_direction(10, 4, 12, 4), 0);  // two steps apart
  EXPECT_EQ(hex_direction(10, 4, 10, 4), 0);
  // A neighbour off the playable map: only the path search names it.
  EXPECT_EQ(hex_direction(14, 17, 15, 17), 0);
  // The path version names the direction even to an off-map neighbour or one off the grid.
  EXPECT_EQ(path_hex_direction(14, 17, 15, 17), 2);
  EXPECT_EQ(path_hex_direction(0, 0, -1, 0), 5);
}

TEST_F(HexGeometry, HexsidePassableByLandOrCrossing) {
  // Land side bit d - 1 opens direction d by land, here direction 2. Crossing bit
  // HEX_CROSSING_SHIFT + d - 1 opens direction d only when crossings count, here direction 4.
  hex_map[10][10].terrain_word |= (1u << 1) | (1u << (HEX_CROSSING_SHIFT + 3));
  EXPECT_TRUE(hexside_passable(10, 10, 2, false));
  EXPECT_FALSE(hexside_passable(10, 10, 4, false));
  EXPECT_TRUE(hexside_passable(10, 10, 4, true));
  EXPECT_FALSE(hexside_passable(10, 10, 1, true));
}

TEST_F(HexGeometry, RotateStackMovesTheBottomUnitToTheTop) {
  // An empty hex gives null, and a single unit is returned unchanged.
  EXPECT_EQ(rotate_stack(5, 5), nullptr);
  stack_rec* a = put_test_unit(5, 5, KIND_GROUND, 1, 2);
  EXPECT_EQ(rotate_stack(5, 5), a);
  stack_rec* b = put_test_unit(5, 5, KIND_GROUND, 1, 2);
  // put_test_unit pushes onto the top, so the list reads c, b, a. Rotating moves the bottom unit a
  // to the top and returns it.
  stack_rec* c = put_test_unit(5, 5, KIND_GROUND, 1, 2);  // list c, b, a
  EXPECT_EQ(rotate_stack(5, 5), a);
  EXPECT_EQ(hex_map[5][5].units, a);
  EXPECT_EQ(a->next, c);
  EXPECT_EQ(c->next, b);
  EXPECT_EQ(b->next, nullptr);
}

TEST_F(HexGeometry, BringUnitToTopKeepsTheOrderWhenTheUnitIsAbsent) {
  stack_rec* a = put_test_unit(6, 6, KIND_GROUND, 1, 2);
  stack_rec* b = put_test_unit(6, 6, KIND_GROUND, 1, 2);
  stack_rec* c = put_test_unit(6, 6, KIND_GROUND, 1, 2);  // c, b, a
  stack_rec* elsewhere = put_test_unit(7, 7, KIND_GROUND, 1, 2);
  // A unit that is not in the hex returns false and leaves the order as it was.
  EXPECT_FALSE(bring_unit_to_top(elsewhere, 6, 6));
  EXPECT_EQ(hex_map[6][6].units, c);
  EXPECT_EQ(c->next, b);
  EXPECT_EQ(b->next, a);
  EXPECT_TRUE(bring_unit_to_top(b, 6, 6));
  EXPECT_EQ(hex_map[6][6].units, b);
  EXPECT_EQ(unit_list_length(hex_map[6][6].units), 3);
  EXPECT_FALSE(bring_unit_to_top(a, 8, 8));  // empty hex
}

TEST_F(HexGeometry, MoveTopUnitAddsCostAndPushesOnTop) {
  stack_rec* a = put_test_unit(10, 10, KIND_GROUND, 5, 3);
  stack_rec* b = put_test_unit(11, 10, KIND_GROUND, 5, 3);
  // The top unit a moves with its cost added to movement_used and lands on top of b.
  move_top_unit_cost(10, 10, 11, 10, 2);
  EXPECT_EQ(hex_map[10][10].units, nullptr);
  EXPECT_EQ(hex_map[11][10].units, a);
  EXPECT_EQ(a->next, b);
  EXPECT_EQ(a->movement_used, 2);
  move_top_unit(10, 10, 11, 10);  // empty hex: nothing happens
  EXPECT_EQ(unit_list_length(hex_map[11][10].units), 2);
  // Direction 3 from the even row 10 reaches (11, 11), as (10, 4) reaches (10, 5) in the step
  // table.
  move_unit_step(b, 11, 10, 3);  // b to the top, then one step south-east
  EXPECT_EQ(hex_map[11][11].units, b);
  EXPECT_EQ(hex_map[11][10].units, a);
}

TEST_F(HexGeometry, MoveIntoAnyUsBoxHexLandsInTheCellOfTheUnit) {
  // Hexes x and y 0..4 owned by the USA form the box. A move into any of its hexes lands in a cell
  // chosen by the unit's kind and, for ground units, its category.
  for (int x = 0; x <= 4; ++x)
    for (int y = 0; y <= 4; ++y) set_hex_owner(hex_map[x][y], NATION_USA);
  struct box_case {
    std::uint8_t kind;
    int category;
    int cell_x, cell_y;
  } cases[] = {
      {KIND_GROUND, CATEGORY_INFANTRY, 0, 0},    {KIND_GROUND, CATEGORY_ARMOR, 1, 0},
      {KIND_GROUND, CATEGORY_REPLACEMENT, 1, 1}, {KIND_GROUND, CATEGORY_AIRBORNE, 0, 1},
      {KIND_NAVAL, 0, 0, 2},                     {KIND_AIR, 0, 1, 2},
  };
  for (const auto& c : cases) {
    stack_rec* unit = put_test_unit(20, 20, c.kind, 3, 1, c.category);
    ASSERT_TRUE(move_unit_to_hex(unit, 20, 20, 3, 4));
    EXPECT_EQ(hex_map[c.cell_x][c.cell_y].units, unit) << int(c.kind) << " " << c.category;
    EXPECT_EQ(hex_map[3][4].units, nullptr);
  }
  stack_rec* stranger = put_test_unit(21, 21, KIND_GROUND, 3, 1);
  // A unit that is not at the given start hex is refused.
  EXPECT_FALSE(move_unit_to_hex(stranger, 20, 20, 3, 4));
}

}  // namespace

namespace {

// The calls the move made, in order, as text such as "show 10,10".
std::vector<std::string> view_log;
int view_left = 0, view_top = 0;  // the hexes wholly in view: 6 x 6 from here

void record_show(int x, int y) { view_log.push_back("show " + std::to_string(x) + "," + std::to_string(y)); }
void record_redraw(int x, int y) { view_log.push_back("redraw " + std::to_string(x) + "," + std::to_string(y)); }
// Reports a hex as fully in view only inside the 6 x 6 window whose top left corner each case
// sets.
int in_view(int x, int y) { return x >= view_left && x < view_left + 6 && y >= view_top && y < view_top + 6; }

// Swaps the map view's callbacks for the recorders and restores the saved calls afterwards, so the
// real view is never touched. whole_map_view is reset because the cases set it.
class MoveView : public HexGeometry {
 protected:
  void SetUp() override {
    HexGeometry::SetUp();
    saved = map_view;
    map_view.show_hex = record_show;
    map_view.redraw_hex = record_redraw;
    map_view.hex_fully_in_view = in_view;
    view_log.clear();
  }
  void TearDown() override {
    map_view = saved;
    whole_map_view = 0;
    HexGeometry::TearDown();
  }
  map_view_calls saved{};
};

TEST_F(MoveView, ViewCallsOfAMoveComeInOrder) {
  struct view_case {
    const char* what;
    int x1, y1, x2, y2;
    int left, top;
    std::uint8_t whole_map;
    std::vector<std::string> calls;
  } cases[] = {
      {"one hex, start in view", 10, 10, 11, 10, 8, 8, 0, {"show 10,10", "redraw 10,10", "show 11,10", "redraw 11,10"}},
      {"one hex, start out of view", 10, 10, 11, 10, 30, 30, 0,
       {"redraw 10,10", "redraw 10,10", "show 11,10", "redraw 11,10"}},
      {"a longer move shows the midpoint first", 10, 10, 14, 13, 30, 30, 0,
       {"show 12,11", "redraw 10,10", "redraw 10,10", "show 14,13", "redraw 14,13"}},
      {"the whole-map view never recentres", 10, 10, 14, 13, 30, 30, 1,
       {"redraw 10,10", "redraw 10,10", "show 14,13", "redraw 14,13"}},
      {"a far move does not recentre", 10, 10, 20, 10, 30, 30, 0,
       {"redraw 10,10", "redraw 10,10", "show 20,10", "redraw 20,10"}},
  };
  for (const auto& c : cases) {
    put_test_unit(c.x1, c.y1, KIND_GROUND, 5, 3);
    view_left = c.left, view_top = c.top;
    whole_map_view = c.whole_map;
    view_log.clear();
    move_top_unit(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(view_log, c.calls) << c.what;
  }
  view_log.clear();
  // Moving from an empty hex makes no view call.
  move_top_unit(40, 30, 41, 30);  // empty hex: no call at all
  EXPECT_TRUE(view_log.empty());
}

}  // namespace
