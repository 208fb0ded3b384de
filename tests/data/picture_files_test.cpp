// Every picture file the game reads is in the generated game directory
// with the size the game's readers take.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/game_dir.h"

namespace {

struct sized_file {
  const char* name;
  std::uintmax_t size;
};

const sized_file raw_pictures[] = {
    {"brhead.img", 900},   {"smbrhead.img", 56},   {"bfleet.img", 1800},  {"airbase.img", 2700},
    {"stack.img", 450},    {"selectr2.img", 1800}, {"mark.img", 90},      {"nums.map", 49},
    {"boxnums.img", 3330}, {"flags.img", 6720},    {"selector.img", 648}, {"scounts.img", 1568},
    {"swcounts.img", 1800}, {"fullmap.jsf", 2659260}, {"relifmap.jsf", 2659260}, {"storig.jsf", 107328},
    {"strelif.jsf", 107328}, {"smallmap.img", 6555}, {"relief.img", 6555}, {"washdc1.img", 1764},
    {"washdc2.img", 1764}, {"hex.map", 441}, {"1white.img", 4 * 1792}, {"2white.img", 4 * 1792},
    {"3white.img", 4 * 1792}, {"1green.img", 4 * 1792}, {"2green.img", 4 * 1792}, {"3green.img", 4 * 1792},
    {"1wvichy.img", 5 * 1792}, {"2wvichy.img", 4 * 1792}, {"1gvichy.img", 5 * 1792}, {"2gvichy.img", 4 * 1792},
};

TEST(PictureFiles, EveryRawPictureHasItsExactSize) {
  for (const sized_file& file : raw_pictures) {
    std::filesystem::path path = std::filesystem::path(generated_game_dir()) / file.name;
    ASSERT_TRUE(std::filesystem::exists(path)) << file.name;
    EXPECT_EQ(std::filesystem::file_size(path), file.size) << file.name;
  }
}

}  // namespace
