// A game saved on the plain map (F2) loads on the plain map: the map
// window, which opens on the relief map before the file is read, takes the
// pictures of the style the game was saved in.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "game/save_dialog.h"
#include "model/files/game_data.h"
#include "model/files/saved_games.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "tests/support/game_harness.h"
#include "ui/map/map_pictures.h"

class LoadedMapStyle : public game_test {};

namespace {

std::vector<std::uint8_t> whole_map_file(const char* name) {
  std::ifstream in(name, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  bytes.resize(WHOLE_MAP_PICTURE_BYTES);
  return bytes;
}

TEST_F(LoadedMapStyle, AGameSavedOnThePlainMapLoadsOnThePlainMap) {
  struct style {
    std::uint8_t saved;
    const char* whole_map;
  } const styles[] = {{1, "storig.jsf"}, {2, "strelif.jsf"}};
  for (const style& s : styles) {
    SCOPED_TRACE(s.whole_map);
    ASSERT_TRUE(start_headless_game(SCENARIO_1939, true));
    map_style = s.saved;
    const std::vector<std::uint8_t> bytes = saved_game_bytes("Plain");
    std::ofstream("mvsave00.mvg", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                         static_cast<std::streamsize>(bytes.size()));
    end_headless_game();
    // The game screen of a game started from a file: its map, no scenario.
    ASSERT_TRUE(start_headless_game(SCENARIO_1939, true));
    free_game_data();
    load_hex_map();
    ASSERT_EQ(map_style, 2) << "the map window opens on the relief map";
    load_game("mvsave00.mvg");
    EXPECT_EQ(map_style, s.saved);
    const std::vector<std::uint8_t> shown(whole_map_picture.begin(), whole_map_picture.end());
    EXPECT_TRUE(shown == whole_map_file(s.whole_map)) << "the whole map is not the saved style's";
    end_headless_game();
  }
}

}  // namespace
