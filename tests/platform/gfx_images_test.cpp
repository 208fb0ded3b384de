// Packed images, bitmaps and blocks: lower-left corner at the position,
// bottom row first, transparency and clipping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx.h"
#include "tests/support/kit_fixture.h"

namespace {
using images = kit_test;

// Two rows of 4 pixels, bottom row first: bottom "1 0 2 3", top "4 5 0 f".
const std::uint8_t packed[] = {0x10, 0x23, 0x45, 0x0F};

TEST_F(images, packed_image_bottom_row_first_high_nibble_left_zero_transparent) {
  gfx_set_colour(7);
  gfx_fill_rect(0, 6, 0, 3);
  gfx_move_to(1, 2);
  gfx_put_packed_image(packed, 2, 2);
  EXPECT_EQ(page_picture(0, 6, 0, 3),
            "7777777\n"
            "7457f77\n"
            "7172377\n"
            "7777777\n");
}

TEST_F(images, packed_image_off_the_page_is_cut_at_its_edges) {
  gfx_move_to(638, 0);  // only the bottom row is on the page, two pixels of it
  gfx_put_packed_image(packed, 2, 2);
  EXPECT_EQ(page_picture(636, 639, 0, 0), "..1.\n");
  gfx_move_to(-3, 479);
  gfx_put_packed_image(packed, 2, 2);
  EXPECT_EQ(page_picture(0, 1, 478, 479), "f.\n3.\n");
}

TEST_F(images, clipped_packed_image_reports_when_nothing_shows) {
  gfx_set_clip(10, 20, 10, 20);
  gfx_move_to(0, 0);
  EXPECT_EQ(gfx_put_packed_image_clipped(packed, 2, 2), -1);
  gfx_move_to(9, 11);  // only the rightmost three columns are inside
  EXPECT_EQ(gfx_put_packed_image_clipped(packed, 2, 2), 0);
  EXPECT_EQ(page_picture(9, 12, 10, 11),
            ".5.f\n"
            "..23\n");
}

TEST_F(images, wide_packed_images_match_pixel_by_pixel_wherever_they_are_cut) {
  // 42 pixels a row, 3 rows, every fifth pixel transparent, over a page of
  // colour 6.
  constexpr int width_bytes = 21, rows = 3;
  std::vector<std::uint8_t> image(width_bytes * rows);
  auto pixel = [](int c, int r) { return (c + r) % 5 == 0 ? 0 : 1 + (c * 3 + r * 7) % 15; };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < 2 * width_bytes; ++c)
      image[static_cast<std::size_t>(r * width_bytes + c / 2)] |=
          static_cast<std::uint8_t>(pixel(c, r) << ((c & 1) ? 0 : 4));
  struct place {
    int x, clip_min_x, clip_max_x;
  } places[] = {{3, 0, 639}, {-5, 0, 639}, {610, 0, 639}, {1, 10, 30}, {100, 117, 200}};
  for (const place& p : places) {
    SCOPED_TRACE(std::to_string(p.x) + " clip " + std::to_string(p.clip_min_x) + ".." +
                 std::to_string(p.clip_max_x));
    gfx_set_clip(0, 639, 0, 479);
    gfx_set_colour(6);
    gfx_fill_rect(0, 639, 0, 479);
    gfx_set_clip(p.clip_min_x, p.clip_max_x, 0, 479);
    gfx_move_to(p.x, 50);
    gfx_put_packed_image_clipped(image.data(), width_bytes, rows);
    for (int r = 0; r < rows; ++r)
      for (int c = -2; c < 2 * width_bytes + 2; ++c) {
        int x = p.x + c;
        if (x < 0 || x > 639) continue;
        bool inside = c >= 0 && c < 2 * width_bytes && x >= p.clip_min_x && x <= p.clip_max_x;
        int expected = inside && pixel(c, r) ? pixel(c, r) : 6;
        ASSERT_EQ(page_pixel(x, 50 - r), expected) << "row " << r << " column " << c;
      }
  }
}

TEST_F(images, bitmap_sets_one_bits_in_the_colour_and_leaves_zero_bits) {
  gfx_set_colour(2);
  gfx_fill_rect(0, 9, 0, 1);
  const std::uint8_t bits[] = {0x81, 0x80, 0x3C, 0x00};  // bottom row first, 2 bytes a row
  gfx_set_colour(9);
  gfx_move_to(0, 1);
  gfx_draw_bitmap(bits, 2, 2);
  EXPECT_EQ(page_picture(0, 9, 0, 1),
            "2299992222\n"
            "9222222992\n");
}

TEST_F(images, block_round_trip_is_opaque_and_packed_in_the_game_mode) {
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) {
      gfx_set_colour(x + 4 * y);
      gfx_plot_pixel(20 + x, 30 + y);
    }
  EXPECT_EQ(gfx_block_bytes(5, 4), 12);
  std::vector<std::uint8_t> block(12);
  gfx_move_to(20, 33);
  gfx_get_block(block.data(), 5, 4);
  // Bottom row (y 33) first: colours 12 13 14 15 16 -> 16 is 0 in 16 colours.
  EXPECT_EQ(block[0], 0xCD);
  EXPECT_EQ(block[1], 0xEF);
  EXPECT_EQ(block[2], 0x00);
  gfx_set_colour(6);
  gfx_fill_rect(100, 110, 100, 110);
  gfx_move_to(101, 104);
  gfx_put_block(block.data(), 5, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(page_pixel(101 + x, 101 + y), (x + 4 * y) & 15);
  EXPECT_EQ(page_pixel(100, 101), 6);
  EXPECT_EQ(page_pixel(106, 101), 6);
}

TEST_F(images, block_is_one_byte_a_pixel_in_the_256_colour_modes) {
  reset_kit(GFX_MODE_EYES);
  EXPECT_EQ(gfx_screen_width(), 320);
  EXPECT_EQ(gfx_screen_height(), 400);
  EXPECT_EQ(gfx_block_bytes(138, 100), 13800);
  std::vector<std::uint8_t> eyes(13800);
  for (std::size_t i = 0; i < eyes.size(); ++i) eyes[i] = static_cast<std::uint8_t>(i % 251);
  gfx_move_to(91, 250);
  gfx_put_block(eyes.data(), 138, 100);
  EXPECT_EQ(page_pixel(91, 250), 0);            // bottom-left: first byte
  EXPECT_EQ(page_pixel(91 + 137, 151), 13799 % 251);  // top-right: last byte
  // The mode's screen bounds every write.
  gfx_move_to(300, 10);
  gfx_put_block(eyes.data(), 138, 100);
  EXPECT_EQ(page_pixel(319, 10), 19);
  EXPECT_EQ(page_pixel(320, 10), 0);
}

TEST_F(images, block_read_off_the_page_gives_zero_pixels) {
  gfx_set_colour(15);
  gfx_fill_rect(0, 639, 0, 479);
  std::vector<std::uint8_t> block(gfx_block_bytes(4, 2), 0xAA);
  gfx_move_to(638, 0);
  gfx_get_block(block.data(), 4, 2);
  EXPECT_EQ(block[0], 0xFF);
  EXPECT_EQ(block[1], 0x00);
  EXPECT_EQ(block[2], 0x00);  // the upper row lies above the page
}
// Blocks at every kind of edge, odd and even widths and starts, against
// the pixel-by-pixel meaning: a read gives each pixel (0 off the page), a
// write puts back exactly the pixels on the page.
TEST_F(images, blocks_at_the_page_edges_match_pixel_by_pixel) {
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      gfx_set_colour((x * 7 + y * 3) % 16);
      gfx_plot_pixel(x, y);
    }
  struct place {
    int x, y, width, height;
  } places[] = {{-3, 5, 7, 3}, {-2, 5, 6, 2}, {1, 0, 5, 2},   {0, 479, 640, 480}, {635, 10, 9, 4},
                {636, 10, 4, 1}, {-700, 9, 5, 1}, {641, 9, 5, 1}, {37, 500, 3, 30},
                // wide enough for the copies of 32 pixels at once, from an odd column and off the left edge
                {3, 200, 101, 3}, {-5, 100, 77, 2}, {600, 50, 64, 2}};
  for (const place& p : places) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y) + " " + std::to_string(p.width));
    int row_bytes = (p.width + 1) / 2;
    std::vector<std::uint8_t> block(static_cast<std::size_t>(gfx_block_bytes(p.width, p.height)), 0xAA);
    gfx_move_to(p.x, p.y);
    gfx_get_block(block.data(), p.width, p.height);
    for (int r = 0; r < p.height; ++r)
      for (int c = 0; c < p.width; ++c) {
        int x = p.x + c, y = p.y - r;
        int expected = x >= 0 && x < 640 && y >= 0 && y < 480 ? page_pixel(x, y) : 0;
        std::uint8_t b = block[static_cast<std::size_t>(r * row_bytes + c / 2)];
        ASSERT_EQ((c & 1) ? (b & 15) : (b >> 4), expected) << "row " << r << " column " << c;
      }
    // Written back one place to the right, each pixel on the page is its
    // left neighbour's.
    std::vector<std::uint8_t> shifted(static_cast<std::size_t>(row_bytes * p.height));
    for (int r = 0; r < p.height; ++r)
      for (int c = 0; c < p.width; ++c) {
        int x = p.x + c - 1, y = p.y - r;
        int v = x >= 0 && x < 640 && y >= 0 && y < 480 ? page_pixel(x, y) : 5;
        std::uint8_t& b = shifted[static_cast<std::size_t>(r * row_bytes + c / 2)];
        b = static_cast<std::uint8_t>((c & 1) ? ((b & 0xF0) | v) : (v << 4));
      }
    std::vector<std::uint8_t> before(640 * 480);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) before[static_cast<std::size_t>(y * 640 + x)] = static_cast<std::uint8_t>(page_pixel(x, y));
    gfx_put_block(shifted.data(), p.width, p.height);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        int c = x - p.x, r = p.y - y;
        bool inside = c >= 0 && c < p.width && r >= 0 && r < p.height;
        std::size_t at = static_cast<std::size_t>(y * 640 + x);
        int expected = !inside ? before[at] : x > 0 ? before[at - 1] : 5;
        ASSERT_EQ(page_pixel(x, y), expected) << x << "," << y;
      }
    for (int y = 0; y < 480; ++y)  // back as it was for the next place
      for (int x = 0; x < 640; ++x) {
        gfx_set_colour(before[static_cast<std::size_t>(y * 640 + x)]);
        gfx_plot_pixel(x, y);
      }
  }
}
}  // namespace
