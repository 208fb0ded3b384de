// Bitmap fonts: the loader of the ".fgf" format and text drawing.
#include "platform/font.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/bit_spread.h"
#include "platform/dos.h"
#include "platform/kit_state.h"

namespace {
std::unique_ptr<font_rec> slots[FONT_SLOTS];
int current = 0;  // handle, 0 none
int justify_h = -1, justify_v = -1;

constexpr std::uint8_t escape_byte = 127;

font_rec* current_font() { return current ? slots[current - 1].get() : nullptr; }

// Rows of blank pixels at the bottom of a glyph (rows are stored bottom first).
int blank_bottom_rows(const font_rec& f, int index) {
  int rows = 0;
  for (int r = 0; r < f.heights[index]; ++r) {
    const std::uint8_t* row = f.glyphs[index].data() + r * f.bytes_per_row[index];
    if (std::any_of(row, row + f.bytes_per_row[index], [](std::uint8_t b) { return b != 0; }))
      break;
    ++rows;
  }
  return rows;
}

int install(std::unique_ptr<font_rec> font) {
  for (int i = 0; i < FONT_SLOTS; ++i) {
    if (slots[i]) continue;
    slots[i] = std::move(font);
    current = i + 1;
    return current;
  }
  return 0;
}

// Walks a string as the drawing sees it: calls glyph(index) for each drawn
// character and escape(byte) for each byte after an escape.
template <typename Glyph, typename Escape>
void walk_text(const char* text, int length, Glyph glyph, Escape escape) {
  for (int i = 0; i < length && text[i]; ++i) {
    auto c = static_cast<std::uint8_t>(text[i]);
    if (c == escape_byte) {
      if (i + 1 < length && text[i + 1]) escape(static_cast<std::uint8_t>(text[++i]));
      continue;
    }
    if (c >= 32 && c <= 126) glyph(c - 32);
  }
}
}  // namespace

bool font_parse(const std::uint8_t* data, std::size_t size, font_rec* out) {
  if (!data || size < 2) return false;
  std::size_t cell = static_cast<std::size_t>(data[0]) * data[1];
  if (size < 2 + 96 * (cell + 2)) return false;
  font_rec f;
  for (int i = 0; i < 96; ++i) {
    f.widths[i] = data[2 + i];
    f.heights[i] = data[98 + i];
    f.bytes_per_row[i] = (f.widths[i] + 7) / 8;
    std::size_t used = static_cast<std::size_t>(f.bytes_per_row[i]) * f.heights[i];
    if (used > cell) return false;
    // Rows reversed: bottom row first, as bitmaps are drawn.
    const std::uint8_t* src = data + 194 + cell * i;
    f.glyphs[i].resize(used);
    for (int r = 0; r < f.heights[i]; ++r)
      std::copy_n(src + r * f.bytes_per_row[i], f.bytes_per_row[i],
                  f.glyphs[i].begin() + (f.heights[i] - 1 - r) * f.bytes_per_row[i]);
    if (i < 95) f.max_height = std::max(f.max_height, f.heights[i]);
  }
  f.descent = blank_bottom_rows(f, 'A' - 32);
  *out = std::move(f);
  return true;
}

int font_load_memory(const std::uint8_t* data, std::size_t size) {
  auto font = std::make_unique<font_rec>();
  if (!font_parse(data, size, font.get())) return 0;
  return install(std::move(font));
}

int font_load(const char* file_name) {
  std::vector<std::uint8_t> data;
  if (!dos_read_file(file_name, &data)) return 0;
  return font_load_memory(data.data(), data.size());
}

void font_select(int handle) {
  if (handle >= 1 && handle <= FONT_SLOTS && slots[handle - 1]) current = handle;
}

void font_unload(int handle) {
  if (handle == -1) {
    for (auto& s : slots) s.reset();
    current = 0;
    return;
  }
  if (handle < 1 || handle > FONT_SLOTS) return;
  slots[handle - 1].reset();
  if (current == handle) current = 0;
}

void font_justify(int h, int v) {
  justify_h = h;
  justify_v = v;
}

int font_current() { return current; }
int font_height() { return current_font() ? current_font()->max_height : 0; }
int font_descent() { return current_font() ? current_font()->descent : 0; }

int font_text_width(const char* text, int length) {
  const font_rec* f = current_font();
  if (!f || !text) return 0;
  int width = 0;
  walk_text(text, length, [&](int g) { width += f->widths[g]; }, [](std::uint8_t) {});
  return width;
}

void font_draw_text(const char* text, int length) {
  const font_rec* f = current_font();
  if (!f || !text) return;
  int width = font_text_width(text, length);
  int x = justify_h == 0 ? kit.x - width / 2 : justify_h > 0 ? kit.x - width : kit.x;
  // The line all glyphs stand on.
  int bottom = justify_v < 0    ? kit.y + f->descent
               : justify_v == 0 ? kit.y + f->max_height / 2
                                : kit.y + f->max_height - 1;
  int underline_y = bottom - f->descent + 1;
  bool underline = false;
  walk_text(
      text, length,
      [&](int g) {
        // The glyph's columns inside the clipping region, found once.
        const int from = std::max(0, kit.clip_min_x - x), to = std::min(f->widths[g] - 1, kit.clip_max_x - x);
        const std::uint8_t ink = mode_colour(kit.colour);
        for (int r = 0; r < f->heights[g] && from <= to; ++r) {
          const int y = bottom - r;
          if (y < kit.clip_min_y || y > kit.clip_max_y) continue;
          const std::uint8_t* row = f->glyphs[g].data() + r * f->bytes_per_row[g];
          std::uint8_t* out = active_row(y) + x;
          int c = from;
          for (; c <= to && c % 8 != 0; ++c)
            if (row[c >> 3] & (0x80 >> (c & 7))) out[c] = ink;
          // Then a glyph byte, eight columns, at a time, masked to the clip.
          for (; c <= to && x + c + 8 <= kit.width; c += 8) {
            std::uint64_t mask = bit_spread[row[c >> 3]] * 0xFF, page;
            if (to - c < 7) mask &= (std::uint64_t{1} << (8 * (to - c + 1))) - 1;
            std::memcpy(&page, out + c, 8);
            page = (page & ~mask) | (mask & (ink * 0x0101010101010101ull));
            std::memcpy(out + c, &page, 8);
          }
          for (; c <= to; ++c)
            if (row[c >> 3] & (0x80 >> (c & 7))) out[c] = ink;
        }
        if (underline)
          for (int c = 0; c < f->widths[g]; ++c) put_pixel_clipped(x + c, underline_y, kit.colour);
        x += f->widths[g];
      },
      [&](std::uint8_t b) {
        if (b == '_')
          underline = !underline;
        else
          kit.colour = b;
      });
  kit.x = x;
}
