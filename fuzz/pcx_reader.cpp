// Feeds arbitrary bytes to the PCX reader and shows what it accepts.
#include <cstdlib>

#include "fuzz/headless_screen.h"
#include "platform/gfx.h"
#include "platform/pcx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  open_headless_screen_once(GFX_MODE_GAME);
  pcx_image img;
  if (pcx_decode(data, size, &img) && img.pixels.size() != static_cast<std::size_t>(img.width) * img.height)
    std::abort();
  gfx_move_to(static_cast<int>(size % 700) - 30, static_cast<int>(size % 500) - 10);
  gfx_show_pcx_memory(data, size, size & 3);
  return 0;
}
