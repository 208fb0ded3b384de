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

#include "tests/support/game_dir.h"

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

}  // namespace
