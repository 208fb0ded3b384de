// The map window's drawing: a whole redraw of the detailed view with a
// counter on every other hex, and a one-step scroll (7 columns right and
// back, one band down and back), on the generated map pictures.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "model/files/game_data.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "tests/support/game_dir.h"
#include "tests/support/game_screen.h"
#include "tests/support/test_map.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/screen_buffers.h"
#include "ui/toolkit/windows.h"

namespace {

void open_map_window() {
  setenv("MORVANE_HOST", "headless", 1);
  host_reset_for_test();
  gfx_set_video_mode(GFX_MODE_GAME);
  enter_scratch_game_dir();
  make_test_map(LAND_CLEAR);
  create_nation_table();
  alloc_work_buffers();
  for (int x = 0; x < 51; x += 2)
    for (int y = 0; y < 40; y++) put_test_unit(x, y, KIND_GROUND, 1 + (x + y) % 6, 3);
  create_game_screen_windows();
  whole_map_view = 0;
}

void redraw_detailed_map_window(benchmark::State& state) {
  open_map_window();
  view_column = 100;
  view_row = 10;
  for (auto _ : state) redraw_window(WIN_MAP);
  free_test_map();
}
BENCHMARK(redraw_detailed_map_window)->Unit(benchmark::kMillisecond);

void scroll_one_step(benchmark::State& state) {
  open_map_window();
  view_column = 100;
  view_row = 10;
  redraw_window(WIN_MAP);
  for (auto _ : state) {
    scroll_map_right(1);
    scroll_map_left(1);
    scroll_map_down(1);
    scroll_map_up(1);
  }
  state.SetItemsProcessed(state.iterations() * 4);
  free_test_map();
}
BENCHMARK(scroll_one_step)->Unit(benchmark::kMillisecond);

}  // namespace
