// Line files, control bitmaps and the name files.
#include <gtest/gtest.h>

#include "platform/byte_io.h"
#include "tests/world/game_files.h"

namespace {

// Each line file is a 16-bit count followed by that many three-byte records (x, y, side mask), so
// its size must be exactly 2 + 3 × count: 10 entries make 32 bytes.
TEST(LineFiles, CountThenTriplesOfHexAndSides) {
  for (const char* name : {"nsppline.bin", "1942line.bin", "1944line.bin"}) {
    SCOPED_TRACE(name);
    std::vector<std::uint8_t> bytes = read_game_file(name);
    byte_reader r(bytes);
    int count = r.u16();
    EXPECT_GT(count, 0);
    EXPECT_LE(count, 67);  // the game keeps no more
    EXPECT_EQ(bytes.size(), 2u + 3u * count);
    for (int i = 0; i < count; ++i) {
      int x = r.u8(), y = r.u8(), sides = r.u8();
      EXPECT_LE(x, 50);
      EXPECT_LE(y, 39);
      // The side mask has one bit per hex side, six in all, so it lies in 1..63; zero would name
      // no side at all.
      EXPECT_TRUE(sides > 0 && sides < 64);
    }
  }
}

// A control bitmap keeps 7 bytes per row (56 bits, room for the 51 columns), highest bit first:
// (13,14) reads byte 14 × 7 + 13 / 8 = 99 under mask 0x80 >> 5 = 0x04.
bool marked(const std::vector<std::uint8_t>& bitmap, int x, int y) {
  return bitmap[y * 7 + x / 8] & (0x80 >> (x % 8));
}

// Forty rows of seven bytes give the 280 bytes every control file must have.
TEST(ControlBitmaps, FortyRowsOfSevenBytes) {
  for (const char* name : {"germ42.con", "brit42.con", "italy42.con", "ussr42.con", "vichy42.con", "germ44.con",
                           "brit44.con", "ussr44.con", "vichy.con"})
    EXPECT_EQ(read_game_file(name).size(), 280u) << name;
}

TEST(ControlBitmaps, VichyHoldsItsCoreBlock) {
  std::vector<std::uint8_t> vichy = read_game_file("vichy.con");
  ASSERT_EQ(vichy.size(), 280u);
  for (int y = 18; y <= 21; ++y) EXPECT_TRUE(marked(vichy, 13, y) && marked(vichy, 14, y)) << y;
  for (int y = 17; y <= 20; ++y) EXPECT_TRUE(marked(vichy, 11, y) && marked(vichy, 12, y)) << y;
  EXPECT_TRUE(marked(vichy, 10, 19));
  EXPECT_FALSE(marked(vichy, 13, 14));  // not Paris
  std::vector<std::uint8_t> germ42 = read_game_file("germ42.con");
  EXPECT_TRUE(marked(germ42, 13, 14));  // Paris is German in 1942
  EXPECT_FALSE(marked(germ42, 34, 7));  // Moscow is not
}

// One line per nation, 42 in all; longest is the most characters a line of that file may hold.
TEST(NameFiles, FortyTwoLinesThatFitTheirReads) {
  struct file {
    const char* name;
    std::size_t longest;
  };
  for (const file& f : {file{"names.txt", 13}, file{"names2.txt", 15}, file{"ainames.txt", 23}}) {
    std::vector<std::string> lines = read_game_lines(f.name);
    ASSERT_EQ(lines.size(), 42u) << f.name;
    for (const std::string& line : lines) {
      EXPECT_FALSE(line.empty()) << f.name;
      EXPECT_LE(line.size(), f.longest) << f.name << ": " << line;
    }
  }
  std::vector<std::string> names = read_game_lines("names.txt");
  ASSERT_EQ(names.size(), 42u);
  const std::pair<int, const char*> fixed[] = {{1, "France"}, {2, "Britain"}, {3, "USA"}, {4, "USSR"}, {5, "Germany"},
                                               {6, "Italy"},  {15, "Poland"}, {40, "Vichy France"},
                                               {41, "Free French"}, {42, "Nobody"}};
  // Nations are numbered from 1, so nation n sits on line n − 1.
  for (auto [n, name] : fixed) EXPECT_EQ(names[n - 1], name);
}

}  // namespace
