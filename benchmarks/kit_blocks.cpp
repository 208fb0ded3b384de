// A full-screen gfx_get_block and gfx_put_block beside a memcpy of one
// 640x480 page, in the same run: the counters get_to_memcpy and
// put_to_memcpy are how many times longer the block copies take.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "benchmarks/page_timing.h"
#include "platform/gfx.h"
#include "platform/host.h"

namespace {

void full_screen_blocks(benchmark::State& state) {
  setenv("MORVANE_HOST", "headless", 1);
  host_reset_for_test();
  gfx_set_video_mode(GFX_MODE_GAME);
  std::vector<std::uint8_t> block(static_cast<std::size_t>(gfx_block_bytes(640, 480)));
  constexpr int times = 20;
  double memcpy_s = 0, get_s = 0, put_s = 0;
  for (auto _ : state) {
    memcpy_s += page_memcpy_seconds(times);
    get_s += seconds_of([&] {
      gfx_move_to(0, 479);
      gfx_get_block(block.data(), 640, 480);
      benchmark::ClobberMemory();
    }, times);
    put_s += seconds_of([&] {
      gfx_move_to(0, 479);
      gfx_put_block(block.data(), 640, 480);
      benchmark::ClobberMemory();
    }, times);
  }
  state.counters["get_to_memcpy"] = get_s / memcpy_s;
  state.counters["put_to_memcpy"] = put_s / memcpy_s;
  state.counters["memcpy_us"] = memcpy_s * 1e6 / (times * static_cast<double>(state.iterations()));
  state.counters["get_us"] = get_s * 1e6 / (times * static_cast<double>(state.iterations()));
}
BENCHMARK(full_screen_blocks)->Unit(benchmark::kMillisecond);

}  // namespace
