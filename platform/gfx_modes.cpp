// Video modes, pages, the page copy and the palette.
#include <algorithm>
#include <cstring>

#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/kit_state.h"
#include "platform/mouse_keys.h"
#include "platform/screen_pages.h"

// The state every drawing call reads and changes: mode, screen size, colour count, page, colour,
// position and clip rectangle, set by gfx_set_video_mode and reset by reset_kit_state.
kit_state kit;
// Each page is kept at full page size whatever the mode, one byte a pixel, with rows
// GFX_PAGE_WIDTH bytes apart, as gfx_copy_page_rect indexes them.
std::uint8_t kit_pages[GFX_PAGES][GFX_PAGE_WIDTH * GFX_PAGE_HEIGHT];

namespace {
// 256 palette entries of three components each, held as 6-bit values (0 to 63): gfx_set_dac masks
// to 63 and set_dac_from_8bit shifts right by two.
std::uint8_t dac[256 * 3];

struct mode_info {
  int mode, width, height, colours, pages;
};
// The pages field is read only by gfx_mode_available; gfx_set_video_mode copies every other field
// into kit.
constexpr mode_info modes[] = {
    {GFX_MODE_TEXT, 640, 480, 16, 1},
    {GFX_MODE_GAME, 640, 480, 16, 2},
    {GFX_MODE_EYES, 320, 400, 256, 2},
    {GFX_MODE_INTRO, 640, 480, 256, 2},
};

// Null for a mode not in the table: gfx_set_video_mode then changes nothing, and
// gfx_mode_available answers 0.
const mode_info* find_mode(int mode) {
  for (const auto& m : modes)
    if (m.mode == mode) return &m;
  return nullptr;
}

// The standard 16-colour palette a mode set starts with.
constexpr std::uint8_t default_16[16 * 3] = {
    0,  0,  0,  0,  0,  42, 0,  42, 0,  0,  42, 42, 42, 0,  0,  42, 0,  42, 42, 21, 0,  42, 42, 42,
    21, 21, 21, 21, 21, 63, 21, 63, 21, 21, 63, 63, 63, 21, 21, 63, 21, 63, 63, 63, 21, 63, 63, 63};
}  // namespace

// Any page number other than 1 gives page 0; kit_catch_up runs first, before the pixels are handed
// out.
std::uint8_t* page_pixels(int page) {
  kit_catch_up();
  return kit_pages[page == 1 ? 1 : 0];
}
const std::uint8_t* dac_entries() { return dac; }

void put_pixel_clipped(int x, int y, int colour) {
  if (kit_draws() && in_clip(x, y)) active_span(y, x, x)[x] = mode_colour(colour);
}

// The clip is set from kit.width and kit.height, so those must already hold the new mode's size,
// as gfx_set_video_mode ensures.
void reset_kit_state() {
  kit.page = 0;
  kit.colour = 0;
  kit.x = kit.y = 0;
  kit.clip_min_x = 0;
  kit.clip_min_y = 0;
  kit.clip_max_x = kit.width - 1;
  kit.clip_max_y = kit.height - 1;
  kit.rom_h = kit.rom_v = -1;
}

void gfx_protected_mode_init() { host_start(); }

int gfx_get_video_mode() { return kit.mode; }

void gfx_set_screen_seen(bool seen) {
  kit_catch_up();
  kit.screen_seen = seen;
}

bool gfx_screen_seen() { return kit.screen_seen; }

// The order matters: the mode's size is stored before reset_kit_state builds the clip from it, and
// the whole palette is cleared before the first 16 entries get the default colours, so entries 16
// to 255 start black.
void gfx_set_video_mode(int mode) {
  host_start();
  kit_catch_up();
  const mode_info* m = find_mode(mode);
  if (!m) return;
  kit.mode = m->mode;
  kit.width = m->width;
  kit.height = m->height;
  kit.colours = m->colours;
  std::memset(kit_pages, 0, sizeof kit_pages);
  std::memset(dac, 0, sizeof dac);
  std::memcpy(dac, default_16, sizeof default_16);
  reset_kit_state();
  reset_mouse();
  host_present();
}

int gfx_screen_width() { return kit.width; }
int gfx_screen_height() { return kit.height; }

// Chipset 0 gives 1; any other value comes back unchanged.
int gfx_svga_init(int chipset) { return chipset == 0 ? 1 : chipset; }

// For example, GFX_MODE_GAME with pages_wanted 3 gives 0, since that mode has 2 pages.
int gfx_mode_available(int mode, int pages_wanted) {
  const mode_info* m = find_mode(mode);
  return m && pages_wanted >= 1 && pages_wanted <= m->pages ? 1 : 0;
}

void gfx_set_page(int page) {
  if (page >= 0 && page < GFX_PAGES) kit.page = page;
}

int gfx_get_page() { return kit.page; }

void gfx_copy_page_rect(int min_x, int max_x, int min_y, int max_y, int new_x, int new_y,
                        int source_page, int destination_page) {
  if (!kit_draws() || source_page < 0 || source_page >= GFX_PAGES || destination_page < 0 ||
      destination_page >= GFX_PAGES)
    return;
  // Destination top-left, then trim the rectangle so that both the source
  // and the destination lie on the screen.
  int dx = new_x, dy = new_y - (max_y - min_y);
  // new_y names the destination's bottom row, so dy is its top. For example, rows 10..19 with
  // new_y 50 go to rows 41..50. Each trim moves both rectangles by the same amount, e.g. min_x -3
  // with new_x 10 gives dx 13 and min_x 0.
  if (min_x < 0) { dx -= min_x; min_x = 0; }
  if (min_y < 0) { dy -= min_y; min_y = 0; }
  if (dx < 0) { min_x -= dx; dx = 0; }
  if (dy < 0) { min_y -= dy; dy = 0; }
  // The right edge is kept on screen for both the source and the destination column range.
  max_x = std::min({max_x, kit.width - 1, min_x + (kit.width - 1 - dx)});
  max_y = std::min({max_y, kit.height - 1, min_y + (kit.height - 1 - dy)});
  int w = max_x - min_x + 1, h = max_y - min_y + 1;
  if (w <= 0 || h <= 0) return;
  // Any waiting drawing that meets either rectangle is done first, so the copy sees and keeps it.
  if (kit_waiting_drawing && (meets_waiting_area(source_page, min_x, max_x, min_y, max_y) ||
                              meets_waiting_area(destination_page, dx, dx + w - 1, dy, dy + h - 1)))
    gfx_make_waiting_drawing();
  std::uint8_t* src = kit_pages[source_page];
  std::uint8_t* dst = kit_pages[destination_page];
  // Rows in the order that never reads a row already overwritten; memmove
  // takes care of overlap within a row.
  bool upwards = source_page == destination_page && dy > min_y;
  // When the rectangle moves down on the same page, rows go from the bottom up, so no source row
  // is overwritten before it is read.
  for (int i = 0; i < h; ++i) {
    int r = upwards ? h - 1 - i : i;
    std::memmove(dst + (dy + r) * GFX_PAGE_WIDTH + dx, src + (min_y + r) * GFX_PAGE_WIDTH + min_x,
                 static_cast<std::size_t>(w));
  }
}

// An entry out of 0..255 is skipped but still uses its three bytes of rgb, so the entries after it
// stay aligned.
void gfx_set_dac(int first, int count, const std::uint8_t* rgb) {
  for (int i = 0; i < count; ++i) {
    int e = first + i;
    if (e < 0 || e > 255) continue;
    for (int c = 0; c < 3; ++c) dac[e * 3 + c] = rgb[i * 3 + c] & 63;
  }
}

// Entries out of range read as three zeros.
void gfx_get_dac(int first, int count, std::uint8_t* rgb) {
  for (int i = 0; i < count; ++i) {
    int e = first + i;
    for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = (e >= 0 && e <= 255) ? dac[e * 3 + c] : 0;
  }
}

// 8-bit components lose their two low bits: 255 becomes 63, and 130 becomes 32.
void set_dac_from_8bit(int first, int count, const std::uint8_t* rgb) {
  for (int i = 0; i < count; ++i) {
    int e = first + i;
    if (e < 0 || e > 255) continue;
    for (int c = 0; c < 3; ++c) dac[e * 3 + c] = rgb[i * 3 + c] >> 2;
  }
}

// Also drops any waiting drawing, and returns kit to its default-constructed values.
void kit_reset_pages_for_test() {
  kit_waiting_drawing = nullptr;
  std::memset(kit_pages, 0, sizeof kit_pages);
  std::memset(dac, 0, sizeof dac);
  kit = kit_state{};
}
