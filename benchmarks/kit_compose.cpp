// A whole game screen composed by the graphics kit each frame: a fill, 300
// counters (packed 30x30 images), 40 lines of text and the whole-map
// picture decoded from its planes. Reports frames a second and, beside a
// memcpy of one 640x480 page in the same run, how many page copies one
// screen costs (compose_to_memcpy).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "benchmarks/page_timing.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/planar.h"
#include "tests/support/test_font.h"

namespace {
void compose_game_screen(benchmark::State& state) {
  setenv("MORVANE_HOST", "headless", 1);
  host_reset_for_test();
  gfx_set_video_mode(GFX_MODE_GAME);
  std::vector<std::uint8_t> font = make_block_font(11, 2, [](int c) { return c == ' ' ? 4 : 7; });
  font_load_memory(font.data(), font.size());
  std::vector<std::uint8_t> counter(15 * 30);
  for (std::size_t i = 0; i < counter.size(); ++i) counter[i] = static_cast<std::uint8_t>(i * 37 + 1);
  constexpr int map_columns = 78, map_rows = 344;
  std::vector<std::uint8_t> map(map_columns * 4 * map_rows);
  for (std::size_t i = 0; i < map.size(); ++i) map[i] = static_cast<std::uint8_t>(i * 131 + (i >> 7));
  static const char line[] = "Germany: 3-3 Armour, 2 Infantry, 1 Air  BRPs 150  Turn Spring 1940";

  auto compose = [&] {
    gfx_set_colour(7);
    gfx_fill_rect(0, 639, 0, 479);
    planar_put_rows(map.data(), map_columns * 4, 8, 360, map_columns, map_rows, 0);
    for (int i = 0; i < 300; ++i) {
      gfx_move_to((i % 20) * 31, 40 + (i / 20) * 29);
      gfx_put_packed_image_clipped(counter.data(), 15, 30);
    }
    gfx_set_colour(0);
    font_justify(-1, 1);
    for (int i = 0; i < 40; ++i) {
      gfx_move_to(10, i * 12);
      font_draw_text(line, sizeof line - 1);
    }
    benchmark::ClobberMemory();
  };
  constexpr int times = 10;
  double compose_s = 0, memcpy_s = 0;
  for (auto _ : state) {
    compose_s += seconds_of(compose, times);
    memcpy_s += page_memcpy_seconds(times);
  }
  const double frames = times * static_cast<double>(state.iterations());
  state.counters["fps"] = frames / compose_s;
  state.counters["compose_to_memcpy"] = compose_s / memcpy_s;
  state.counters["memcpy_us"] = memcpy_s * 1e6 / frames;
}
BENCHMARK(compose_game_screen)->Unit(benchmark::kMillisecond);
}  // namespace
