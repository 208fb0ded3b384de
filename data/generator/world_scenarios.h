// The four scenarios: opening turn, set-up order, BRPs, growth, wars and
// each nation's forces, read from data/scenarios and written in the
// scenario file layout.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "generator/generator.h"
#include "generator/world_catalogue.h"

// The world generator's own names, kept apart from the picture step's.
namespace world_data {

using slot_counts = std::vector<std::pair<int, int>>;  // (slot, count)

struct scenario_build {
  int turn = 0;  // 0 for the first build, delivered at the end of set-up
  int air = 0;
  int naval = 0;
  slot_counts units;
};

struct scenario_nation {
  int nation = 0;
  int catalogue_class = 0;
  int setup_air = 0;
  int setup_naval = 0;
  slot_counts pool;
  scenario_build first;
  std::vector<scenario_build> later;
};

struct scenario_source {
  std::string source;  // e.g. "scenarios/1939.txt"
  std::string file;    // e.g. "39scen.bin"
  std::string key;     // 1939, 1942, 1944 or campaign
  int turn = 0;
  int last_turn = 0;
  std::vector<std::pair<int, int>> setup;  // (nation, order)
  std::vector<int> brps;                   // index 1..B
  std::vector<int> growth;                 // index 1..G
  std::vector<std::pair<int, std::vector<int>>> wars;
  std::vector<scenario_nation> nations;
  const scenario_nation* find(int nation) const;
};

// The class a nation's units must come from (the rules make units of a
// nation from this class when they rebuild them).
int required_counter_class(int nation);

void load_scenarios(const generator_context& ctx, const catalogue_source& catalogue, std::vector<scenario_source>& out);
std::vector<std::uint8_t> encode_scenario(const scenario_source& s);

}  // namespace world_data
