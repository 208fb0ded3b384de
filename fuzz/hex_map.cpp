// Fuzzes the reader of "binmap.bin".
#include "fuzz/model_fuzz_files.h"
#include "model/files/game_data.h"

// prepare runs once, before any input, to set up the scratch directory holding the other files the
// loader reads.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  model_fuzz::prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  model_fuzz::write_file("binmap.bin", std::vector<std::uint8_t>(data, data + size));
  // run absorbs a game stop and frees the game data, ready for the next input.
  model_fuzz::run(load_hex_map);
  return 0;
}
