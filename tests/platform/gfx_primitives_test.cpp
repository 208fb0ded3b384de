// The kit's drawing primitives, checked pixel by pixel on small pictures.
#include <gtest/gtest.h>

#include "platform/gfx.h"
#include "platform/screen_pages.h"
#include "tests/support/kit_fixture.h"

namespace {
using primitives = kit_test;

TEST_F(primitives, mode_change_resets_the_kit_state) {
  gfx_set_page(1);
  gfx_set_colour(5);
  gfx_move_to(100, 100);
  gfx_set_clip(10, 20, 10, 20);
  gfx_set_video_mode(GFX_MODE_GAME);
  EXPECT_EQ(gfx_get_page(), 0);
  EXPECT_EQ(gfx_get_colour(), 0);
  int x, y;
  gfx_get_position(&x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(gfx_read_pixel(639, 479), 0);  // the clip is the whole screen again
  EXPECT_EQ(gfx_get_video_mode(), GFX_MODE_GAME);
}

TEST_F(primitives, fill_box_and_pixels) {
  gfx_set_colour(3);
  gfx_fill_rect(1, 3, 1, 2);
  gfx_set_colour(12);
  gfx_draw_box(0, 5, 0, 4);
  gfx_plot_pixel(4, 3);
  EXPECT_EQ(page_picture(0, 6, 0, 5),
            "cccccc.\n"
            "c333.c.\n"
            "c333.c.\n"
            "c...cc.\n"
            "cccccc.\n"
            ".......\n");
}

TEST_F(primitives, fills_stay_on_the_page_and_in_the_clip) {
  gfx_set_colour(7);
  gfx_fill_rect(-50, 2000, -50, 2000);  // not clipped, but bounded by the page
  EXPECT_EQ(page_pixel(0, 0), 7);
  EXPECT_EQ(page_pixel(639, 479), 7);
  gfx_clear_screen();
  gfx_set_clip(10, 12, 20, 21);
  gfx_fill_rect_clipped(0, 639, 0, 479);
  EXPECT_EQ(page_picture(9, 13, 19, 22),
            ".....\n"
            ".777.\n"
            ".777.\n"
            ".....\n");
  EXPECT_EQ(gfx_read_pixel(9, 20), -1);
  EXPECT_EQ(gfx_read_pixel(10, 20), 7);
}

TEST_F(primitives, lines_move_the_position_and_clip) {
  gfx_set_colour(1);
  gfx_move_to(0, 0);
  gfx_line_to(4, 2);
  int x, y;
  gfx_get_position(&x, &y);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 2);
  gfx_line_by(0, 2);
  EXPECT_EQ(page_picture(0, 4, 0, 4),
            "1....\n"
            ".11..\n"
            "...11\n"
            "....1\n"
            "....1\n");
  // A line from far off the page draws only its visible part.
  gfx_clear_screen();
  gfx_move_to(-100000, 5);
  gfx_line_to(100000, 5);
  EXPECT_EQ(page_pixel(0, 5), 1);
  EXPECT_EQ(page_pixel(639, 5), 1);
}

TEST_F(primitives, dashed_line_follows_the_pattern_from_bit_15) {
  gfx_set_colour(2);
  gfx_move_to(0, 0);
  gfx_dashed_line_to(19, 0, 0xC3F0);  // 1100 0011 1111 0000
  EXPECT_EQ(page_picture(0, 19, 0, 0), "22....222222....22..\n");
}

TEST_F(primitives, circles_are_round_and_centred) {
  gfx_set_colour(4);
  gfx_move_to(3, 3);
  gfx_circle(2);
  EXPECT_EQ(page_picture(0, 6, 0, 6),
            ".......\n"
            "..444..\n"
            ".4...4.\n"
            ".4...4.\n"
            ".4...4.\n"
            "..444..\n"
            ".......\n");
  gfx_clear_screen();
  gfx_fill_circle(2);
  EXPECT_EQ(page_picture(0, 6, 0, 6),
            ".......\n"
            "...4...\n"
            "..444..\n"
            ".44444.\n"
            "..444..\n"
            "...4...\n"
            ".......\n");
}

TEST_F(primitives, page_copy_places_the_lower_left_corner) {
  gfx_set_page(1);
  gfx_set_colour(9);
  gfx_fill_rect(0, 1, 0, 2);
  gfx_set_colour(10);
  gfx_plot_pixel(0, 2);
  gfx_set_page(0);
  gfx_copy_page_rect(0, 1, 0, 2, 5, 7, 1, 0);
  EXPECT_EQ(page_picture(4, 7, 4, 8),
            "....\n"
            ".99.\n"
            ".99.\n"
            ".a9.\n"
            "....\n");
}

// Scrolling moves a picture within one page; every direction of overlap must
// give the picture unchanged at its new place.
TEST_F(primitives, overlapping_page_copies_keep_the_picture) {
  struct shift {
    int dx, dy;
  };
  for (shift s : {shift{3, 0}, shift{-3, 0}, shift{0, 2}, shift{0, -2}, shift{2, 3}, shift{-1, -4}}) {
    reset_kit();
    for (int y = 10; y < 20; ++y)
      for (int x = 10; x < 20; ++x) {
        gfx_set_colour((x * 7 + y * 3) % 16);
        gfx_plot_pixel(x, y);
      }
    gfx_copy_page_rect(10, 19, 10, 19, 10 + s.dx, 19 + s.dy, 0, 0);
    for (int y = 10; y < 20; ++y)
      for (int x = 10; x < 20; ++x)
        ASSERT_EQ(page_pixel(x + s.dx, y + s.dy), (x * 7 + y * 3) % 16)
            << "shift " << s.dx << "," << s.dy << " at " << x << "," << y;
  }
}

TEST_F(primitives, page_copy_off_the_page_is_cut_to_it) {
  gfx_set_colour(6);
  gfx_fill_rect(600, 639, 0, 479);
  // The source reaches past the right edge and the destination past the top
  // and bottom: only what lies on both pages is copied.
  gfx_copy_page_rect(600, 700, -20, 500, 0, 500, 0, 1);
  EXPECT_EQ(page_pixel(0, 0, 1), 6);
  EXPECT_EQ(page_pixel(39, 479, 1), 6);
  EXPECT_EQ(page_pixel(40, 0, 1), 0);
}

TEST_F(primitives, dissolve_fills_every_pixel) {
  gfx_set_colour(5);
  gfx_dissolve_fill();
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) ASSERT_EQ(page_pixel(x, y), 5) << x << "," << y;
}

TEST_F(primitives, colours_are_limited_to_sixteen_in_the_game_mode) {
  gfx_set_colour(22);
  gfx_plot_pixel(0, 0);
  EXPECT_EQ(page_pixel(0, 0), 22 & 15);
  reset_kit(GFX_MODE_INTRO);
  gfx_set_colour(22);
  gfx_plot_pixel(0, 0);
  EXPECT_EQ(page_pixel(0, 0), 22);
}

TEST_F(primitives, palette_entries_round_trip_as_six_bit_values) {
  const std::uint8_t rgb[6] = {63, 0, 31, 64 + 5, 255, 1};
  gfx_set_dac(254, 2, rgb);
  std::uint8_t back[6];
  gfx_get_dac(254, 2, back);
  EXPECT_EQ(std::vector<int>(back, back + 6), (std::vector<int>{63, 0, 31, 5, 63, 1}));
}
}  // namespace

namespace {
TEST_F(primitives, bios_font_text_is_justified_around_the_position) {
  struct place {
    int h, v;
    int left, top;
  };
  // "I" is 5x7 with rows doubled in an 8x14 cell; its ink starts one column
  // into the cell and spans columns 1..3 of it (the serif row 0E).
  for (place p : {place{-1, -1, 100, 87}, place{0, 0, 96, 93}, place{1, 1, 92, 100}}) {
    reset_kit();
    gfx_set_colour(11);
    gfx_rom_text_justify(p.h, p.v);
    gfx_move_to(100, 100);
    gfx_rom_text("I", 1);
    EXPECT_EQ(page_pixel(p.left + 2, p.top), 11) << p.h << "," << p.v;      // top serif
    EXPECT_EQ(page_pixel(p.left + 2, p.top - 1), 0) << p.h << "," << p.v;  // nothing above
    EXPECT_EQ(page_pixel(p.left + 2, p.top + 13), 11) << p.h << "," << p.v;  // bottom serif
    EXPECT_EQ(page_pixel(p.left + 2, p.top + 14), 0) << p.h << "," << p.v;
  }
}

TEST_F(primitives, circles_in_the_tall_pixel_mode_are_stretched_to_look_round) {
  reset_kit(GFX_MODE_EYES);
  gfx_set_colour(9);
  gfx_move_to(100, 100);
  gfx_fill_circle(6);
  EXPECT_EQ(page_pixel(100, 110), 9);  // 6 across is 10 down on this mode's pixels
  EXPECT_EQ(page_pixel(100, 111), 0);
  EXPECT_EQ(page_pixel(106, 100), 9);
  EXPECT_EQ(page_pixel(107, 100), 0);
}
}  // namespace
