// The intro's eyes picture and palette have the sizes and value ranges the
// intro reads: a 138 x 100 block of one byte a pixel, and 256 colours of
// three components in 0..63.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gfx.h"
#include "tests/support/game_dir.h"
#include "tests/support/kit_fixture.h"

namespace {

std::vector<std::uint8_t> read_file(const std::string& name) {
  std::ifstream in(std::filesystem::path(generated_game_dir()) / name, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(IntroFiles, EyesPaletteIsSixBitAndFadesFromBlack) {
  std::vector<std::uint8_t> pal = read_file("eyepal.pal");
  ASSERT_EQ(pal.size(), 768u);
  EXPECT_TRUE(std::all_of(pal.begin(), pal.end(), [](std::uint8_t v) { return v <= 63; }));
  // The picture is faded in from black, so it needs bright colours to show.
  EXPECT_GE(*std::max_element(pal.begin(), pal.end()), 55);
}

TEST(IntroFiles, EyesPictureUsesManyColoursOfItsPalette) {
  std::vector<std::uint8_t> eyes = read_file("hiteyes.blk");
  ASSERT_EQ(eyes.size(), 13800u);
  std::set<std::uint8_t> used(eyes.begin(), eyes.end());
  EXPECT_GE(used.size(), 64u) << "a shaded picture, not a few flat colours";
}

// Put as the intro puts it: a block with its lower-left corner at (91, 250)
// in the eyes mode.  The file holds the bottom row first, so the helmet's
// brim (the palette's last 32 colours) shows at the top and skin at the
// bottom, and the whole picture is on the screen.
TEST(IntroFiles, EyesPictureShowsUprightWhereTheIntroPutsIt) {
  std::vector<std::uint8_t> eyes = read_file("hiteyes.blk");
  ASSERT_EQ(eyes.size(), 13800u);
  reset_kit(GFX_MODE_EYES);
  ASSERT_GE(gfx_screen_width(), 91 + 138);
  ASSERT_GE(gfx_screen_height(), 251);
  gfx_move_to(91, 250);
  gfx_put_block(eyes.data(), 138, 100);
  int brim = 0, skin = 0;
  for (int x = 91; x < 91 + 138; ++x) {
    brim += page_pixel(x, 151) >= 224;
    skin += page_pixel(x, 250) < 96;
  }
  EXPECT_EQ(brim, 138);
  EXPECT_EQ(skin, 138);
}

}  // namespace
