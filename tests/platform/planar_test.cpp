// Planar picture rows written into a page.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx.h"
#include "platform/planar.h"
#include "tests/support/kit_fixture.h"

namespace {
using planar = kit_test;

// One group of 8 pixels whose colours are 0, 1, 2, ... 7 from the left, and
// one whose colours are 8..15.
const std::uint8_t ramp[8] = {
    0x55, 0x33, 0x0F, 0x00,  // colours 0..7: plane 0 = 01010101, plane 1 = 00110011, plane 2 = 00001111
    0x55, 0x33, 0x0F, 0xFF,  // colours 8..15: plane 3 set everywhere
};

TEST_F(planar, plane_bits_make_the_colour_of_each_pixel) {
  planar_put_rows(ramp, 8, 16, 100, 2, 1, 0);
  EXPECT_EQ(page_picture(15, 32, 100, 100), "..123456789abcdef.\n");  // colour 0 shows as .
}

TEST_F(planar, rows_go_upwards_from_the_bottom_row_and_honour_the_stride) {
  // Three rows of one group, 6 bytes apart (two bytes of padding each).
  const std::uint8_t rows[] = {0xFF, 0, 0, 0, 9, 9,   // colour 1
                               0, 0xFF, 0, 0, 9, 9,   // colour 2
                               0xFF, 0xFF, 0, 0};     // colour 3
  planar_put_rows(rows, 6, 0, 2, 1, 3, 1);
  EXPECT_EQ(page_picture(0, 7, 0, 2, 1), "33333333\n22222222\n11111111\n");
  EXPECT_EQ(page_pixel(0, 2, 0), 0) << "only the asked page is written";
}

TEST_F(planar, rows_off_the_page_are_not_written) {
  std::vector<std::uint8_t> rows(4 * 100 * 3, 0xFF);
  planar_put_rows(rows.data(), 400, 632, 1, 100, 3, 0);  // starts 8 pixels from the right edge
  EXPECT_EQ(page_pixel(639, 0), 15);
  EXPECT_EQ(page_pixel(631, 0), 0);
  EXPECT_EQ(page_pixel(0, 2), 0) << "nothing wraps to the next row";
  planar_put_rows(rows.data(), 400, -8, 479 + 2, 2, 3, 0);
  EXPECT_EQ(page_pixel(0, 479), 15);
  EXPECT_EQ(page_pixel(8, 479), 0);
}
}  // namespace
