// Fuzzes the hexside line files and the opening-control bitmaps: an even
// first byte makes the rest "nsppline.bin", an odd one a ".con" file of
// the nation it names.
#include "fuzz/model_fuzz_files.h"
#include "model/files/scenario.h"
#include "model/state/codes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  model_fuzz::prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  bool lines = data[0] % 2 == 0;
  int nation = 1 + (data[0] / 2) % (NATION_COUNT - 1);
  model_fuzz::write_file(lines ? "nsppline.bin" : "germ42.con", std::vector<std::uint8_t>(data + 1, data + size));
  model_fuzz::run([&] {
    model_fuzz::blank_game();
    if (lines)
      load_hexside_lines("nsppline.bin");
    else
      load_control_bitmap(nation, "germ42.con");
  });
  return 0;
}
