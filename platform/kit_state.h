// The graphics kit's state, shared by the files that implement it.
#pragma once

#include <cstdint>

#include "platform/gfx.h"

struct kit_state {
  int mode = 3;  // GFX_MODE_TEXT
  int width = 640, height = 480;
  int colours = 16;
  int page = 0;
  int colour = 0;
  int x = 0, y = 0;
  int clip_min_x = 0, clip_max_x = 639, clip_min_y = 0, clip_max_y = 479;
  int rom_h = -1, rom_v = -1;
  bool screen_seen = true;
};

extern kit_state kit;
extern std::uint8_t kit_pages[GFX_PAGES][GFX_PAGE_WIDTH * GFX_PAGE_HEIGHT];

// Whether a point lies in the clip region drawing is bounded by.
inline bool in_clip(int x, int y) {
  return x >= kit.clip_min_x && x <= kit.clip_max_x && y >= kit.clip_min_y && y <= kit.clip_max_y;
}
// The drawing a window put off and the part of each page it draws on. It is
// made before any pixel there is drawn or read; drawing elsewhere lets it
// wait.
extern void (*kit_waiting_drawing)();
extern gfx_area kit_waiting_areas[GFX_PAGES];
inline void kit_catch_up() {
  if (kit_waiting_drawing) gfx_make_waiting_drawing();
}
inline bool meets_waiting_area(int page, int min_x, int max_x, int min_y, int max_y) {
  const gfx_area& a = kit_waiting_areas[page == 1 ? 1 : 0];
  return max_x >= a.min_x && min_x <= a.max_x && max_y >= a.min_y && min_y <= a.max_y;
}
inline void kit_catch_up_for(int min_x, int max_x, int min_y, int max_y) {
  if (kit_waiting_drawing && meets_waiting_area(kit.page, min_x, max_x, min_y, max_y)) gfx_make_waiting_drawing();
}
// Row y of the active page, for pixels anywhere in it.
inline std::uint8_t* active_row(int y) {
  kit_catch_up();
  return kit_pages[kit.page] + y * GFX_PAGE_WIDTH;
}
// Row y of the active page, for its pixels min_x to max_x alone.
inline std::uint8_t* active_span(int y, int min_x, int max_x) {
  kit_catch_up_for(min_x, max_x, y, y);
  return kit_pages[kit.page] + y * GFX_PAGE_WIDTH;
}
// Whether drawing sets pixels: not while nobody sees the screen.
inline bool kit_draws() { return kit.screen_seen; }
// A pixel of the active page, bounded by the clip region.
void put_pixel_clipped(int x, int y, int colour);
// Colour index as the current mode stores it.
inline std::uint8_t mode_colour(int colour) {
  return static_cast<std::uint8_t>(kit.colours == 16 ? (colour & 15) : (colour & 255));
}
// Resets the kit's drawing state as a mode change does.
void reset_kit_state();
// Sets the palette from 8-bit RGB values (as pictures store them).
void set_dac_from_8bit(int first, int count, const std::uint8_t* rgb);
// Empties both pages, blacks the palette and returns the kit to text mode.
void kit_reset_pages_for_test();
