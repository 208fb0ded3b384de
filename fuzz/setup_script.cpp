// Fuzzes the reader of set-up scripts: the lines are parsed and the units
// placed on a blank map from every nation's (empty) force pool.
// The floors are wired, so that a damaged script is told as in the game.
#include "fuzz/model_fuzz_files.h"
#include "model/files/game_data.h"
#include "model/files/setup_scripts.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "program/floor_wiring.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wire_the_floors();
  model_fuzz::prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  model_fuzz::write_file("fuzz.set", std::vector<std::uint8_t>(data, data + size));
  model_fuzz::run([] {
    model_fuzz::blank_game();
    run_setup_script("fuzz.set");
  });
  return 0;
}
