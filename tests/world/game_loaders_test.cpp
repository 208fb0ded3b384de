// The world files loaded by the game's own loaders: the map agrees with the
// playable outline, the capital table and the label rules of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/files/game_data.h"
#include "model/map/hex_geometry.h"
#include "model/rules/capitals.h"
#include "model/state/hex_map.h"
#include "tests/support/fatal_trap.h"
#include "tests/support/game_dir.h"

namespace fs = std::filesystem;

namespace {

class LoadedWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    start = fs::current_path();
    dir = enter_scratch_game_dir();
    ASSERT_EQ(run_until_stop([] { load_hex_map(); }), "");
  }
  void TearDown() override {
    free_game_data();
    fs::current_path(start);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
  fs::path start;
  std::string dir;
};

// Every hex the grids make part of the map is on the game's outline, and
// nothing outside the outline is drawn as land or sea (the boxes aside).
TEST_F(LoadedWorld, MapFillsTheGamesOutline) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      bool box = (x <= 5 && y <= 5);
      if (box) continue;
      EXPECT_EQ(hex_on_map(x, y), hex_landform(h) != 0) << x << "," << y;
    }
}

TEST_F(LoadedWorld, CapitalsCarryTheCapitalFlag) {
  for (int nation = 1; nation <= 42; ++nation) {
    int x = -1, y = -1;
    capital_hex(nation, x, y);
    if (x < 0 || nation == 3) continue;  // the USA's capital is its Box
    const hex_rec& h = hex_at(x, y);
    SCOPED_TRACE(testing::Message() << "nation " << nation << " at " << x << "," << y);
    EXPECT_TRUE(h.terrain_word & HEX_CAPITAL);
    // Nation 36 shares the Dutch capital; Vichy's is French until Vichy exists.
    int owner = nation == 36 ? 13 : nation == 40 ? 1 : nation;
    EXPECT_EQ(hex_owner(h), owner);
  }
}

TEST_F(LoadedWorld, LabelsReadAsTheSetUpScriptsNameHexes) {
  struct label {
    int x, y;
    const char* text;
  };
  for (const label& l : {label{4, 26, "AA7"}, label{12, 10, "K23"}, label{33, 38, "MM30"}, label{19, 32, "GG19"},
                         label{4, 1, "B20"}, label{1, 1, "A1"}}) {
    char text[16] = {};
    format_hex_label(hex_at(l.x, l.y), text, sizeof text);
    EXPECT_STREQ(text, l.text) << l.x << "," << l.y;
  }
}

}  // namespace
