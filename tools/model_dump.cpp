// Prints parts of the game model from the game's data files, for debugging
// and for checking the data by eye:
//   model_dump [-C dir] hex X Y          one hex of binmap.bin
//   model_dump [-C dir] nation N S       nation N after loading scenario S
//   model_dump [-C dir] scenario S       the opening state of scenario S (1..4)
#include "tools/model_dump.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "model/files/game_data.h"
#include "model/map/hex_geometry.h"
#include "program/floor_wiring.h"

namespace {

int usage() {
  std::cerr << "usage: model_dump [-C dir] hex X Y | nation N SCENARIO | scenario SCENARIO\n";
  return 2;
}

void load_scenario_number(int number) {
  load_counter_catalogue();
  scenario = number;
  set_work_buffer(WORKBUF_SETUP);
  load_scenario();
}

}  // namespace

int main(int argc, char** argv) {
  // A scenario is loaded as the game loads it, with its opening state.
  wire_the_floors();
  int arg = 1;
  if (arg + 1 < argc && std::strcmp(argv[arg], "-C") == 0) {
    std::filesystem::current_path(argv[arg + 1]);
    arg += 2;
  }
  if (arg >= argc) return usage();
  std::string what = argv[arg++];
  auto number = [&](int lo, int hi) {
    if (arg >= argc) std::exit(usage());
    int value = std::atoi(argv[arg++]);
    if (value < lo || value > hi) std::exit(usage());
    return value;
  };
  load_hex_map();
  if (what == "hex") {
    int x = number(0, MAP_COLUMNS - 1);
    int y = number(0, MAP_ROWS - 1);
    std::cout << model_dump::hex_text(x, y) << (hex_on_map(x, y) ? "  playable\n" : "  off the playable map\n");
  } else if (what == "nation") {
    int nation = number(0, NATION_COUNT - 1);
    load_scenario_number(number(1, 4));
    std::cout << model_dump::nation_text(nation);
  } else if (what == "scenario") {
    load_scenario_number(number(1, 4));
    std::cout << model_dump::opening_state_text();
  } else {
    return usage();
  }
  free_game_data();
  return 0;
}
