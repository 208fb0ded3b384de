// Fuzzes the saved-game reader over a blank map and a fixed catalogue.
#include <string>
#include <vector>

#include "fuzz/model_fuzz_files.h"
#include "model/files/game_data.h"
#include "model/files/saved_games.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  model_fuzz::prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  model_fuzz::run([&] {
    model_fuzz::blank_map_and_catalogue();
    std::string error;
    read_saved_game(bytes, error);
  });
  return 0;
}
