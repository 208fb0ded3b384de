// Supply tracing and path search at the sizes the computer player asks for
// them thousands of times a turn: every unit of a loaded 1942 game (its
// force pools stood on the hexes their nations hold), and paths between
// distant hexes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "model/files/game_data.h"
#include "model/files/scenario.h"
#include "model/map/path_search.h"
#include "model/map/supply_rules.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "tests/support/game_dir.h"
#include "tests/support/pool_deployment.h"
#include "tests/support/synthetic_world.h"

namespace {

struct unit_at {
  const stack_rec* unit;
  int x, y;
};

std::vector<unit_at> units_on_map() {
  std::vector<unit_at> out;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->kind != KIND_BRIDGEHEAD) out.push_back({u, x, y});
  return out;
}

// One supply check of every unit, as the supply step makes it: one sweep,
// the scratch map cleared before each hex's test. Without the sweep every
// search is made in full, as a single question is answered.
int trace_every_unit(const std::vector<unit_at>& units, bool sweep = true) {
  std::optional<supply_sweep> one_sweep;
  if (sweep) one_sweep.emplace();
  int supplied = 0;
  for (const unit_at& u : units) {
    clear_hex_bitset(*path_marks);
    supplied += supply_test(u.x, u.y, u.unit->controller, u.unit->nationality, true);
  }
  return supplied;
}

void report_per_unit(benchmark::State& state, std::size_t units, int supplied) {
  state.counters["units"] = static_cast<double>(units);
  state.counters["supplied"] = supplied;
  state.counters["per_unit"] = benchmark::Counter(static_cast<double>(state.iterations() * units),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TraceSupplyEveryUnitOf1942(benchmark::State& state) {
  std::filesystem::path start = std::filesystem::current_path();
  std::filesystem::current_path(generated_game_dir());
  if (!std::filesystem::exists(scenario_file_name(SCENARIO_1942))) {
    state.SkipWithError("the generated game directory has no scenario files");
    std::filesystem::current_path(start);
    return;
  }
  load_hex_map();
  load_counter_catalogue();
  scenario = SCENARIO_1942;
  set_work_buffer(WORKBUF_SETUP);
  load_scenario();
  deploy_pools_on_own_hexes();
  std::vector<unit_at> units = units_on_map();
  supply_scratch_alloc(true);
  int supplied = 0;
  for (auto _ : state) benchmark::DoNotOptimize(supplied = trace_every_unit(units));
  report_per_unit(state, units.size(), supplied);
  supply_scratch_free();
  set_work_buffer(WORKBUF_NONE);
  free_game_data();
  std::filesystem::current_path(start);
}
BENCHMARK(BM_TraceSupplyEveryUnitOf1942)->Unit(benchmark::kMillisecond);

// Germany holds the whole playable map; a unit in every tenth hex. With
// no_source every source hex is held by a neutral, so every search
// explores the whole map: the worst case of an unsupplied unit. With
// sweep 0 the searches learn nothing from each other.
void BM_TraceSupplyWholeMap(benchmark::State& state) {
  static const int sources[][2] = {{13, 14}, {12, 10}, {20, 11}, {18, 24}, {34, 7},  {15, 12}, {26, 24},
                                   {20, 8},  {26, 3},  {26, 29}, {23, 18}, {15, 10}, {20, 2},  {25, 12},
                                   {28, 22}, {6, 21},  {24, 4},  {33, 26}, {23, 21}, {12, 17}};
  synthetic_world w;
  w.standard_alignments();
  w.fill(0, 0, 50, 39, NATION_GERMANY, NATION_GERMANY);
  if (state.range(0))
    for (const auto& s : sources) w.set_hex(s[0], s[1], 20, 20);
  const bool sweep = state.range(1) != 0;
  for (int i = 0; i < MAP_COLUMNS * MAP_ROWS; i += 10) w.place(i / MAP_ROWS, i % MAP_ROWS, KIND_GROUND, NATION_GERMANY, 3);
  std::vector<unit_at> units = units_on_map();
  supply_scratch_alloc(false);
  int supplied = 0;
  for (auto _ : state) benchmark::DoNotOptimize(supplied = trace_every_unit(units, sweep));
  report_per_unit(state, units.size(), supplied);
  supply_scratch_free();
}
BENCHMARK(BM_TraceSupplyWholeMap)
    ->ArgNames({"no_source", "sweep"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

// A supply path across the map, straight or around a long wall.
void BM_FindPathDistantHexes(benchmark::State& state) {
  synthetic_world w;
  w.standard_alignments();
  w.fill(0, 0, 50, 39, NATION_GERMANY, NATION_GERMANY);
  if (state.range(0)) w.fill(25, 4, 25, 36, NATION_BRITAIN, NATION_BRITAIN);
  supply_scratch_alloc(false);
  bool found = false;
  for (auto _ : state) {
    clear_hex_bitset(*path_marks);
    benchmark::DoNotOptimize(found = friendly_path_exists(NATION_GERMANY, NATION_GERMANY, 6, 20, 45, 21));
  }
  state.counters["found"] = found;
  supply_scratch_free();
}
BENCHMARK(BM_FindPathDistantHexes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
