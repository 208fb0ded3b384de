// Fuzzes the picture files: an even first byte makes the rest a PCX file
// whose header is read, an odd one a file of packed pictures ("flags.img")
// that is read and drawn partly off the screen.
#include <cstdlib>

#include "fuzz/model_fuzz_files.h"
#include "model/files/game_data.h"
#include "model/state/blocks.h"
#include "platform/gfx.h"
#include "platform/pcx.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  model_fuzz::prepare();
  gfx_set_video_mode(GFX_MODE_GAME);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::vector<std::uint8_t> bytes(data + 1, data + size);
  if (data[0] % 2 == 0) {
    model_fuzz::write_file("fuzz.pcx", bytes);
    std::uint8_t header[128];
    if (gfx_read_pcx_header("fuzz.pcx", header) == 0 && !pcx_header_valid(header, sizeof header)) std::abort();
    return 0;
  }
  model_fuzz::write_file("flags.img", bytes);
  std::uint8_t* pictures[6] = {};
  model_fuzz::run([&] {
    read_picture_file("flags.img", pictures, 6, 1120);
    gfx_move_to(data[0] * 3 - 100, 470 + data[0] % 40);
    gfx_put_packed_image_clipped(pictures[0], 28, 40);  // 56 x 40 pixels
  });
  for (std::uint8_t* p : pictures) release_block(p, 1120);
  return 0;
}
