// The game screen over the world's map with a scenario's units, driven by
// queued input as a player (or the computer) would drive it.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <utility>
#include <vector>

#include "game/menus.h"
#include "model/files/scenario.h"
#include "model/map/hex_geometry.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "platform/keys.h"
#include "tests/support/game_dir.h"
#include "tests/support/game_screen.h"
#include "tests/support/kit_fixture.h"
#include "ui/map/map_view.h"
#include "ui/map/map_window.h"
#include "ui/map/whole_map.h"
#include "ui/screens/hex_info_window.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/windows.h"

namespace {

// Stands each nation's force pool on its own land, a few counters a hex
// (fleets in its ports), as a set-up would.
void stand_pools_on_the_map() {
  for (int nation = 1; nation <= 41; nation++) {
    std::vector<std::pair<int, int>> land, ports;
    for (int y = 0; y < 40; y++)
      for (int x = 0; x < 51; x++) {
        const hex_rec& h = hex_at(x, y);
        if (hex_owner(h) != nation || !hex_on_map(x, y)) continue;
        const unsigned form = hex_landform(h);
        if (form == LAND_IMPASSABLE || form == LAND_OCEAN) continue;
        land.emplace_back(x, y);
        if (h.terrain_word & HEX_PORT) ports.emplace_back(x, y);
      }
    if (land.empty()) continue;
    int placed = 0;
    for (stack_rec*& pool : nation_table[nation].pool)
      while (pool) {
        stack_rec* unit = pool;
        pool = unit->next;
        const auto& where = unit->kind == KIND_NAVAL && !ports.empty() ? ports : land;
        const auto [x, y] = where[(placed * 5 / 3) % where.size()];
        unit->next = hex_at(x, y).units;
        hex_at(x, y).units = unit;
        placed++;
      }
  }
}

class game_screen : public scenario_screen_test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(generated_game_dir()) / "binmap.bin"))
      GTEST_SKIP() << "no world data in the game directory";
    start_scenario(SCENARIO_1942);
    stand_pools_on_the_map();
    current_mode = MODE_MOVEMENT;
    current_sub_mode = SUB_MOVE_GROUND_AIR;
  }
  // Replays the queued input through the event loop, as the computer's moves are.
  void replay() {
    replaying_input = 1;
    run_event_loop();
    replaying_input = 0;
  }
  // The first hex of the map holding at least `n` units.
  bool find_stack(int n, int* x, int* y) {
    for (int hy = 0; hy < 40; hy++)
      for (int hx = 0; hx < 51; hx++)
        if (unit_list_length(hex_at(hx, hy).units) >= n && hex_owner(hex_at(hx, hy)) != NATION_USA) {
          *x = hx;
          *y = hy;
          return true;
        }
    return false;
  }
};

TEST_F(game_screen, OpensOnTheWholeMapAndShowsTheUnitsInDetail) {
  EXPECT_EQ(whole_map_view, 1);
  keep_screenshot("game_screen_whole_map_bare");
  int x, y;
  ASSERT_TRUE(find_stack(2, &x, &y)) << "the scenario puts stacks on the map";
  // A right click on the stack's cell in the whole map selects it.
  int px, py;
  hex_to_whole_map_pixel(x, y, &px, &py);
  redraw_window(WIN_MAP);  // the second drawing shows the marks
  keep_screenshot("game_screen_whole_map");
  queue_mouse_click(2, 1, px + 14 + 6, py + 28 + 5);
  replay();
  EXPECT_EQ(selected_hex_x, x);
  EXPECT_EQ(selected_hex_y, y);
  EXPECT_GE(hex_panel_count, 1);
  // To the detailed view around it, through the small map.
  leave_whole_map_view();
  show_hex(x, y);
  EXPECT_TRUE(hex_fully_in_view(x, y));
  keep_screenshot("game_screen_detailed");
  control_overlay = 1;
  redraw_window(WIN_MAP);
  keep_screenshot("game_screen_control");
  control_overlay = 0;
}

// The end of a turn redraws every hex whose units moved: on the whole map
// each one shows, by the next frame, what a drawing of the whole map shows,
// and all of them together cost far less than a drawing of the overlays a
// hex.
TEST_F(game_screen, HexesRedrawnOnTheWholeMapShowAsTheWholeMapDoes) {
  redraw_window(WIN_MAP);  // the second drawing shows the marks
  int x, y;
  ASSERT_TRUE(find_stack(2, &x, &y));
  stack_rec* moved = hex_at(x, y).units;
  hex_at(x, y).units = moved->next;
  moved->next = hex_at(x + 1, y).units;
  hex_at(x + 1, y).units = moved;
  // Against a hundred drawings of the whole map, timed alike: each cell
  // read back from the picture is a few reads, while every drawing of the
  // overlays is a whole drawing's worth.
  std::clock_t start = std::clock();
  for (int i = 0; i < 100; i++) redraw_window(WIN_MAP);
  const std::clock_t hundred_drawings = std::clock() - start;
  start = std::clock();
  for (int hx = 0; hx < MAP_COLUMNS; hx++)
    for (int hy = 0; hy < MAP_ROWS; hy++) redraw_hex(hx, hy);
  const std::uint32_t redrawn = page_checksum();
  const std::clock_t every_hex = std::clock() - start;
  redraw_window(WIN_MAP);
  EXPECT_EQ(redrawn, page_checksum());
  EXPECT_LT(every_hex, hundred_drawings) << "clock ticks";
}

TEST_F(game_screen, QueuedClicksOnTheRosetteAndSmallMapMoveTheView) {
  leave_whole_map_view();
  ASSERT_EQ(view_column, 0);
  // The rosette's right button, pressed as the cursor key does: 5 pixels in.
  queue_mouse_click(1, 1, 2 + 43 + 5, 366 + 22 + 5);
  queue_mouse_click(2, 1, 2 + 21 + 5, 366 + 44 + 5);
  replay();
  EXPECT_EQ(view_column, 7);
  EXPECT_EQ(view_row, 3);
  // A click in the small map centres the view there.
  queue_mouse_click(1, 1, 497 + 60, 366 + 40);
  replay();
  EXPECT_EQ(view_column, 20 * 60 / 8 - 39);
  EXPECT_EQ(view_row, static_cast<int>(40 * 19.7) / 47 - 4);
  const std::uint32_t moved = page_checksum();
  redraw_window(WIN_MAP);
  redraw_window(WIN_SMALL_MAP);
  EXPECT_EQ(page_checksum(), moved) << "the screen is what a fresh drawing shows";
  keep_screenshot("game_screen_small_map_click");
}

TEST_F(game_screen, ASmallMapClickLeavesTheWholeMap) {
  ASSERT_EQ(whole_map_view, 1);
  queue_mouse_click(1, 1, 497 + 100, 366 + 60);
  replay();
  EXPECT_EQ(whole_map_view, 0);
  EXPECT_EQ(view_column, 20 * 100 / 8 - 39);
}

TEST_F(game_screen, GroundMovementShowsFramesAndThePointsLeft) {
  int x, y;
  ASSERT_TRUE(find_stack(2, &x, &y));
  // Gather more units from the hexes around into a tall stack.
  for (int n = 0; n < 51 * 40 && unit_list_length(hex_at(x, y).units) < 6; n++) {
    const int nx = (x + n % 7) % 51, ny = (y + n / 7) % 40;
    if (nx == x && ny == y) continue;
    while (hex_at(nx, ny).units && unit_list_length(hex_at(x, y).units) < 6) {
      stack_rec* unit = hex_at(nx, ny).units;
      hex_at(nx, ny).units = unit->next;
      unit->next = hex_at(x, y).units;
      hex_at(x, y).units = unit;
    }
  }
  ASSERT_GE(unit_list_length(hex_at(x, y).units), 5) << "a tall stack";
  leave_whole_map_view();
  show_hex(x, y);
  const std::uint32_t plain = page_checksum();
  for (stack_rec* unit = hex_at(x, y).units; unit; unit = unit->next)
    if (unit->kind == KIND_GROUND && unit->type && unit->type->category == CATEGORY_INFANTRY) {
      bring_unit_to_top(unit, x, y);
      break;
    }
  stack_rec* top = hex_at(x, y).units;
  top->outline = 1;
  if (top->next) top->next->movement_used = 1;
  if (top->next && top->next->next) top->next->next->supply = SUPPLY_OUT;
  hex_at(x, y).marks = HEX_MARK_STEP;
  redraw_hex(x, y);
  EXPECT_NE(page_checksum(), plain);
  const std::uint32_t marked = page_checksum();
  redraw_window(WIN_MAP);
  EXPECT_EQ(page_checksum(), marked) << "one hex redrawn as the whole window would draw it";
  keep_screenshot("game_screen_ground_movement");
}

TEST_F(game_screen, GameKeysByQueuedInput) {
  // F3 leaves the whole map the game opens on; the cursor keys scroll; H
  // shows who holds each hex.
  ASSERT_EQ(whole_map_view, 1);
  queue_key(0, EXT_F3);
  replay();
  EXPECT_EQ(whole_map_view, 0);
  queue_key(0, EXT_RIGHT);
  queue_key(0, EXT_DOWN);
  replay();
  EXPECT_EQ(view_column, 7);
  EXPECT_EQ(view_row, 1);
  const std::uint32_t plain = page_checksum();
  queue_key('h', 0);
  replay();
  EXPECT_EQ(control_overlay, 1);
  EXPECT_NE(page_checksum(), plain);
  keep_screenshot("game_screen_keys_control");
  queue_key('h', 0);
  queue_key(0, EXT_F3);
  replay();
  EXPECT_EQ(control_overlay, 0);
  EXPECT_EQ(whole_map_view, 1);
}

}  // namespace

// The zoomed hex shows the whole place name written under the hex: the
// name's rows are not masked in the panel's grey, and its halo stops short
// of the zoom's edges on both sides.
TEST_F(game_screen, TheZoomedHexShowsWholePlaceNames) {
  constexpr int left = 69, right = 123, name_top = 368 + 48, bottom = 430, halo = 15, mask = 7;
  const std::pair<int, int> places[] = {{25, 12}, {30, 19}, {20, 11}};  // Warsaw, Odessa, Berlin
  for (auto [x, y] : places) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    select_hex(x, y);
    int first = 999, last = -1, masked = 0;
    for (int py = name_top; py <= bottom; py++)
      for (int px = left; px < right; px++) {
        masked += page_pixel(px, py) == mask;
        if (page_pixel(px, py) == halo) first = std::min(first, px), last = std::max(last, px);
      }
    EXPECT_EQ(masked, 0) << "the name's rows are masked";
    ASSERT_LE(first, last) << "no name";
    EXPECT_GT(first, left);
    EXPECT_LT(last, right - 1);
  }
  keep_screenshot("zoom_warsaw_berlin");
}
