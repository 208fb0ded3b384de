// The game screen played headless through the event loop, as a person plays
// it (keys typed, mouse presses, the mouse resting at an edge) and as the
// computer plays it (queued input): scrolling, the whole map, the control
// overlay and the map-click handler of the step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus.h"
#include "game/step_dispatch.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/idle.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "tests/support/game_harness.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/ui_fixture.h"
#include "ui/map/map_view.h"
#include "ui/map/map_window.h"
#include "ui/screens/hex_info_window.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/windows.h"

namespace {

// Records each map click the step's handler receives as "x,y", in order. SetUp empties it.
std::vector<std::string> clicks;
void note_click(int x, int y) { clicks.push_back(std::to_string(x) + "," + std::to_string(y)); }

class GameScreenPlay : public game_test {
 protected:
  // Swaps the step's hex-click handler for note_click; TearDown puts back the saved row before the
  // base teardown, so later tests get the real handler. The mouse starts away from the edges so
  // nothing scrolls by itself. Stopping the banner keeps its animation from changing the page
  // between checksums.
  void SetUp() override {
    start_headless_game(SCENARIO_1939, true);
    current_mode = MODE_MOVEMENT;
    current_sub_mode = SUB_MOVE_GROUND_AIR;
    row = find_step_click_row(MODE_MOVEMENT, SUB_MOVE_GROUND_AIR);
    saved = *row;
    row->at_hex = note_click;
    clicks.clear();
    host_set_mouse(300, 200, 0);  // away from the edges
    banner_frame = BANNER_STOPPED;  // so that pages compare
    // F3 from the whole map of the game's start to the detailed view.
    player_types(0, EXT_F3);
    EXPECT_TRUE(run_game_until([] { return whole_map_view == 0; }).condition_met);
  }
  void TearDown() override {
    *row = saved;
    game_test::TearDown();
  }
  // Runs the loop for a stretch of the virtual clock.
  void play_for(std::uint64_t ms) {
    // The loop runs on the virtual clock, so the stretch is measured in game time, not wall time.
    std::uint64_t end = host_clock_ms() + ms;
    run_game_until([end] { return host_clock_ms() >= end; });
  }
  step_click_row* row = nullptr;
  step_click_row saved{};
};

// F3 switches between the views. 'h' shows the control overlay and 'H' hides it, after which the
// page must equal the bare whole map again.
TEST_F(GameScreenPlay, TheWholeMapAndTheControlOverlayAnswerTheirKeys) {
  const std::uint32_t detailed = page_checksum();
  player_types(0, EXT_F3);
  EXPECT_TRUE(run_game_until([] { return whole_map_view == 1; }).condition_met);
  play_for(100);
  const std::uint32_t whole = page_checksum();
  EXPECT_NE(whole, detailed);
  keep_screenshot("play_whole_map");
  player_types('h');
  EXPECT_TRUE(run_game_until([] { return control_overlay == 1; }).condition_met);
  play_for(100);
  EXPECT_NE(page_checksum(), whole) << "the overlay shows on the whole map";
  keep_screenshot("play_control_overlay");
  player_types('H');
  EXPECT_TRUE(run_game_until([] { return control_overlay == 0; }).condition_met);
  play_for(100);
  EXPECT_EQ(page_checksum(), whole);
}

// Columns move 7 at a time and rows 1 at a time; End and Page Up move both. Starting at column
// 100, row 10 keeps every step clear of the map's edges.
TEST_F(GameScreenPlay, CursorKeysScrollTheDetailedMap) {
  struct key_case {
    unsigned char extended;
    int column_change, row_change;
  };
  view_column = 100;
  view_row = 10;
  const key_case cases[] = {{EXT_RIGHT, 7, 0}, {EXT_LEFT, -7, 0}, {EXT_DOWN, 0, 1},
                            {EXT_UP, 0, -1},   {EXT_END, -7, 1}, {EXT_PAGE_UP, 7, -1}};
  for (const key_case& c : cases) {
    SCOPED_TRACE(int(c.extended));
    const int column = view_column, row = view_row;
    player_types(0, c.extended);
    EXPECT_TRUE(run_game_until([&] { return view_column != column || view_row != row; }).condition_met);
    EXPECT_EQ(view_column - column, c.column_change);
    EXPECT_EQ(view_row - row, c.row_change);
  }
}

// The view is reset to 100,10 each case, and only the direction of change is compared. At x = 5
// but y = 400, below the map, the left edge does not scroll.
TEST_F(GameScreenPlay, TheMouseAtAnEdgeScrollsTheMap) {
  struct edge_case {
    const char* name;
    int x, y;
    int column_sign, row_sign;
  };
  const edge_case cases[] = {
      {"top", 300, 5, 0, -1},     {"bottom", 300, 478, 0, 1}, {"left", 5, 200, -1, 0},
      {"right", 630, 200, 1, 0},  {"left below the map", 5, 400, 0, 0}, {"middle", 300, 200, 0, 0},
  };
  for (const edge_case& c : cases) {
    SCOPED_TRACE(c.name);
    view_column = 100;
    view_row = 10;
    host_set_mouse(c.x, c.y, 0);
    play_for(200);
    EXPECT_EQ((view_column > 100) - (view_column < 100), c.column_sign);
    EXPECT_EQ((view_row > 10) - (view_row < 10), c.row_sign);
  }
  host_set_mouse(300, 200, 0);
}

// The first run to row 8 is not timed; the second run from row 0 is. The check asks only that
// going down takes over twice as long as going up the same eight rows.
TEST_F(GameScreenPlay, TheBottomEdgeScrollsAQuarterAsFastAsTheTop) {
  view_row = 0;
  host_set_mouse(300, 478, 0);
  run_game_until([] { return view_row >= 8; });
  const std::uint64_t down_start = host_clock_ms();
  view_row = 0;
  run_game_until([] { return view_row >= 8; });
  const std::uint64_t down = host_clock_ms() - down_start;
  view_row = 16;
  host_set_mouse(300, 5, 0);
  const std::uint64_t up_start = host_clock_ms();
  run_game_until([] { return view_row <= 8; });
  const std::uint64_t up = host_clock_ms() - up_start;
  host_set_mouse(300, 200, 0);
  EXPECT_GT(down, 2 * up);
}

// The replayed click first scrolls hex (40,30) fully into view, then reaches the handler exactly
// once. From the whole map, the replay returns to the detailed view first.
TEST_F(GameScreenPlay, AReplayedHexClickBringsTheHexIntoViewFirst) {
  view_column = 0;
  view_row = 0;
  queue_hex_click(40, 30);
  EXPECT_TRUE(replay_queued_input().loop_returned);
  EXPECT_EQ(clicks, std::vector<std::string>{"40,30"});
  EXPECT_TRUE(hex_fully_in_view(40, 30));
  // From the whole map the replay goes back to the detailed view.
  player_types(0, EXT_F3);
  EXPECT_TRUE(run_game_until([] { return whole_map_view == 1; }).condition_met);
  queue_hex_click(5, 6);
  EXPECT_TRUE(replay_queued_input().loop_returned);
  EXPECT_EQ(whole_map_view, 0);
  EXPECT_TRUE(hex_fully_in_view(5, 6));
}

}  // namespace
