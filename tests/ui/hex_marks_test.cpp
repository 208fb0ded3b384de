// The developer's hex marks: with the developer's tools and a marks file
// named, a click on the map marks the hex and appends it to the file;
// without either, a click leaves no file and no mark.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "tests/support/game_harness.h"
#include "ui/map/hex_marks.h"
#include "ui/map/map_blocks.h"
#include "ui/map/map_view.h"
#include "ui/map/map_window.h"
#include "ui/toolkit/windows.h"

class HexMarks : public game_test {};

TEST_F(HexMarks, ClicksAreMarkedAndWrittenOnlyWithTheDevelopersTools) {
  struct row {
    int debug;
    const char* file;
    bool marked;
  } const rows[] = {{1, "marks.txt", true}, {0, "marks.txt", false}, {1, "", false}};
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.debug) + " '" + r.file + "'");
    start_headless_game(1, true);
    std::filesystem::remove("marks.txt");
    debug_mode = r.debug;
    setenv("MORVANE_HEX_MARKS", r.file, 1);
    read_hex_marking_switch();
    whole_map_view = 0;
    draw_map_view(0, 0);
    // The middles of hexes (3, 2) and (4, 3) in the view at its top-left.
    map_window_click(WIN_MAP, 54 * 3 + 27 + VIEW_SCREEN_LEFT, 47 * 2 + 31 + VIEW_SCREEN_TOP, 2);
    map_window_click(WIN_MAP, 54 * 4 + 27 + 27 + VIEW_SCREEN_LEFT, 47 * 3 + 31 + VIEW_SCREEN_TOP, 2);
    EXPECT_EQ(hex_at(3, 2).marks == 1 && hex_at(4, 3).marks == 1, r.marked);
    std::ifstream in("marks.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), r.marked ? "3 2 \n4 3 \n" : "");
    unsetenv("MORVANE_HEX_MARKS");
    debug_mode = 0;
    read_hex_marking_switch();
    end_headless_game();
  }
}
