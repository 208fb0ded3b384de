// Where hexes lie in the map pictures and which hex a pixel belongs to, in
// the detailed view and on the whole map; the view's place after bringing a
// hex into view.
#include <gtest/gtest.h>

#include "model/state/game_state.h"
#include "ui/map/map_view.h"
#include "ui/map/whole_map.h"

namespace {

struct pixel_case {
  int px, py;
  int x, y;
};

TEST(MapProjection, DetailedPixelsInTheSlantedStripsGoToTheRightRow) {
  const pixel_case cases[] = {
      {50, 50, 0, 1},   // outside the sloping edge: the row below's hex
      {45, 50, 0, 0},   // inside it: the hex above
      {27, 94, 0, 1},   // the apex of hex (0, 2) counts to the row above
      {54, 47, 1, 0},   // the apex of hex (0, 1) belongs to hex (1, 0)
      {27, 95, 0, 2},   // one pixel below the apex
      {27, 0, 0, 0},    // band 0 has no row above
      {5, 0, 0, 0},     // the top strip of band 0 stays in row 0
      {10, 60, 0, 1},   // odd row, left of its first hex: x 0
      {2759, 1879, 50, 39},
  };
  for (const pixel_case& c : cases) {
    int x = -1, y = -1;
    view_pixel_to_hex(c.px, c.py, &x, &y);
    EXPECT_EQ(x, c.x) << c.px << "," << c.py;
    EXPECT_EQ(y, c.y) << c.px << "," << c.py;
  }
}

TEST(MapProjection, EveryHexCentreAndInnerPointMapBackToItsHex) {
  for (int x = 0; x < 51; x++)
    for (int y = 0; y < 40; y++) {
      int px, py;
      hex_to_view_pixel(x, y, &px, &py);
      // The centre, and points just inside the top, bottom, left and right.
      const int points[][2] = {{27, 31}, {27, 2}, {27, 61}, {1, 31}, {53, 31}, {27, 47}};
      for (const auto& p : points) {
        int hx = -1, hy = -1;
        view_pixel_to_hex(px + p[0], py + p[1], &hx, &hy);
        EXPECT_EQ(hx, x) << "hex " << x << "," << y << " point " << p[0] << "," << p[1];
        EXPECT_EQ(hy, y) << "hex " << x << "," << y << " point " << p[0] << "," << p[1];
      }
    }
}

TEST(MapProjection, EveryWholeMapCellCentreMapsBackToItsHex) {
  for (int x = 0; x < 51; x++)
    for (int y = 0; y < 40; y++) {
      int px, py;
      hex_to_whole_map_pixel(x, y, &px, &py);
      int hx = -1, hy = -1;
      // The cell's middle as the screen shows it, turned back into grid pixels.
      whole_map_pixel_to_hex(px + 6, py + 5, &hx, &hy);
      EXPECT_EQ(hx, x) << x << "," << y;
      EXPECT_EQ(hy, y) << x << "," << y;
    }
}

TEST(MapProjection, WholeMapStripsSplitAlongTheCellEdges) {
  const pixel_case cases[] = {
      // Worked by hand from the strip rule: slope 1.5, rows moved by 5 pixels.
      {6, 0, 0, 0}, {11, 9, 0, 1}, {1, 9, 0, 1}, {0, 8, 0, 0}, {6, 8, 0, 0}, {3, 3, 0, 0}, {17, 16, 0, 1},
      {18, 16, 1, 1}, {24, 9, 1, 1}, {5, 9, 0, 0},
  };
  for (const pixel_case& c : cases) {
    int x = -1, y = -1;
    whole_map_pixel_to_hex(c.px, c.py, &x, &y);
    EXPECT_EQ(x, c.x) << c.px << "," << c.py;
    EXPECT_EQ(y, c.y) << c.px << "," << c.py;
  }
}

class view_place : public ::testing::Test {
 protected:
  void SetUp() override {
    whole_map_view = 0;
    previous_view_x = previous_view_y = 0;
    view_column = view_row = 0;
  }
};

TEST_F(view_place, FullyInViewUsesTheBoxTopFiftyRows) {
  struct {
    int column, row, x, y, in;
  } const cases[] = {
      {0, 0, 0, 0, 1},   {0, 0, 10, 0, 1},  {0, 0, 11, 0, 0},  {0, 0, 10, 1, 1},  {0, 0, 11, 1, 0},
      {0, 0, 0, 6, 1},   {0, 0, 0, 7, 0},   {7, 0, 0, 0, 0},   {7, 0, 2, 0, 1},   {0, 1, 0, 0, 0},
      {267, 33, 50, 39, 0}, {267, 33, 50, 38, 1}, {267, 33, 40, 33, 1}, {267, 33, 40, 32, 0},
  };
  for (const auto& c : cases) {
    view_column = c.column;
    view_row = c.row;
    EXPECT_EQ(hex_fully_in_view(c.x, c.y), c.in) << c.column << "," << c.row << " hex " << c.x << "," << c.y;
  }
}

TEST_F(view_place, ShowHexRecentresOnlyForHexesNotWhollyShown) {
  struct {
    int from_column, from_row, x, y, column, row;
  } const cases[] = {
      {0, 0, 50, 39, 261, 33},  // y cut to 37, odd: x cut to 44
      {0, 0, 45, 10, 264, 6},
      {0, 0, 3, 3, 0, 0},       // wholly shown: the view stays
      {100, 10, 3, 3, 0, 0},    // near the top-left corner: limited at 0
      {0, 0, 25, 20, 129, 16},
      {0, 0, 251, 3, 0, 0},     // off the grid: nothing
      {0, 0, 256 + 25, 20, 129, 16},  // taken as a byte
  };
  for (const auto& c : cases) {
    view_column = c.from_column;
    view_row = c.from_row;
    show_hex(c.x, c.y);
    EXPECT_EQ(view_column, c.column) << c.x << "," << c.y;
    EXPECT_EQ(view_row, c.row) << c.x << "," << c.y;
  }
}

TEST_F(view_place, ReturningGoesBackAndForth) {
  return_to_previous_view();  // nothing remembered yet
  EXPECT_EQ(view_column, 0);
  EXPECT_EQ(view_row, 0);
  int start_x, start_y;
  view_centre_hex(&start_x, &start_y);
  show_hex(30, 20);
  ASSERT_NE(view_column, 0);
  EXPECT_EQ(previous_view_x, start_x);
  EXPECT_EQ(previous_view_y, start_y);
  int cx, cy;
  view_centre_hex(&cx, &cy);
  return_to_previous_view();
  EXPECT_TRUE(hex_fully_in_view(start_x, start_y));
  EXPECT_EQ(previous_view_x, cx);
  EXPECT_EQ(previous_view_y, cy);
  return_to_previous_view();
  EXPECT_TRUE(hex_fully_in_view(cx, cy));
  EXPECT_TRUE(hex_fully_in_view(30, 20));
}

TEST_F(view_place, NothingIsRememberedWhileTheWholeMapIsShown) {
  whole_map_view = 1;
  show_hex(30, 20);
  EXPECT_EQ(previous_view_x, 0);
  previous_view_x = 5;
  previous_view_y = 5;
  const int column = view_column;
  return_to_previous_view();
  EXPECT_EQ(view_column, column);
}

}  // namespace
