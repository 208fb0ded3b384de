// FLI/FLC animations: frames decoded chunk by chunk onto the page, colours
// into the palette, frame delays on the clock, and damaged files.
#include <gtest/gtest.h>

#include <vector>

#include "platform/byte_io.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "tests/support/game_dir.h"
#include "tests/support/kit_fixture.h"

namespace {
using flic = kit_test;

std::vector<std::uint8_t> chunk(std::uint16_t type, const std::vector<std::uint8_t>& body) {
  byte_writer w;
  w.u32(static_cast<std::uint32_t>(6 + body.size()));
  w.u16(type);
  w.bytes(body.data(), body.size());
  return w.out;
}

std::vector<std::uint8_t> frame(const std::vector<std::vector<std::uint8_t>>& chunks) {
  std::size_t size = 16;
  for (auto& c : chunks) size += c.size();
  byte_writer w;
  w.u32(static_cast<std::uint32_t>(size));
  w.u16(0xF1FA);
  w.u16(static_cast<std::uint16_t>(chunks.size()));
  w.fill(0, 8);
  for (auto& c : chunks) w.bytes(c.data(), c.size());
  return w.out;
}

// A 4 x 2 animation of four frames at 100 ms:
// 1: palette entries 1..2 and a byte-run picture  "1122" / "3333";
// 2: a word delta that sets row 1 to "3456" (FLC);
// 3: a line delta that sets pixel (1, 0) to 9 (FLI);
// 4: a raw copy "8765" / "4321".
std::vector<std::uint8_t> animation() {
  byte_writer w;
  w.u32(0);
  w.u16(0xAF12);
  w.u16(4);
  w.u16(4);
  w.u16(2);
  w.u16(8);
  w.u16(0);
  w.u32(100);
  w.fill(0, 80 - w.out.size());
  w.u32(128);
  w.fill(0, 128 - w.out.size());
  auto f1 = frame({chunk(4, {1, 0, 1, 2, 252, 0, 0, 0, 252, 0}),
                   chunk(15, {2, 2, 1, 2, 2, /* row 1 */ 1, 4, 3})});
  auto f2 = frame({chunk(7, {1, 0, /* skip one line */ 0xFF, 0xFF, /* 1 packet */ 1, 0,
                             0, 2, 3, 4, 5, 6})});
  auto f3 = frame({chunk(12, {0, 0, 1, 0, /* 1 packet */ 1, 1, 1, 9})});
  auto f4 = frame({chunk(16, {8, 7, 6, 5, 4, 3, 2, 1})});
  for (auto* f : {&f1, &f2, &f3, &f4}) w.bytes(f->data(), f->size());
  std::uint32_t size = static_cast<std::uint32_t>(w.out.size());
  for (int i = 0; i < 4; ++i) w.out[i] = static_cast<std::uint8_t>(size >> (8 * i));
  return w.out;
}

TEST_F(flic, frames_are_decoded_in_turn_at_the_position) {
  reset_kit(GFX_MODE_INTRO);
  std::vector<std::uint8_t> file = animation();
  gfx_flic_context ctx;
  ASSERT_EQ(gfx_flic_open_memory(file.data(), file.size(), &ctx), 0);
  gfx_move_to(10, 20);
  const char* expected[] = {
      "1122\n3333\n",
      "1122\n3456\n",
      "1922\n3456\n",
      "8765\n4321\n",
  };
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(gfx_flic_play(&ctx, 1, GFX_FLIC_AT_POSITION | GFX_FLIC_NO_WAIT), 3 - i);
    EXPECT_EQ(page_picture(10, 13, 20, 21), expected[i]) << "frame " << i + 1;
  }
  EXPECT_EQ(gfx_flic_play(&ctx, 1, GFX_FLIC_AT_POSITION), 0);
  std::uint8_t rgb[6];
  gfx_get_dac(1, 2, rgb);
  EXPECT_EQ(std::vector<int>(rgb, rgb + 6), (std::vector<int>{63, 0, 0, 0, 63, 0}));
}

TEST_F(flic, frames_wait_their_delay_unless_told_not_to) {
  std::vector<std::uint8_t> file = animation();
  gfx_flic_context ctx;
  ASSERT_EQ(gfx_flic_open_memory(file.data(), file.size(), &ctx), 0);
  std::uint64_t start = host_clock_ms();
  gfx_flic_play(&ctx, 2, 0);
  EXPECT_EQ(host_clock_ms() - start, 200u);
  start = host_clock_ms();
  gfx_flic_play(&ctx, 2, GFX_FLIC_NO_WAIT);
  EXPECT_EQ(host_clock_ms() - start, 0u);
}

TEST_F(flic, open_reports_missing_and_foreign_files) {
  enter_scratch_game_dir();
  std::vector<std::uint8_t> text(300, 'x');
  ASSERT_TRUE(write_file_atomically("text.flc", text.data(), text.size()));
  std::vector<std::uint8_t> file = animation();
  ASSERT_TRUE(write_file_atomically("korrin.flc", file.data(), file.size()));
  gfx_flic_context ctx;
  EXPECT_EQ(gfx_flic_open("nothing.flc", &ctx), -1);
  EXPECT_EQ(gfx_flic_open("text.flc", &ctx), -2);
  EXPECT_EQ(gfx_flic_open("KORRIN.FLC", &ctx), 0);
}

// Cut anywhere, the animation either refuses to open or stops early; it
// never draws outside the page or reads past its bytes.
TEST_F(flic, cut_files_open_or_stop_without_harm) {
  std::vector<std::uint8_t> file = animation();
  for (std::size_t n = 0; n < file.size(); ++n) {
    gfx_flic_context ctx;
    std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<long>(n));
    if (gfx_flic_open_memory(cut.data(), cut.size(), &ctx) != 0) continue;
    int left = 4;
    while (left > 0) {
      int now = gfx_flic_play(&ctx, 1, GFX_FLIC_NO_WAIT);
      ASSERT_LT(now, left) << "cut at " << n;
      left = now;
    }
  }
}
}  // namespace
