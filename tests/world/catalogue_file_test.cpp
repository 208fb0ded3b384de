// "counter.bin": eight class blocks read back entry by entry.
#include <gtest/gtest.h>

#include <set>

#include "platform/byte_io.h"
#include "tests/world/game_files.h"

namespace {

struct entry {
  int kind = 0, factors = 0, movement = 0, category = 0;
};

std::vector<std::vector<entry>> read_catalogue(bool& whole) {
  std::vector<std::uint8_t> bytes = read_game_file("counter.bin");
  byte_reader r(bytes);
  std::vector<std::vector<entry>> classes(9);
  whole = true;
  for (int c = 1; c <= 8; ++c) {
    int number = r.u16();
    int count = r.u16();
    if (number != c || count > 17) whole = false;
    for (int i = 0; i < count && r.ok(); ++i) {
      entry e;
      e.kind = r.u8();
      if (e.kind == 1 || e.kind == 3) {
        r.skip(4);
        e.factors = r.s16();
        e.movement = r.s16();
        e.category = r.s16();
        r.skip(450);
      } else if (e.kind == 2) {
        r.skip(4);
        e.factors = r.u8();
        r.skip(1 + 450);
      } else if (e.kind == 4 || e.kind == 5) {
        r.skip(4 + 450);
      }
      if (number >= 1 && number <= 8) classes[number].push_back(e);
    }
  }
  whole = whole && r.ok() && r.at_end();
  return classes;
}

TEST(CatalogueFile, EightClassesFillTheFileExactly) {
  bool whole = false;
  read_catalogue(whole);
  EXPECT_TRUE(whole);
}

TEST(CatalogueFile, CountersHaveTheSizesTheRulesUse) {
  bool whole = false;
  auto classes = read_catalogue(whole);
  const std::set<int> air_sizes = {1, 2, 3, 5};      // no 4-factor air units
  const std::set<int> fleet_sizes = {1, 2, 4, 6, 8, 9};
  for (int c = 1; c <= 8; ++c)
    for (std::size_t slot = 0; slot < classes[c].size(); ++slot) {
      const entry& e = classes[c][slot];
      SCOPED_TRACE(testing::Message() << "class " << c << " slot " << slot);
      EXPECT_TRUE(e.kind >= 0 && e.kind <= 3);
      if (e.kind == 1) {
        EXPECT_TRUE(e.category >= 1 && e.category <= 4);
        EXPECT_TRUE(e.movement >= 0 && e.movement <= 6);  // drawn as one digit
        EXPECT_GT(e.factors, 0);
      }
      if (e.kind == 3) {
        EXPECT_TRUE(air_sizes.count(e.factors));
      }
      if (e.kind == 2) {
        EXPECT_TRUE(fleet_sizes.count(e.factors));
      }
    }
}

TEST(CatalogueFile, SlotsTheRulesName) {
  bool whole = false;
  auto classes = read_catalogue(whole);
  struct expected {
    int cls, slot, kind, factors, category;
  };
  const expected table[] = {
      {2, 0, 1, 3, 1},   // British 3-4 infantry
      {2, 2, 1, 1, 1},   // British 1-3 infantry
      {2, 4, 1, 4, 2},   // British 4-5 armour
      {2, 10, 2, 9, 0},  // British 9-factor fleets
      {1, 0, 1, 2, 1},   // French (and Vichy) 2-3 infantry
      {5, 4, 1, 5, 2},   // German armour
      {5, 5, 1, 4, 2},
      {6, 12, 2, 6, 0},  // the 6-factor Italian fleet of the 1944 set-up
      {4, 3, 1, 1, 1},   // Soviet garrisons
      {3, 3, 2, 9, 0},   // US fleets go to the Box as 9-factor fleets
      {3, 7, 3, 5, 0},   // US air goes to the Box as 5-factor units
  };
  for (const expected& e : table) {
    SCOPED_TRACE(testing::Message() << "class " << e.cls << " slot " << e.slot);
    ASSERT_LT(static_cast<std::size_t>(e.slot), classes[e.cls].size());
    const entry& got = classes[e.cls][e.slot];
    EXPECT_EQ(got.kind, e.kind);
    EXPECT_EQ(got.factors, e.factors);
    if (e.kind == 1) {
      EXPECT_EQ(got.category, e.category);
    }
  }
}

}  // namespace
