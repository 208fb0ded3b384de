// Feeds arbitrary bytes to the FLI/FLC player and plays every frame.
#include <cstdlib>

#include "fuzz/headless_screen.h"
#include "platform/gfx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  open_headless_screen_once(GFX_MODE_INTRO);
  gfx_flic_context ctx;
  if (gfx_flic_open_memory(data, size, &ctx) != 0) return 0;
  gfx_move_to(600, 400);  // partly off the page
  // Bounded: a damaged frame ends the animation, and each frame is one call.
  for (int left = ctx.frames_left; left > 0;) {
    int now = gfx_flic_play(&ctx, 1, GFX_FLIC_NO_WAIT | GFX_FLIC_AT_POSITION);
    if (now >= left) std::abort();
    left = now;
  }
  return 0;
}
