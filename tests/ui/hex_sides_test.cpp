// The front and partition lines drawn along the sides of the hexes they
// name, following the lines' entries as they change.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/files/scenario.h"
#include "platform/gfx.h"
#include "tests/support/ui_fixture.h"
#include "ui/map/hex_contents.h"

namespace {

class HexSides : public ui_test {
 protected:
  void SetUp() override {
    ui_test::SetUp();
    std::copy(front_line, front_line + LINE_TRIPLES, saved_front);
    std::copy(pact_line, pact_line + LINE_TRIPLES, saved_pact);
    std::fill(front_line, front_line + LINE_TRIPLES, hexside_line_entry{});
    std::fill(pact_line, pact_line + LINE_TRIPLES, hexside_line_entry{});
  }
  void TearDown() override {
    std::copy(saved_front, saved_front + LINE_TRIPLES, front_line);
    std::copy(saved_pact, saved_pact + LINE_TRIPLES, pact_line);
    ui_test::TearDown();
  }
  // The pixels of line colour in the hex box drawn at (100, 100).
  static int line_pixels(int x, int y) {
    gfx_clear_screen();
    gfx_set_clip(0, 639, 0, 479);
    draw_special_hex_sides(100, 100, x, y);
    int n = 0;
    for (int px = 96; px <= 160; px++)
      for (int py = 96; py <= 168; py++) n += gfx_read_pixel(px, py) == 1;
    return n;
  }
  hexside_line_entry saved_front[LINE_TRIPLES], saved_pact[LINE_TRIPLES];
};

TEST_F(HexSides, EachLineIsDrawnWhereItsEntriesNowStand) {
  EXPECT_EQ(line_pixels(5, 6), 0);
  front_line[3] = {5, 6, 0b000010};  // the eastern side
  const int one_side = line_pixels(5, 6);
  EXPECT_GT(one_side, 0);
  EXPECT_EQ(line_pixels(6, 5), 0);
  front_line[7] = {5, 6, 0b111111};  // a later entry of the hex is not read
  EXPECT_EQ(line_pixels(5, 6), one_side);
  front_line[3] = {7, 6, 0b000010};
  EXPECT_GT(line_pixels(5, 6), one_side) << "the later entry is the hex's first now";
  EXPECT_EQ(line_pixels(7, 6), one_side);
  pact_line[0] = {7, 6, 0b000010};
  front_line[3] = {};
  EXPECT_EQ(line_pixels(7, 6), one_side) << "the partition line";
  EXPECT_EQ(line_pixels(-1, 6), 0);
}

}  // namespace
