// The window's picture. It is written straight into the window's own
// surface, and each show sends the display only the rectangle that changed:
// the side's banner, which moves about 24 times a second, costs a 35 x 44
// rectangle instead of the whole window.
#include "platform/window_picture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "platform/gfx.h"
#include "platform/kit_state.h"
#include "platform/mouse_keys.h"
#include "platform/screen_pages.h"

namespace {
constexpr int W = GFX_PAGE_WIDTH, H = GFX_PAGE_HEIGHT;

// A rectangle of the window-logical 640 x 480 picture, ends excluded.
struct area {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};
constexpr area whole_picture{0, 0, W, H};

area joined(area a, area b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// What the window last showed: the page, the palette, the pointer and the
// mode. A show that would show the same again is left out.
struct shown_frame {
  std::vector<std::uint8_t> page = std::vector<std::uint8_t>(W * H);
  std::uint8_t dac[256 * 3] = {};
  int mouse_x = -1, mouse_y = -1, mode = -1, width = 0, height = 0;
  bool mouse_shown = false;
  bool valid = false;  // false: the window must be drawn whatever it shows
};
shown_frame last_shown;

// The picture before scaling: page colours with the pointer drawn over.
std::vector<std::uint32_t> frame(W * H);
std::vector<std::uint32_t> row_pixels;

// The arrow pointer: '#' black outline, '.' white inside.
constexpr const char* pointer_shape[] = {
    "#",           "##",          "#.#",         "#..#",        "#...#",       "#....#",
    "#.....#",     "#......#",    "#.......#",   "#........#",  "#.....#####", "#..#..#",
    "#.# #..#",    "##  #..#",    "#    #..#",   "      #..#",  "       ##"};
constexpr int pointer_width = 11, pointer_height = static_cast<int>(std::size(pointer_shape));

int pointer_x(int mode_x) { return mode_x * W / kit.width; }
int pointer_y(int mode_y) { return mode_y * H / kit.height; }

area pointer_area(int mode_x, int mode_y) {
  const int x = pointer_x(mode_x), y = pointer_y(mode_y);
  return {x, y, std::min(W, x + pointer_width), std::min(H, y + pointer_height)};
}

// The rows and columns of the page that differ from those shown, in page
// pixels (empty when none does).
area changed_page_area(const std::uint8_t* page, const std::uint8_t* shown) {
  int first = -1, last = -1;
  for (int y = 0; y < H; ++y)
    if (std::memcmp(page + y * W, shown + y * W, W) != 0) {
      if (first < 0) first = y;
      last = y;
    }
  if (first < 0) return {};
  int x0 = W, x1 = 0;
  for (int y = first; y <= last; ++y) {
    const std::uint8_t* a = page + y * W;
    const std::uint8_t* b = shown + y * W;
    for (int x = 0; x < x0; ++x)
      if (a[x] != b[x]) x0 = x;
    for (int x = W - 1; x >= x1; --x)
      if (a[x] != b[x]) x1 = x + 1;
  }
  return {x0, first, x1, last + 1};
}

// How the frame differs from the one shown, which it then becomes; `changed`
// receives the part of the window-logical picture to draw again.
shown_change frame_change(area* changed) {
  const std::uint8_t* page = page_pixels(0);
  const std::uint8_t* dac = dac_entries();
  shown_frame& s = last_shown;
  const bool same_mode = s.valid && s.mode == kit.mode && s.width == kit.width && s.height == kit.height &&
                         std::memcmp(s.dac, dac, sizeof s.dac) == 0;
  const area page_change = same_mode ? changed_page_area(page, s.page.data()) : whole_picture;
  const bool same_picture = page_change.empty();
  const bool same_pointer = s.mouse_shown == (mouse.shown != 0) &&
                            (!s.mouse_shown || (s.mouse_x == mouse.x && s.mouse_y == mouse.y));
  if (same_picture && same_pointer) return shown_change::nothing;
  // A mode other than the game's 640 x 480 is scaled to the window-logical
  // picture: any change of it draws the whole picture again.
  const bool page_is_picture = kit.width == W && kit.height == H;
  *changed = !s.valid ? whole_picture : page_is_picture || same_picture ? page_change : whole_picture;
  if (!same_pointer) {
    if (s.mouse_shown) *changed = joined(*changed, pointer_area(s.mouse_x, s.mouse_y));
    if (mouse.shown) *changed = joined(*changed, pointer_area(mouse.x, mouse.y));
  }
  if (!same_picture)
    std::memcpy(s.page.data() + page_change.y0 * W, page + page_change.y0 * W,
                static_cast<std::size_t>(page_change.y1 - page_change.y0) * W);
  std::memcpy(s.dac, dac, sizeof s.dac);
  s.mouse_x = mouse.x;
  s.mouse_y = mouse.y;
  s.mouse_shown = mouse.shown != 0;
  s.mode = kit.mode;
  s.width = kit.width;
  s.height = kit.height;
  s.valid = true;
  return same_picture ? shown_change::pointer : shown_change::picture;
}

void draw_pointer() {
  const int cx = pointer_x(mouse.x), cy = pointer_y(mouse.y);
  for (int r = 0; r < pointer_height; ++r) {
    for (int c = 0; pointer_shape[r][c]; ++c) {
      const char p = pointer_shape[r][c];
      const int x = cx + c, y = cy + r;
      if (p == ' ' || x >= W || y >= H) continue;
      frame[y * W + x] = p == '#' ? 0xFF000000u : 0xFFFFFFFFu;
    }
  }
}

// Fills the area of the frame from the page and draws the pointer.
void compose(area a) {
  const std::uint8_t* dac = dac_entries();
  std::uint32_t colours[256];
  for (int i = 0; i < 256; ++i) {
    auto c = [&](int k) { return static_cast<std::uint32_t>(dac[i * 3 + k] * 255 / 63); };
    colours[i] = 0xFF000000u | (c(0) << 16) | (c(1) << 8) | c(2);
  }
  const std::uint8_t* page = page_pixels(0);
  for (int y = a.y0; y < a.y1; ++y) {
    std::uint32_t* out = frame.data() + y * W;
    if (kit.mode == 3) {
      std::fill(out + a.x0, out + a.x1, 0xFF000000u);
      continue;
    }
    const std::uint8_t* row = page + (y * kit.height / H) * W;
    for (int x = a.x0; x < a.x1; ++x) out[x] = colours[row[x * kit.width / W]];
  }
  if (mouse.shown && kit.mode != 3) draw_pointer();
}

// Where the picture stands in a window of this size: the largest of its
// shape that fits, centred.
SDL_Rect picture_place(int width, int height) {
  int w = width, h = height;
  if (width * H > height * W)
    w = height * W / H;
  else
    h = width * H / W;
  return {(width - w) / 2, (height - h) / 2, std::max(w, 1), std::max(h, 1)};
}

SDL_Rect picture_place(SDL_Window* window) {
  int width = W, height = H;
  SDL_GetWindowSize(window, &width, &height);
  return picture_place(width, height);
}

int ceil_div(int a, int b) { return (a + b - 1) / b; }

// The window pixels whose nearest picture pixel lies in the area.
SDL_Rect window_area(const SDL_Rect& place, area a) {
  const int x0 = place.x + ceil_div(a.x0 * place.w, W), x1 = place.x + ceil_div(a.x1 * place.w, W);
  const int y0 = place.y + ceil_div(a.y0 * place.h, H), y1 = place.y + ceil_div(a.y1 * place.h, H);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Writes the window pixels of `to` from the frame, each from its nearest
// picture pixel, in the surface's own pixel format.
void put_scaled(SDL_Surface* surface, const SDL_Rect& place, const SDL_Rect& to) {
  if (to.w <= 0 || to.h <= 0) return;
  row_pixels.resize(static_cast<std::size_t>(to.w));
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  const int bytes = surface->format->BytesPerPixel;
  for (int wy = to.y; wy < to.y + to.h; ++wy) {
    const std::uint32_t* source = frame.data() + (wy - place.y) * H / place.h * W;
    for (int i = 0; i < to.w; ++i) row_pixels[i] = source[(to.x + i - place.x) * W / place.w];
    SDL_ConvertPixels(to.w, 1, SDL_PIXELFORMAT_ARGB8888, row_pixels.data(), to.w * 4, surface->format->format,
                      pixels + wy * surface->pitch + to.x * bytes, surface->pitch);
  }
}
}  // namespace

void redraw_whole_window() { last_shown.valid = false; }

shown_change show_window_picture(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return shown_change::nothing;
  const bool whole = !last_shown.valid;
  area changed;
  const shown_change change = frame_change(&changed);
  if (change == shown_change::nothing) return change;
  compose(changed);
  const SDL_Rect place = picture_place(surface->w, surface->h);
  const SDL_Rect to = window_area(place, changed);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return change;
  if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  put_scaled(surface, place, to);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (whole)
    SDL_UpdateWindowSurface(window);
  else
    SDL_UpdateWindowSurfaceRects(window, &to, 1);
  return change;
}

SDL_Point window_to_mode(SDL_Window* window, int x, int y) {
  const SDL_Rect place = picture_place(window);
  const int lx = std::clamp((x - place.x) * W / place.w, 0, W - 1);
  const int ly = std::clamp((y - place.y) * H / place.h, 0, H - 1);
  return {std::clamp(lx * kit.width / W, 0, kit.width - 1), std::clamp(ly * kit.height / H, 0, kit.height - 1)};
}

SDL_Point mode_to_window(SDL_Window* window, int x, int y) {
  const SDL_Rect place = picture_place(window);
  return {place.x + ceil_div(x * W / kit.width * place.w, W), place.y + ceil_div(y * H / kit.height * place.h, H)};
}
