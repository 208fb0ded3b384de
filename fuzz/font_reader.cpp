// Feeds arbitrary bytes to the font reader and draws with what it accepts.
#include <cstdlib>

#include "fuzz/headless_screen.h"
#include "platform/font.h"
#include "platform/gfx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  open_headless_screen_once(GFX_MODE_GAME);
  int handle = font_load_memory(data, size);
  if (!handle) return 0;
  static const char text[] = "Axis \x7f_Allies\x7f_ \x7f\x0b" "1939 ~\x7f";
  for (int h = -1; h <= 1; ++h) {
    font_justify(h, h);
    gfx_move_to(630, 5);
    font_draw_text(text, sizeof text - 1);
    font_text_width(text, sizeof text - 1);
  }
  font_unload(handle);
  return 0;
}
