// Fuzzes the reader of "info.bin", the set-up screen's choices.
#include "fuzz/model_fuzz_files.h"
#include "game/game_start.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  model_fuzz::prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  model_fuzz::write_file("info.bin", std::vector<std::uint8_t>(data, data + size));
  model_fuzz::run(read_info_file);
  return 0;
}
