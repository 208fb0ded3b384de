// Fuzzes the scenario reader: the first byte picks the scenario, the rest
// is its file; the map is blank clear land and the catalogue a fixed one.
// The floors are wired, so that the opening state is applied as in the game.
#include "fuzz/model_fuzz_files.h"
#include "model/files/game_data.h"
#include "model/files/scenario.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/work_buffer.h"
#include "program/floor_wiring.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wire_the_floors();
  model_fuzz::prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  scenario = SCENARIO_1939 + data[0] % 4;
  model_fuzz::write_file(scenario_file_name(scenario), std::vector<std::uint8_t>(data + 1, data + size));
  model_fuzz::run([] {
    model_fuzz::blank_map_and_catalogue();
    set_work_buffer(WORKBUF_SETUP);
    load_scenario();
  });
  return 0;
}
