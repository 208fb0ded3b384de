// The full load of a new game's model: the hex map, the counter catalogue
// with its pictures and a scenario with its opening state, then the release.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "model/files/game_data.h"
#include "model/files/scenario.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/work_buffer.h"
#include "tests/support/game_dir.h"

namespace {

void load_model(int scenario_number) {
  load_hex_map();
  load_counter_catalogue();
  scenario = scenario_number;
  set_work_buffer(WORKBUF_SETUP);
  load_scenario();
}

void BM_LoadAndReleaseScenario(benchmark::State& state) {
  std::filesystem::path start = std::filesystem::current_path();
  std::filesystem::current_path(generated_game_dir());
  int number = static_cast<int>(state.range(0));
  if (!std::filesystem::exists(scenario_file_name(number))) {
    state.SkipWithError("the generated game directory has no scenario files");
  } else {
    for (auto _ : state) {
      load_model(number);
      free_game_data();
    }
  }
  std::filesystem::current_path(start);
}
BENCHMARK(BM_LoadAndReleaseScenario)->DenseRange(SCENARIO_1939, SCENARIO_CAMPAIGN)->Unit(benchmark::kMillisecond);

}  // namespace
