// The automatic route of a fleet on the world's map, as a player's distant
// click asks for it: both searches of a long route through the Atlantic.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "model/files/game_data.h"
#include "model/files/scenario.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/work_buffer.h"
#include "operations/naval/naval_path_search.h"
#include "tests/support/game_dir.h"
#include "ui/toolkit/input_queue.h"

namespace {

void BM_NavalRouteFromPlymouthToGibraltar(benchmark::State& state) {
  std::filesystem::path start = std::filesystem::current_path();
  std::filesystem::current_path(generated_game_dir());
  if (!std::filesystem::exists(scenario_file_name(SCENARIO_1939))) {
    state.SkipWithError("the generated game directory has no scenario files");
    std::filesystem::current_path(start);
    return;
  }
  load_hex_map();
  load_counter_catalogue();
  scenario = SCENARIO_1939;
  set_work_buffer(WORKBUF_SETUP);
  load_scenario();
  int found = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(found = plot_naval_path(NATION_BRITAIN, 10, 10, 4, 26));
    clear_input_queue();
  }
  state.counters["found"] = found;
  set_work_buffer(WORKBUF_NONE);
  free_game_data();
  std::filesystem::current_path(start);
}

}  // namespace

BENCHMARK(BM_NavalRouteFromPlymouthToGibraltar)->Unit(benchmark::kMicrosecond);
