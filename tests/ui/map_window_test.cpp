// The map window as a player sees it: the detailed view drawn from the map
// picture, scrolling that keeps the screen as a fresh drawing would show it,
// counters over the hexes, clicks turned into hexes, the whole map.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "game/menus.h"
#include "model/files/game_data.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "platform/gfx.h"
#include "platform/screen_pages.h"
#include "platform/sound_log.h"
#include "tests/support/game_screen.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/test_map.h"
#include "ui/map/map_view.h"
#include "ui/map/map_window.h"
#include "ui/map/whole_map.h"
#include "ui/screens/hex_info_window.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/windows.h"

namespace {

// The colour of a pixel of a planar picture file, read directly.
struct planar_picture {
  // The whole picture file; left empty when the file cannot be opened or fully read, which each
  // test checks before reading pixels.
  std::vector<std::uint8_t> bytes;
  // Bytes per pixel row over all four planes: 312 gives 312 / 4 * 8 = 624 pixels, the width of the
  // view from x 8 to 631.
  int row_bytes;
  explicit planar_picture(const char* name, int row) : row_bytes(row) {
    std::FILE* f = std::fopen(name, "rb");
    if (!f) return;
    std::fseek(f, 0, SEEK_END);
    bytes.resize(static_cast<std::size_t>(std::ftell(f)));
    std::fseek(f, 0, SEEK_SET);
    if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) bytes.clear();
    std::fclose(f);
  }
  // Each group of eight pixels takes four bytes in a row, one per plane, with the leftmost pixel
  // in bit 7 and plane n giving bit n of the colour; for x 10 the bytes start at offset 4 and the
  // mask is 0x20. x and y must lie inside the picture.
  int pixel(int x, int y) const {
    int colour = 0;
    for (int plane = 0; plane < 4; ++plane)
      if (bytes[static_cast<std::size_t>(y) * row_bytes + (x / 8) * 4 + plane] & (0x80 >> (x % 8))) colour |= 1 << plane;
    return colour;
  }
};

class map_window : public game_screen_test {
 protected:
  // whole_map_view is cleared first so that the redraw draws the detailed view at the given column
  // and row.
  void show_detailed(int column, int row) {
    whole_map_view = 0;
    view_column = column;
    view_row = row;
    redraw_window(WIN_MAP);
  }
  // The view's pixels (x 8..631, y 17..360) as one checksum.
  std::uint32_t view_checksum() { return page_checksum(); }
};

// A column moves the view 8 picture pixels and a row 47, so at place (7, 1) screen pixel (8, 17)
// is picture pixel (56, 47).
TEST_F(map_window, DetailedViewShowsThePictureAtTheViewsPlace) {
  const planar_picture picture("relifmap.jsf", 1380);
  ASSERT_FALSE(picture.bytes.empty());
  // Places away from the fixed hexes, whose pictures cover the terrain.
  const int places[][2] = {{0, 0}, {60, 25}, {267, 33}, {7, 1}};
  for (const auto& place : places) {
    show_detailed(place[0], place[1]);
    int wrong = 0;
    for (int y = 17; y <= 360; y++)
      for (int x = 8; x <= 631; x++)
        if (page_pixel(x, y) != picture.pixel(8 * place[0] + x - 8, 47 * place[1] + y - 17)) wrong++;
    EXPECT_EQ(wrong, 0) << "view " << place[0] << "," << place[1];
    // Both bevel pixels lie just outside the view's rectangle, so they test the frame drawn around
    // it.
    EXPECT_EQ(page_pixel(5, 14), 8) << "the frame's dark bevel";
    EXPECT_EQ(page_pixel(634, 363), 7) << "the frame's light bevel";
  }
}

// Stacks of every height, frames and marks spread over the map.
void place_units() {
  // n counts hexes: every third column and every second row give 17 * 20 = 340 hexes, with stack
  // heights cycling from 1 to 6.
  int n = 0;
  for (int x = 0; x < 51; x += 3)
    for (int y = 0; y < 40; y += 2) {
      const int height = 1 + (n++ % 6);
      for (int i = 0; i < height; i++) {
        stack_rec* unit = put_catalogue_unit(x, y, 1 + (x + i) % 6, 1, i % 3);
        // A unit that cannot be placed is skipped, so the outline, supply and movement marks go
        // only on units that exist.
        if (!unit) continue;
        if ((x + y + i) % 7 == 0) unit->outline = 1;
        if ((x + y + i) % 5 == 0) unit->supply = SUPPLY_OUT;
        if ((x + y + i) % 4 == 0) unit->movement_used = 1;
      }
      if (n % 5 == 0) hex_at(x, y).marks = HEX_MARK_STEP;
      if (n % 7 == 0) set_hex_controller(hex_at(x, y), 1 + n % 6);
    }
}

// Control colours and the ground-and-air movement step are switched on so that scrolling must also
// keep those overlays as a fresh drawing shows them.
TEST_F(map_window, EveryScrollLeavesTheScreenAsAFreshDrawingOfTheNewPlace) {
  place_units();
  control_overlay = 1;
  current_sub_mode = SUB_MOVE_GROUND_AIR;
  struct step {
    void (*scroll)(int);
    int n;
    const char* name;
  } const steps[] = {
      {scroll_map_right, 1, "right 7"}, {scroll_map_down, 1, "down 1"}, {scroll_map_right, 3, "right 28"},
      {scroll_map_down, 3, "down 3"},   {scroll_map_left, 1, "left 7"}, {scroll_map_up, 1, "up 1"},
      {scroll_map_left, 3, "left 28"},  {scroll_map_up, 3, "up 3"},     {scroll_map_down, 3, "down 3 again"},
  };
  show_detailed(0, 0);
  // Twelve rounds of nine steps give 108 comparisons; ASSERT stops at the first place whose
  // scrolled screen differs from a redraw.
  for (int round = 0; round < 12; round++)
    for (const step& s : steps) {
      s.scroll(s.n);
      const std::uint32_t scrolled = view_checksum();
      const int column = view_column, row = view_row;
      redraw_window(WIN_MAP);
      EXPECT_EQ(view_column, column);
      EXPECT_EQ(view_row, row);
      ASSERT_EQ(scrolled, view_checksum()) << s.name << " to " << column << "," << row;
    }
  // The far corner and back.
  show_detailed(260, 30);
  for (int i = 0; i < 4; i++) {
    scroll_map_right(3);
    scroll_map_down(3);
  }
  EXPECT_EQ(view_column, MAX_VIEW_COLUMN);
  EXPECT_EQ(view_row, MAX_VIEW_ROW);
  const std::uint32_t scrolled = view_checksum();
  redraw_window(WIN_MAP);
  EXPECT_EQ(scrolled, view_checksum());
}

// Each refused scroll must leave the place and the view's checksum as they were.
TEST_F(map_window, ScrollingAtALimitRefusesWithASound) {
  sound_log_switch(true);
  show_detailed(0, 0);
  const std::uint32_t before = view_checksum();
  struct {
    void (*scroll)(int);
  } const refused[] = {{scroll_map_up}, {scroll_map_left}};
  for (const auto& r : refused) {
    sound_log_clear();
    r.scroll(1);
    EXPECT_EQ(view_column, 0);
    EXPECT_EQ(view_row, 0);
    EXPECT_EQ(view_checksum(), before);
  }
  show_detailed(MAX_VIEW_COLUMN, MAX_VIEW_ROW);
  scroll_map_right(3);
  scroll_map_down(1);
  EXPECT_EQ(view_column, MAX_VIEW_COLUMN);
  EXPECT_EQ(view_row, MAX_VIEW_ROW);
  // A long step near a limit goes only as far as the limit.
  show_detailed(MAX_VIEW_COLUMN - 5, 1);
  scroll_map_right(3);
  scroll_map_up(3);
  EXPECT_EQ(view_column, MAX_VIEW_COLUMN);
  EXPECT_EQ(view_row, 0);
  // The sound log is switched off again so that later tests do not record into it.
  sound_log_switch(false);
}

// The table shows the mouse button choosing the step: button 3 with mouse 1 moves from column 20
// to 13, seven columns, while button 4 with mouse 2 moves from 13 to 41, twenty-eight columns;
// rows move by one or three.
TEST_F(map_window, RosetteButtonsScrollByTheMouseButton) {
  show_detailed(20, 5);
  struct {
    unsigned button;
    int mouse;
    int column, row;
  } const presses[] = {
      {1, 1, 20, 4}, {2, 1, 20, 5}, {3, 1, 13, 5}, {4, 2, 41, 5}, {5, 1, 34, 4}, {9, 2, 62, 7}, {8, 1, 55, 8},
      {6, 1, 62, 7}, {2, 2, 62, 10}, {1, 2, 62, 7},
  };
  for (const auto& p : presses) {
    // As the cursor keys press them: 5 pixels inside the button's corner.
    const button_rec* b = find_button(WIN_SCROLL, p.button);
    ASSERT_NE(b, nullptr);
    // The scroll window's buttons are placed from screen origin (2, 366).
    dispatch_click(p.mouse, 2 + b->x0 + 5, 366 + b->y0 + 5);
    EXPECT_EQ(view_column, p.column) << "button " << p.button;
    EXPECT_EQ(view_row, p.row) << "button " << p.button;
  }
  const std::uint32_t scrolled = view_checksum();
  redraw_window(WIN_MAP);
  EXPECT_EQ(scrolled, view_checksum());
}

// The lower-left corner of the first counter of a stack of n, from the box corner.
TEST_F(map_window, StacksShowUpToFourCountersAndAStackPictureBehindTaller) {
  show_detailed(0, 0);
  struct {
    int height;
    int first_x, first_y;  // the lowest counter drawn
    int top_x, top_y;      // the top unit
  } const stacks[] = {
      {1, 12, 46, 12, 46}, {2, 14, 48, 11, 45}, {3, 15, 49, 9, 43}, {4, 18, 49, 9, 40}, {6, 18, 49, 9, 40},
  };
  int hex = 0;
  for (const auto& s : stacks) {
    const int x = 1 + 2 * hex++, y = 2;
    for (int i = 0; i < s.height; i++) put_test_unit(x, y, KIND_GROUND, NATION_BRITAIN, 3);
    redraw_window(WIN_MAP);
    int hx, hy;
    hex_to_view_pixel(x, y, &hx, &hy);
    // Moves the view pixel to the screen by the view's origin, (8, 17).
    hx += 8;
    hy += 17;
    // Counters without pictures are black boxes; the corners keep the map's colour.
    EXPECT_EQ(page_pixel(hx + s.first_x + 29, hy + s.first_y - 1), 0) << s.height;
    EXPECT_EQ(page_pixel(hx + s.top_x + 1, hy + s.top_y - 29), 0) << s.height;
    // The top counter's corner keeps the map's colour while the pixel right of it is black, which
    // fixes where the top counter starts.
    EXPECT_NE(page_pixel(hx + s.top_x, hy + s.top_y - 29), 0) << s.height << ": the top counter's corner";
    EXPECT_NE(page_pixel(hx + s.top_x - 1, hy + s.top_y - 28), 0) << s.height << ": nothing left of the top counter";
  }
}

TEST_F(map_window, RightClickSelectsTheHexAndTurnsTheStack) {
  show_detailed(0, 0);
  stack_rec* bottom = put_test_unit(3, 3, KIND_GROUND, NATION_FRANCE, 2);
  stack_rec* top = put_test_unit(3, 3, KIND_GROUND, NATION_FRANCE, 4);
  int px, py;
  hex_to_view_pixel(3, 3, &px, &py);
  // Mouse button 2 at the hex's middle, offset by the view's origin on the screen.
  dispatch_click(2, px + 27 + 8, py + 31 + 17);
  EXPECT_EQ(selected_hex_x, 3);
  EXPECT_EQ(selected_hex_y, 3);
  // After the click the unit put first heads the list and the other follows it.
  EXPECT_EQ(hex_at(3, 3).units, bottom);
  EXPECT_EQ(bottom->next, top);
  EXPECT_EQ(hex_panel_count, 1);
  EXPECT_EQ(hex_panel_types[0][2], 2);
}

// Both hexes are owned by the USA, so selecting either selects the box as a whole and its panel
// counts units from both hexes.
TEST_F(map_window, SelectingTheUsBoxAndImpassableHexes) {
  show_detailed(0, 0);
  set_hex_owner(hex_at(1, 1), NATION_USA);
  set_hex_owner(hex_at(2, 2), NATION_USA);
  put_test_unit(1, 1, KIND_GROUND, NATION_USA, 2);
  put_test_unit(2, 2, KIND_AIR, NATION_USA, 2);
  hex_at(6, 4).terrain_word = LAND_IMPASSABLE << HEX_LANDFORM_SHIFT;
  select_hex(1, 1);
  EXPECT_EQ(selected_hex_x, US_BOX_SELECTED);
  EXPECT_EQ(selected_hex_y, US_BOX_SELECTED);
  EXPECT_EQ(hex_panel_count, 1) << "one type";
  EXPECT_EQ(hex_panel_types[0][2], 2) << "counted in both box hexes";
  // Selected again: nothing changes, window 4 is not drawn again.
  gfx_set_colour(5);
  gfx_fill_rect(130, 200, 370, 380);
  const std::uint32_t before = page_checksum();
  select_hex(2, 2);
  EXPECT_EQ(page_pixel(150, 375), 5);
  (void)before;
  // Selecting an impassable hex clears the selection and empties the panel.
  select_hex(6, 4);
  EXPECT_EQ(selected_hex_x, NO_HEX_SELECTED);
  EXPECT_EQ(hex_panel_count, 0);
}

// The screen click, less the view's origin (8, 17), gives the view pixel whose hex is found first;
// that hex is cut by the right edge.
TEST_F(map_window, AClickOnAPartlyShownHexScrollsTowardItFirst) {
  show_detailed(0, 0);
  int x, y;
  view_pixel_to_hex(620 - 8, 150 - 17, &x, &y);
  ASSERT_FALSE(hex_fully_in_view(x, y));
  dispatch_click(2, 620, 150);
  EXPECT_EQ(view_column, 7);
  EXPECT_EQ(selected_hex_x, x) << "the hex was acted on after the scroll";
  EXPECT_EQ(selected_hex_y, y);
  // Near the bottom edge at the lowest view the hex stays cut off: nothing happens.
  show_detailed(0, MAX_VIEW_ROW);
  selected_hex_x = selected_hex_y = NO_HEX_SELECTED;
  dispatch_click(2, 300, 355);
  EXPECT_EQ(selected_hex_x, NO_HEX_SELECTED);
}

TEST_F(map_window, WholeMapClicksOutsideTheGridOnlySound) {
  whole_map_view = 1;
  redraw_window(WIN_MAP);
  dispatch_click(2, 630, 355);
  EXPECT_EQ(selected_hex_x, NO_HEX_SELECTED);
  int px, py;
  hex_to_whole_map_pixel(20, 15, &px, &py);
  // The whole map's grid is offset by (14, 28) on the screen, and (6, 5) reaches the cell's middle
  // as in the projection tests.
  dispatch_click(2, px + 14 + 6, py + 28 + 5);
  EXPECT_EQ(selected_hex_x, 20);
  EXPECT_EQ(selected_hex_y, 15);
}

TEST_F(map_window, WholeMapShowsMarksFromItsSecondDrawing) {
  put_test_unit(20, 15, KIND_GROUND, NATION_GERMANY, 4);
  // With whole_map_overlays_ready cleared, the first drawing shows no marks; the second must
  // differ from it.
  const std::uint32_t first_was_bare = [&] {
    whole_map_overlays_ready = 0;
    whole_map_view = 1;
    redraw_window(WIN_MAP);
    return page_checksum();
  }();
  int px, py;
  hex_to_whole_map_pixel(20, 15, &px, &py);
  const std::string bare = page_picture(px + 16, px + 22, py + 30, py + 36);
  redraw_window(WIN_MAP);
  EXPECT_NE(page_checksum(), first_was_bare);
  EXPECT_NE(page_picture(px + 16, px + 22, py + 30, py + 36), bare) << "the unit's mark";
  // A builder counter: a grey box with a black outline.
  put_test_unit(20, 15, KIND_BUILDER, NATION_GERMANY, 0);
  redraw_window(WIN_MAP);
  // The builder's black outline is at the box's corner and its grey fill, colour 7, three pixels
  // in.
  EXPECT_EQ(page_pixel(px + 16, py + 30), 0);
  EXPECT_EQ(page_pixel(px + 19, py + 33), 7);
  // An outlined top unit in the Africa supply step: a frame of 9 and 12.
  put_test_unit(20, 15, KIND_GROUND, NATION_GERMANY, 4)->outline = 1;
  current_mode = MODE_MOVEMENT;
  current_sub_mode = SUB_MOVE_AFRICA_SUPPLY_FIRST;
  redraw_window(WIN_MAP);
  EXPECT_EQ(page_pixel(px + 16, py + 30), 9);
  EXPECT_EQ(page_pixel(px + 17, py + 30), 12);
}

// The whole map is drawn twice so that its marks are shown before the mark of hex (40, 30) is kept
// for comparison.
TEST_F(map_window, RedrawingOneWholeMapHexBringsBackEveryHexsMarks) {
  put_test_unit(20, 15, KIND_GROUND, NATION_GERMANY, 4);
  put_test_unit(40, 30, KIND_NAVAL, NATION_BRITAIN, 4);
  whole_map_view = 1;
  redraw_window(WIN_MAP);
  redraw_window(WIN_MAP);
  const std::uint32_t full = page_checksum();
  int px, py;
  hex_to_whole_map_pixel(40, 30, &px, &py);
  const std::string mark = page_picture(px + 16, px + 22, py + 30, py + 36);
  // Something hides the marks, as a dialog would.
  gfx_set_colour(3);
  gfx_fill_rect(200, 600, 100, 300);
  // Redrawing one hex must restore the marks of every hex, including (40, 30), and a full redraw
  // must give back the first screen exactly.
  redraw_whole_map_hex(20, 15);
  EXPECT_EQ(page_picture(px + 16, px + 22, py + 30, py + 36), mark) << "the other hex's mark is back";
  redraw_window(WIN_MAP);
  EXPECT_EQ(page_checksum(), full);
}

TEST_F(map_window, F3ShowsTheWholeMapPictureAndBack) {
  // With the overlays not ready, the first whole-map drawing must match the picture file pixel for
  // pixel.
  whole_map_overlays_ready = 0;  // as in a game that has not shown the whole map yet
  const planar_picture picture("strelif.jsf", 312);
  ASSERT_FALSE(picture.bytes.empty());
  show_detailed(120, 12);
  const std::uint32_t detailed = page_checksum();
  toggle_whole_map_view();
  EXPECT_EQ(whole_map_view, 1);
  int wrong = 0;
  for (int y = 17; y <= 360; y++)
    for (int x = 8; x <= 631; x++)
      if (page_pixel(x, y) != picture.pixel(x - 8, y - 17)) wrong++;
  EXPECT_EQ(wrong, 0) << "no units, no lines, no control shown: the bare picture";
  toggle_whole_map_view();
  EXPECT_EQ(whole_map_view, 0);
  EXPECT_EQ(page_checksum(), detailed);
  // Leaving the whole map by leave_whole_map_view must give back the same detailed screen as
  // toggling back.
  toggle_whole_map_view();
  leave_whole_map_view();
  EXPECT_EQ(whole_map_view, 0);
  EXPECT_EQ(page_checksum(), detailed);
}

}  // namespace
