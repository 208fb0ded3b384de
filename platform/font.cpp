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
  if (!dos_read_file(file_name, &data, FONT_FILE_MOST_BYTES)) return 0;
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

font_choice font_chosen() { return {current, justify_h, justify_v}; }

void font_choose(font_choice choice) {
  current = choice.handle;
  font_justify(choice.h, choice.v);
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

namespace {
// A glyph set on the line: its rows (bottom first), the bytes of them that
// hold columns inside the clipping region with those columns' bits, and
// its ink.
struct placed_glyph {
  const std::uint8_t* rows;
  int bytes_per_row, height;
  int x;  // page column of its left edge
  int first_byte, last_byte;
  std::uint8_t first_mask, last_mask;
  std::uint8_t ink;
};

// The glyphs of the line being drawn, kept to spare an allocation a line.
std::vector<placed_glyph> line_glyphs;

// The ink of glyphs as bits, row r of the line (from the bottom) in
// ink_bits[r]: a byte for each eight page columns, the leftmost the top
// bit, after a spare byte for the bits of a glyph byte that starts left of
// the page (page column c is bit c + 8).
constexpr int INK_ROW_BYTES = GFX_PAGE_WIDTH / 8 + 2;
std::uint8_t ink_bits[256][INK_ROW_BYTES];

// Adds the glyph's rows [r0, r1] to ink_bits.
void add_glyph_bits(const placed_glyph& p, int r0, int r1) {
  r1 = std::min(r1, p.height - 1);
  for (int k = p.first_byte; k <= p.last_byte; ++k) {
    unsigned mask = 0xFF;
    if (k == p.first_byte) mask &= p.first_mask;
    if (k == p.last_byte) mask &= p.last_mask;
    const int at = p.x + 8 * k + 8, byte = at >> 3, shift = 8 - (at & 7);
    const std::uint8_t* bits = p.rows + k;
    for (int r = r0; r <= r1; ++r) {
      const unsigned two = (bits[r * p.bytes_per_row] & mask) << shift;
      ink_bits[r][byte] |= static_cast<std::uint8_t>(two >> 8);
      ink_bits[r][byte + 1] |= static_cast<std::uint8_t>(two);
    }
  }
}

// Inks the page row `line` where bytes [lo, hi] of `bits` are set, eight
// pixels at a time on whole words of the page, and clears them.
void ink_row(std::uint8_t* line, std::uint8_t* bits, int lo, int hi, std::uint8_t ink) {
  const std::uint64_t ink8 = ink * 0x0101010101010101ull;
  for (int i = lo; i <= hi; ++i) {
    if (!bits[i]) continue;
    const std::uint64_t mask = bit_spread[bits[i]] * 0xFF;
    bits[i] = 0;
    std::uint64_t page;
    std::memcpy(&page, line + 8 * (i - 1), 8);
    page = (page & ~mask) | (mask & ink8);
    std::memcpy(line + 8 * (i - 1), &page, 8);
  }
}

// Rows [r0, r1] of the glyphs [first, end), which share one ink, on the
// line standing on page row `bottom`.
void draw_glyph_run(const placed_glyph* first, const placed_glyph* end, int bottom, int r0, int r1) {
  int lo = INK_ROW_BYTES, hi = -1, tallest = 0;
  for (const placed_glyph* p = first; p != end; ++p) {
    add_glyph_bits(*p, r0, r1);
    lo = std::min(lo, (p->x + 8 * p->first_byte + 8) >> 3);
    hi = std::max(hi, ((p->x + 8 * p->last_byte + 8) >> 3) + 1);
    tallest = std::max(tallest, p->height);
  }
  for (int r = r0; r <= std::min(r1, tallest - 1); ++r)
    ink_row(active_span(bottom - r, 8 * lo - 8, 8 * hi - 1), ink_bits[r], lo, hi, first->ink);
}

// Where a glyph lands with its left edge at x, and what of it the clipping
// region shows; false when none of it.
bool place_glyph(const font_rec& f, int g, int x, placed_glyph* p) {
  const int from = std::max(0, kit.clip_min_x - x), to = std::min(f.widths[g] - 1, kit.clip_max_x - x);
  if (from > to || f.heights[g] <= 0) return false;
  p->rows = f.glyphs[g].data();
  p->bytes_per_row = f.bytes_per_row[g];
  p->height = f.heights[g];
  p->x = x;
  p->first_byte = from >> 3;
  p->last_byte = to >> 3;
  p->first_mask = static_cast<std::uint8_t>(0xFF >> (from & 7));
  p->last_mask = static_cast<std::uint8_t>(0xFF << (7 - (to & 7)));
  return true;
}
}  // namespace

// The line is drawn row by row across all its glyphs, each run of glyphs in
// one ink at once; no two glyphs share a column, so the pixels are those of
// drawing glyph by glyph.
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
  line_glyphs.clear();
  walk_text(
      text, length,
      [&](int g) {
        placed_glyph p;
        if (kit_draws() && place_glyph(*f, g, x, &p)) {
          p.ink = mode_colour(kit.colour);
          line_glyphs.push_back(p);
        }
        // Drawn in the glyph's own ink, so before or after its rows alike.
        if (underline && kit_draws())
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
  // The rows of the line inside the clipping region.
  const int r0 = std::max(0, bottom - kit.clip_max_y), r1 = std::min(255, bottom - kit.clip_min_y);
  if (r0 > r1) return;
  const placed_glyph* end = line_glyphs.data() + line_glyphs.size();
  for (const placed_glyph* run = line_glyphs.data(); run != end;) {
    const placed_glyph* run_end = run;
    while (run_end != end && run_end->ink == run->ink) ++run_end;
    draw_glyph_run(run, run_end, bottom, r0, r1);
    run = run_end;
  }
}
