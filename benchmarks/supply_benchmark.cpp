// Supply tracing and path search at the sizes the computer player asks for
// them thousands of times a turn: every unit of a loaded 1942 game (its
// force pools stood on the hexes their nations hold), the supply step's
// cases on a made map, its worst case beside a flood fill of the map, and
// paths between distant hexes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "benchmarks/page_timing.h"
#include "model/map/hex_geometry.h"

#include "model/files/game_data.h"
#include "model/files/scenario.h"
#include "model/map/path_search.h"
#include "model/map/supply_rules.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "platform/host.h"
#include "tests/support/game_dir.h"
#include "tests/support/pool_deployment.h"
#include "tests/support/synthetic_world.h"

namespace {

// The searches keep a window alive as they go: without the headless host
// the first of them would open one while it is timed.
void searches_without_window() {
  setenv("MORVANE_HOST", "headless", 1);
  host_reset_for_test();
}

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
// unit is answered by its own search, as a single question is.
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

// Times one supply check of every unit of the loaded 1942 game.
void BM_TraceSupplyEveryUnitOf1942(benchmark::State& state) {
  searches_without_window();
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
  supply_scratch_alloc();
  int supplied = 0;
  for (auto _ : state) benchmark::DoNotOptimize(supplied = trace_every_unit(units));
  report_per_unit(state, units.size(), supplied);
  supply_scratch_free();
  set_work_buffer(WORKBUF_NONE);
  free_game_data();
  std::filesystem::current_path(start);
}
BENCHMARK(BM_TraceSupplyEveryUnitOf1942)->Unit(benchmark::kMillisecond);

constexpr int table_sources[][2] = {{13, 14}, {12, 10}, {20, 11}, {18, 24}, {34, 7},  {15, 12}, {26, 24},
                                     {20, 8},  {26, 3},  {26, 29}, {23, 18}, {15, 10}, {20, 2},  {25, 12},
                                     {28, 22}, {6, 21},  {24, 4},  {33, 26}, {23, 21}, {12, 17}};

// Germany holds the whole playable map; a unit in every tenth hex.
void german_map_with_units(synthetic_world& w) {
  searches_without_window();
  w.standard_alignments();
  w.fill(0, 0, 50, 39, NATION_GERMANY, NATION_GERMANY);
  for (int i = 0; i < MAP_COLUMNS * MAP_ROWS; i += 10) w.place(i / MAP_ROWS, i % MAP_ROWS, KIND_GROUND, NATION_GERMANY, 3);
}

// The sweep's cases, not the worst: with no_source every source hex is held
// by a neutral; with sweep 0 every unit is answered by its own search, as
// single questions are.
void BM_TraceSupplyWholeMap(benchmark::State& state) {
  synthetic_world w;
  german_map_with_units(w);
  if (state.range(0))
    for (const auto& s : table_sources) w.set_hex(s[0], s[1], 20, 20);
  const bool sweep = state.range(1) != 0;
  std::vector<unit_at> units = units_on_map();
  supply_scratch_alloc();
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

// Every playable hex reached once from one hex, as a flood fill does: the
// least a check that reads the whole map can cost.
int flood_whole_map(hex_bitset& reached, std::vector<int>& queue) {
  clear_hex_bitset(reached);
  queue.assign(1, 20 * MAP_ROWS + 20);
  mark_hex_bit(reached, 20, 20);
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (int d = 1; d <= 6; ++d) {
      int x = queue[i] / MAP_ROWS, y = queue[i] % MAP_ROWS;
      hex_neighbour(x, y, d);
      if (!path_hex_on_map(x, y) || hex_bit_set(reached, x, y)) continue;
      mark_hex_bit(reached, x, y);
      queue.push_back(x * MAP_ROWS + y);
    }
  }
  return static_cast<int>(queue.size());
}

// Times the supply step's worst case, a whole check of every unit (limit
// 1 ms): every unit is supplied, but only round an enemy wall, so each
// unit's own search would cross most of the map. The one source, (33,26),
// lies east of a British wall down column 30 that leaves only the bottom
// rows open. Beside it, in the same run, a flood fill of the whole map
// (check_to_flood: how many floods one check costs). With lanes 1 a German
// hex of an overseas territory near Tripoli (17,33) makes every unit's
// route one the sea lanes may mark, which only each unit's own search can
// tell: the check is then made search by search, on the sweep's tables of
// each hex's steps and estimate.
void BM_TraceSupplyRoundAWall(benchmark::State& state) {
  synthetic_world w;
  german_map_with_units(w);
  for (const auto& s : table_sources)
    if (s[0] != 33 || s[1] != 26) w.set_hex(s[0], s[1], 20, 20);
  w.fill(30, 0, 30, 35, NATION_BRITAIN, NATION_BRITAIN);
  if (state.range(0)) w.set_hex(17, 33, 30, NATION_GERMANY);
  std::vector<unit_at> units;
  for (const unit_at& u : units_on_map())
    if (u.x < 30 && path_hex_on_map(u.x, u.y)) units.push_back(u);
  supply_scratch_alloc();
  hex_bitset reached;
  std::vector<int> queue;
  int supplied = 0, flooded = 0;
  double check_s = 0, flood_s = 0;
  constexpr int floods = 20;
  for (auto _ : state) {
    check_s += seconds_of([&] { benchmark::DoNotOptimize(supplied = trace_every_unit(units)); }, 1);
    flood_s += seconds_of([&] { benchmark::DoNotOptimize(flooded = flood_whole_map(reached, queue)); }, floods);
  }
  state.SetLabel("check_ms: one supply check of every unit round a wall; limit 1 ms; flood_us: a whole-map flood fill");
  report_per_unit(state, units.size(), supplied);
  state.counters["check_ms"] = check_s * 1e3 / static_cast<double>(state.iterations());
  state.counters["flood_us"] = flood_s * 1e6 / (floods * static_cast<double>(state.iterations()));
  state.counters["check_to_flood"] = check_s * floods / flood_s;
  state.counters["flooded_hexes"] = flooded;
  supply_scratch_free();
}
BENCHMARK(BM_TraceSupplyRoundAWall)->ArgName("lanes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A supply path across the map, straight or around a long wall.
void BM_FindPathDistantHexes(benchmark::State& state) {
  searches_without_window();
  synthetic_world w;
  w.standard_alignments();
  w.fill(0, 0, 50, 39, NATION_GERMANY, NATION_GERMANY);
  if (state.range(0)) w.fill(25, 4, 25, 36, NATION_BRITAIN, NATION_BRITAIN);
  supply_scratch_alloc();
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
