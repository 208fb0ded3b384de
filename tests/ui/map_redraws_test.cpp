// The map's hex redraws wait for the next frame: whatever is drawn, read or
// copied after them, the screen ends as if each had been made at once, and
// drawing away from the map lets them wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "platform/gfx.h"
#include "platform/screen_pages.h"
#include "tests/support/game_screen.h"
#include "tests/support/kit_fixture.h"
#include "ui/map/map_blocks.h"
#include "ui/map/map_view.h"
#include "ui/map/whole_map.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int HEX_X = 6, HEX_Y = 3;

// The middle of the hex on the screen, with the view at its top-left place.
struct screen_point {
  int x, y;
};
screen_point hex_middle() {
  int px, py;
  hex_to_view_pixel(HEX_X, HEX_Y, &px, &py);
  return {px + 28 + VIEW_SCREEN_LEFT, BAND_ROWS * HEX_Y + 47 + VIEW_SCREEN_TOP};
}

struct drawing_after {
  const char* name;
  bool redraw_waits_after;  // drawn away from the map, the redraws still wait
  std::function<void()> draw;
};

const std::vector<drawing_after>& drawings() {
  static const std::vector<drawing_after> table = {
      {"text under the map", true,
       [] {
         gfx_set_colour(15);
         gfx_move_to(20, 420);
         gfx_rom_text("Waiting", 7);
       }},
      {"a box on the hidden page, as the zoom window composes", true,
       [] {
         gfx_set_page(1);
         gfx_set_colour(4);
         gfx_fill_rect(0, 70, 0, 62);
         gfx_set_page(0);
       }},
      {"a box filled over the hex", false,
       [] {
         const screen_point m = hex_middle();
         gfx_set_colour(12);
         gfx_fill_rect(m.x - 10, m.x + 10, m.y - 10, m.y + 10);
       }},
      {"a line across the hex", false,
       [] {
         const screen_point m = hex_middle();
         gfx_set_colour(14);
         gfx_move_to(m.x - 30, m.y);
         gfx_line_to(m.x + 30, m.y + 5);
       }},
      {"text over the hex", false,
       [] {
         const screen_point m = hex_middle();
         gfx_set_colour(1);
         gfx_move_to(m.x - 20, m.y);
         gfx_rom_text("Here", 4);
       }},
      {"a dialog keeps the screen under it, covers and gives it back", false,
       [] {
         const screen_point m = hex_middle();
         std::vector<std::uint8_t> kept(static_cast<std::size_t>(gfx_block_bytes(60, 40)));
         gfx_move_to(m.x - 30, m.y + 20);
         gfx_get_block(kept.data(), 60, 40);
         gfx_set_colour(2);
         gfx_fill_rect(m.x - 30, m.x + 29, m.y - 19, m.y + 20);
         gfx_move_to(m.x - 30, m.y + 20);
         gfx_put_block(kept.data(), 60, 40);
       }},
      {"the hidden page copied over the hex", false,
       [] {
         const screen_point m = hex_middle();
         gfx_set_page(1);
         gfx_set_colour(9);
         gfx_fill_rect(300, 340, 400, 440);
         gfx_set_page(0);
         gfx_copy_page_rect(300, 340, 400, 440, m.x - 20, m.y + 20, 1, 0);
       }},
      {"a pixel of the hex read and drawn beside it", false,
       [] {
         const screen_point m = hex_middle();
         gfx_set_colour(gfx_read_pixel(m.x, m.y) ^ 8);
         gfx_plot_pixel(m.x + 1, m.y);
       }},
      {"the view moved on, to be drawn whole at the next frame", true, [] { draw_map_view(3, 1); }},
  };
  return table;
}

class map_redraws : public game_screen_test {
 protected:
  void TearDown() override {
    put_off_map_redraws(true);
    game_screen_test::TearDown();
  }
  void show_view_at_corner() {
    whole_map_view = 0;
    view_column = 0;
    view_row = 0;
    redraw_window(WIN_MAP);
    page_checksum();  // shown: nothing waits
  }
};

// Each drawing after a redraw of a hex whose counters changed, with the
// redraw made at once and put off: the same screen.
TEST_F(map_redraws, TheScreenEndsAsIfEachRedrawWasMadeAtOnce) {
  for (const drawing_after& d : drawings()) {
    SCOPED_TRACE(d.name);
    std::vector<std::uint32_t> screens;
    for (bool put_off : {false, true}) {
      put_off_map_redraws(put_off);
      show_view_at_corner();
      stack_rec* unit = put_catalogue_unit(HEX_X, HEX_Y, NATION_GERMANY, 1, 0);
      ASSERT_NE(unit, nullptr);
      redraw_hex(HEX_X, HEX_Y);
      EXPECT_EQ(map_redraws_waiting(), put_off);
      d.draw();
      if (put_off) {
        EXPECT_EQ(map_redraws_waiting(), d.redraw_waits_after);
      }
      screens.push_back(page_checksum());
      EXPECT_FALSE(map_redraws_waiting()) << "a frame shown reads the page";
      free_unit(pop_unit(hex_at(HEX_X, HEX_Y).units));
    }
    EXPECT_EQ(screens[1], screens[0]);
  }
}

// Redraws asked again and again before a frame draw each part of the map
// once, and the kit's state is the caller's after they are made.
TEST_F(map_redraws, RedrawsAskedManyTimesDrawOnceAndKeepTheCallersState) {
  put_off_map_redraws(true);
  show_view_at_corner();
  const std::uint64_t pieces = map_blocks_shown();
  for (int i = 0; i < 20; ++i) {
    redraw_hex(HEX_X, HEX_Y);
    redraw_hex(HEX_X + 1, HEX_Y);
  }
  draw_map_view(0, 0);  // the whole view asked too
  gfx_set_page(0);
  gfx_set_colour(13);
  gfx_set_clip(100, 200, 380, 460);
  gfx_move_to(150, 420);
  gfx_make_waiting_drawing();
  EXPECT_EQ(map_blocks_shown() - pieces, 2u) << "the whole view once, in pieces of six bands at most";
  int x, y;
  gfx_get_position(&x, &y);
  EXPECT_EQ(x, 150);
  EXPECT_EQ(y, 420);
  EXPECT_EQ(gfx_get_colour(), 13);
  EXPECT_EQ(gfx_get_page(), 0);
  gfx_fill_rect_clipped(0, 639, 0, 479);
  EXPECT_EQ(page_pixel(100, 380), 13);
  EXPECT_NE(page_pixel(99, 380), 13) << "the clip region kept";
}

}  // namespace
