// With the screen switched off every drawing call leaves the pages as they
// were, and everything else it does (the position and colour it leaves, what
// it returns) is as with the screen on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/planar.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/test_font.h"

namespace {

using unseen_screen = kit_test;

// What a call left behind besides its pixels.
struct after_call {
  // Pen position, current colour, and the value returned by the call being noted; calls that
  // return nothing are noted with 0.
  int x, y, colour, returned;
  bool operator==(const after_call&) const = default;
};

// Every kind of drawing call, with what each left behind.
std::vector<after_call> draw_a_scene(int font) {
  std::vector<after_call> out;
  // Records the state after each group of calls, so a mismatch's index in the vector points at the
  // group that differs.
  auto note = [&](int returned) {
    int x, y;
    gfx_get_position(&x, &y);
    out.push_back({x, y, gfx_get_colour(), returned});
  };
  static const std::uint8_t picture[8 * 4] = {0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf1,
                                              0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf1,
                                              0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf1,
                                              0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf1};
  std::vector<std::uint8_t> block(static_cast<std::size_t>(gfx_block_bytes(16, 4)), 0x5a);
  gfx_move_to(0, 0);
  gfx_set_colour(9);
  gfx_fill_rect(10, 40, 10, 20);
  // Each note follows a group of calls, so the position and colour left by every kind of call are
  // compared between the two runs.
  note(0);
  gfx_set_colour(12);
  gfx_fill_rect_clipped(50, 60, 10, 20);
  gfx_draw_box(70, 90, 10, 30);
  gfx_plot_pixel(95, 12);
  note(0);
  gfx_move_to(100, 10);
  gfx_line_to(140, 30);
  note(0);
  gfx_line_by(-10, 5);
  gfx_dashed_line_to(100, 60, 0xF0F0);
  note(0);
  gfx_move_to(200, 100);
  gfx_circle(15);
  gfx_fill_circle(8);
  note(0);
  gfx_move_to(220, 200);
  gfx_put_packed_image(picture, 4, 8);
  // Both the clipped call's return value and the position it leaves are compared between the runs.
  note(gfx_put_packed_image_clipped(picture, 4, 8));
  gfx_move_to(700, 200);
  note(gfx_put_packed_image_clipped(picture, 4, 8));  // off the page
  gfx_move_to(240, 220);
  gfx_draw_bitmap(picture, 2, 8);
  gfx_put_block(block.data(), 16, 4);
  note(0);
  gfx_copy_page_rect(10, 40, 10, 20, 300, 300, 0, 1);
  planar_put_rows(picture, 8, 320, 320, 2, 4, 0);
  note(0);
  font_select(font);
  font_justify(-1, -1);
  gfx_set_colour(3);
  gfx_move_to(400, 400);
  font_draw_text("A\x7f" "\x06_b1_ C", 9);
  note(font_text_width("A b1 C", 6));
  return out;
}

TEST_F(unseen_screen, drawing_sets_no_pixel_and_leaves_all_else_as_when_seen) {
  std::vector<std::uint8_t> file = make_block_font(8, 2, [](int) { return 5; });
  const int font = font_load_memory(file.data(), file.size());
  // A zero handle means the load failed, and the scene's text calls need this font.
  ASSERT_NE(font, 0);
  // Checksums of both pages before anything is drawn; the unseen run must leave both unchanged.
  const std::uint32_t blank[2] = {page_checksum(0), page_checksum(1)};
  // The unseen run goes first because the baseline is only valid while the pages are still
  // untouched.
  gfx_set_screen_seen(false);
  const std::vector<after_call> unseen = draw_a_scene(font);
  EXPECT_EQ(page_checksum(0), blank[0]);
  EXPECT_EQ(page_checksum(1), blank[1]);
  gfx_set_screen_seen(true);
  const std::vector<after_call> seen = draw_a_scene(font);
  // Without this check, a scene that drew nothing at all would pass the unseen comparison
  // trivially.
  EXPECT_NE(page_checksum(0), blank[0]) << "the scene draws when seen";
  EXPECT_NE(page_checksum(1), blank[1]);
  // Both runs must note the same number of times before comparing them index by index.
  ASSERT_EQ(unseen.size(), seen.size());
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(unseen[i], seen[i]) << "call " << i;
}

}  // namespace
