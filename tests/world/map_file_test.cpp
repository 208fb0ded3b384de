// "binmap.bin" as the game reads it: its size, the hexes whose roles the
// rules fix, and the consistency the movement and supply rules rely on.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/world/game_files.h"

namespace {

// Landform codes of a hex record: 0 is off the map, CLEAR through QUATTERA are land kinds, and
// OCEAN is open sea. That is why land() tests the range CLEAR..QUATTERA.
enum { CLEAR = 1, MOUNTAIN, ISLAND, BEACH, SWAMP, FORTRESS, ISLAND_FORT, QUATTERA, OCEAN };
// Bits of a hex's water field, tested as masks below. One hex can carry several: Kiel carries both
// WEST and EAST.
enum { WEST = 1, EAST = 2, MED = 4, MARK = 8 };

class MapFile : public ::testing::Test {
 protected:
  // The file is read once for the whole suite and shared through the static binmap; hex() decodes
  // the record afresh on each call.
  static void SetUpTestSuite() { binmap = read_game_file("binmap.bin"); }
  static map_hex hex(int x, int y) { return read_map_hex(binmap, x, y); }
  static std::vector<std::uint8_t> binmap;
};
std::vector<std::uint8_t> MapFile::binmap;

bool on_map(const map_hex& h) { return h.landform != 0; }
bool land(const map_hex& h) { return h.landform >= CLEAR && h.landform <= QUATTERA; }

// The map has 51 columns and 40 rows, and each hex record takes 22 bytes.
TEST_F(MapFile, HasFiftyOneColumnsOfFortyHexes) { EXPECT_EQ(binmap.size(), 51u * 40u * 22u); }

TEST_F(MapFile, FixedPlacesHaveTheirRoles) {
  struct role {
    int x, y, owner, landform;
    bool capital, objective, port;
  };
  const role roles[] = {
      {13, 14, 1, CLEAR, true, true, false},        // Paris
      {12, 10, 2, CLEAR, true, true, false},        // London
      {34, 7, 4, CLEAR, true, true, false},         // Moscow
      {20, 11, 5, CLEAR, true, true, false},        // Berlin
      {18, 24, 6, CLEAR, true, true, false},        // Rome
      {12, 17, 1, CLEAR, true, false, false},       // Vichy: its capital flag is inverted at start
      {4, 26, 2, FORTRESS, false, true, true},      // Gibraltar
      {19, 32, 2, ISLAND_FORT, false, true, true},  // Malta
      {29, 3, 4, FORTRESS, false, true, true},      // Leningrad
      {32, 21, 4, FORTRESS, false, false, true},    // Sevastopol
      {33, 38, 30, CLEAR, false, true, true},       // Suez
      {29, 39, 30, QUATTERA, false, false, false},  // the Quattara Depression
      {15, 15, 1, FORTRESS, false, false, false},   // Maginot line
      {16, 15, 1, FORTRESS, false, false, false},
      {16, 16, 1, FORTRESS, false, false, false},
      {18, 9, 5, CLEAR, false, false, true},        // Kiel
      {29, 25, 19, CLEAR, false, true, true},       // Istanbul
      {26, 3, 10, CLEAR, true, false, true},        // Helsinki
      {16, 14, 21, CLEAR, true, false, false},      // Luxembourg
  };
  for (const role& r : roles) {
    map_hex h = hex(r.x, r.y);
    SCOPED_TRACE(testing::Message() << "hex (" << r.x << "," << r.y << ")");
    EXPECT_EQ(h.owner, r.owner);
    EXPECT_EQ(h.landform, r.landform);
    EXPECT_EQ(h.capital, r.capital);
    EXPECT_EQ(h.objective, r.objective);
    EXPECT_EQ(h.port, r.port);
  }
}

// The box is the corner with x and y both at most 5. There exactly these eight cells belong to
// nation 3, and each of them carries the label of a single hex.
TEST_F(MapFile, UsBoxIsTheEightCellsOfTheUsa) {
  std::set<std::pair<int, int>> box;
  for (int x = 0; x <= 5; ++x)
    for (int y = 0; y <= 5; ++y)
      if (hex(x, y).owner == 3) box.insert({x, y});
  std::set<std::pair<int, int>> expected = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 2}};
  EXPECT_EQ(box, expected);
  for (auto [x, y] : box) {
    EXPECT_EQ(hex(x, y).letter, 1);  // "A1": the set-up scripts' name for the Box
    EXPECT_EQ(hex(x, y).number, 1);
  }
  EXPECT_EQ(hex(0, 2).water, WEST);
}

TEST_F(MapFile, LabelsNameRowAndColumn) {
  for (int x = 0; x <= 50; ++x)
    for (int y = 0; y <= 39; ++y) {
      map_hex h = hex(x, y);
      if (!on_map(h) || h.owner == 3) continue;
      // The letter is the row plus one, and the number drops by one every two rows. Row 26, column
      // 4 gives letter 27 and number 4 − 13 + 16 = 7, which the game shows as "AA7".
      EXPECT_EQ(h.letter, y + 1) << x << "," << y;
      EXPECT_EQ(h.number, x - y / 2 + 16) << x << "," << y;
    }
  EXPECT_EQ(hex(4, 26).letter, 27);  // "AA7"
  EXPECT_EQ(hex(4, 26).number, 7);
}

TEST_F(MapFile, EverySideAgreesFromBothHexes) {
  for (int x = 0; x <= 50; ++x)
    for (int y = 0; y <= 39; ++y) {
      map_hex h = hex(x, y);
      for (int d = 1; d <= 6; ++d) {
        int nx, ny;
        // A side that leads off the grid may carry no land, crossing or ocean bit.
        if (!map_neighbour(x, y, d, nx, ny)) {
          EXPECT_FALSE((h.land | h.crossing | h.ocean1 | h.ocean2) >> (d - 1) & 1) << "side off the grid at " << x << "," << y;
          continue;
        }
        map_hex n = hex(nx, ny);
        // This is the opposite direction, wrapping within 1..6: d = 1 gives o = 4, d = 4 gives o =
        // 1, and d = 6 gives o = 3.
        int o = (d + 2) % 6 + 1;
        // Side d lives in bit d − 1 of every side mask.
        auto bit = [](int sides, int dir) { return sides >> (dir - 1) & 1; };
        SCOPED_TRACE(testing::Message() << "(" << x << "," << y << ") side " << d);
        EXPECT_EQ(bit(h.land, d), bit(n.land, o));
        EXPECT_EQ(bit(h.crossing, d), bit(n.crossing, o));
        EXPECT_EQ(bit(h.river, d), bit(n.river, o));
        EXPECT_EQ(bit(h.ocean1 | h.ocean2, d), bit(n.ocean1 | n.ocean2, o));
        // Ground units cross only land sides and crossings: both ends must be land.
        if (bit(h.land | h.crossing, d)) {
          EXPECT_TRUE(land(h) && land(n));
        }
      }
    }
}

TEST_F(MapFile, OceanHexesBelongToNobodyAndHaveNoLandSides) {
  for (int x = 0; x <= 50; ++x)
    for (int y = 0; y <= 39; ++y) {
      map_hex h = hex(x, y);
      if (h.landform != OCEAN) continue;
      EXPECT_EQ(h.land | h.crossing | h.river | h.fronts, 0) << x << "," << y;
      // Ocean cells inside the box corner are exempt from the owner check; every other ocean hex
      // must have neither owner nor controller.
      if (x > 5 || y > 5) {
        EXPECT_EQ(h.owner | h.controller, 0) << x << "," << y;
      }
    }
}

TEST_F(MapFile, LandThatCanBeFoughtOverHasAFront) {
  for (int x = 0; x <= 50; ++x)
    for (int y = 0; y <= 39; ++y) {
      map_hex h = hex(x, y);
      // Nation 3's land in the box is left out; every other land hex needs at least one front bit.
      if (land(h) && h.owner != 3) {
        EXPECT_NE(h.fronts, 0) << x << "," << y;
      }
    }
}

TEST_F(MapFile, FortyTwoObjectives) {
  int count = 0;
  // The objective flag is a bool, so each flagged hex adds exactly one.
  for (int x = 0; x <= 50; ++x)
    for (int y = 0; y <= 39; ++y) count += hex(x, y).objective;
  EXPECT_EQ(count, 42);
}

// Two foreign controllers of one nation's hexes stop the game at start.
TEST_F(MapFile, EachNationIsHeldByItselfOrOneOther) {
  // For each owning nation 1..41, this gathers the other nations that control any of its hexes. A
  // nation holding all of its own hexes gets no entry, which is what the count of 5 checks for
  // Germany.
  std::map<int, std::set<int>> holders;
  for (int x = 0; x <= 50; ++x)
    for (int y = 0; y <= 39; ++y) {
      map_hex h = hex(x, y);
      if (h.owner >= 1 && h.owner <= 41 && h.controller != h.owner) holders[h.owner].insert(h.controller);
    }
  for (const auto& [nation, who] : holders) EXPECT_EQ(who.size(), 1u) << "nation " << nation;
  EXPECT_EQ(holders[29], std::set<int>{6});   // Libya, Italian
  EXPECT_EQ(holders[30], std::set<int>{2});   // Egypt, British
  EXPECT_EQ(holders[33], std::set<int>{1});   // Lebanon-Syria, French
  EXPECT_EQ(holders.count(5), 0u);
}

TEST_F(MapFile, StraitsAndSeaAreas) {
  EXPECT_EQ(hex(18, 9).water & (WEST | EAST), WEST | EAST);            // Kiel: North Sea and Baltic
  EXPECT_EQ(hex(4, 26).water & (WEST | MED), WEST | MED);              // Gibraltar
  EXPECT_EQ(hex(29, 25).water & (EAST | MARK | MED), EAST | MARK | MED);  // Istanbul
  EXPECT_EQ(hex(38, 23).water, EAST | MARK);                           // a Black Sea port
  EXPECT_EQ(hex(29, 3).water, EAST);                                   // Leningrad on the Baltic
  // The Sound and the Bosporus are crossings.
  EXPECT_TRUE(hex(20, 8).crossing & (1 << 1));
  EXPECT_TRUE(hex(29, 25).crossing & (1 << 1));
  EXPECT_TRUE(hex(4, 26).crossing & (1 << 3));
}

TEST_F(MapFile, EastEuropeAreaIsOwnedByItsThreeNations) {
  std::set<int> owners;
  // The special flag marks the East Europe area; the owners of those hexes must be exactly nations
  // 15, 16 and 23.
  for (int x = 0; x <= 50; ++x)
    for (int y = 0; y <= 39; ++y)
      if (hex(x, y).special) owners.insert(hex(x, y).owner);
  EXPECT_EQ(owners, (std::set<int>{15, 16, 23}));
  for (auto [x, y] : std::vector<std::pair<int, int>>{{26, 5}, {26, 7}, {27, 9}, {26, 13}, {26, 15}, {28, 17}, {29, 19}})
    EXPECT_TRUE(hex(x, y).special) << x << "," << y;
}

}  // namespace
