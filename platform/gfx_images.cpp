// Packed images, bitmaps and blocks, drawn with the position as their
// lower-left corner from buffers that hold the bottom row first.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/gfx.h"
#include "platform/kit_state.h"

namespace {
// The nibble of pixel `col` in a packed row: high nibble on the left.
int packed_pixel(const std::uint8_t* row, int col) {
  std::uint8_t b = row[col >> 1];
  return (col & 1) ? (b & 15) : (b >> 4);
}

#ifdef __SSE2__
// Sixteen pixels of a packed row (eight bytes) over the page's sixteen as
// they will stand, colour 0 leaving the page's pixel.
__m128i over_page16(const std::uint8_t* packed, const std::uint8_t* pixels) {
  const __m128i low = _mm_set1_epi16(0x000F);
  __m128i lanes =
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(packed)), _mm_setzero_si128());
  // Each byte's left pixel, then its right, as in unpack32.
  __m128i v =
      _mm_or_si128(_mm_and_si128(_mm_srli_epi16(lanes, 4), low), _mm_slli_epi16(_mm_and_si128(lanes, low), 8));
  __m128i page = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
  __m128i transparent = _mm_cmpeq_epi8(v, _mm_setzero_si128());
  return _mm_or_si128(_mm_and_si128(transparent, page), v);
}

void store16(std::uint8_t* pixels, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), v); }
#endif

// One row of a packed image whose left edge is at column x0 of the page row
// `line`: its pixels [from, to].
void put_packed_row(const std::uint8_t* row, std::uint8_t* line, int x0, int from, int to) {
  int c = from;
  if (c <= to && (c & 1)) {
    if (int v = packed_pixel(row, c)) line[x0 + c] = static_cast<std::uint8_t>(v);
    ++c;
  }
#ifdef __SSE2__
  if (to - c >= 15) {
    // The last sixteen pixels, which may overlap the groups before them,
    // are made from the page as it stands before any of them is stored: a
    // pixel made twice comes out the same both times, and no load waits on
    // a store just made over it.
    const int last = (to - 15) & ~1;
    const __m128i tail = over_page16(row + (last >> 1), line + (x0 + last));
    for (; c + 15 <= to; c += 16) store16(line + (x0 + c), over_page16(row + (c >> 1), line + (x0 + c)));
    store16(line + (x0 + last), tail);
    c = std::max(c, last + 16);
  }
#endif
  for (; c <= to; ++c) {
    int v = packed_pixel(row, c);
    if (v) line[x0 + c] = static_cast<std::uint8_t>(v);
  }
}

// Draws a packed image inside the given bounds; returns whether any pixel
// position fell inside them.
bool put_packed(const std::uint8_t* buffer, int width_bytes, int rows, int min_x, int max_x,
                int min_y, int max_y) {
  if (!buffer || width_bytes <= 0 || rows <= 0) return false;
  const int from = std::max(0, min_x - kit.x), to = std::min(width_bytes * 2 - 1, max_x - kit.x);
  const int first = std::max(0, kit.y - max_y), last = std::min(rows - 1, kit.y - min_y);
  if (from > to || first > last) return false;
  if (!kit_draws()) return true;
  for (int r = first; r <= last; ++r)
    put_packed_row(buffer + static_cast<long>(r) * width_bytes, active_span(kit.y - r, kit.x + from, kit.x + to), kit.x, from,
                   to);
  return true;
}
}  // namespace

void gfx_put_packed_image(const std::uint8_t* buffer, int width_bytes, int rows) {
  put_packed(buffer, width_bytes, rows, 0, kit.width - 1, 0, kit.height - 1);
}

int gfx_put_packed_image_clipped(const std::uint8_t* buffer, int width_bytes, int rows) {
  return put_packed(buffer, width_bytes, rows, kit.clip_min_x, kit.clip_max_x, kit.clip_min_y,
                    kit.clip_max_y)
             ? 0
             : -1;
}

void gfx_draw_bitmap(const std::uint8_t* buffer, int width_bytes, int rows) {
  if (!kit_draws() || !buffer || width_bytes <= 0 || rows <= 0) return;
  std::uint8_t c = mode_colour(kit.colour);
  int width = width_bytes * 8;
  for (int r = 0; r < rows; ++r) {
    int y = kit.y - r;
    if (y < 0 || y >= kit.height) continue;
    const std::uint8_t* row = buffer + static_cast<long>(r) * width_bytes;
    int from = std::max(0, -kit.x), to = std::min(width - 1, kit.width - 1 - kit.x);
    std::uint8_t* out = active_span(y, kit.x + from, kit.x + to);
    for (int col = from; col <= to; ++col)
      if (row[col >> 3] & (0x80 >> (col & 7))) out[kit.x + col] = c;
  }
}

int gfx_block_bytes(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  return (kit.colours == 16 ? (width + 1) / 2 : width) * height;
}

namespace {

// The columns [from, to] of a block at the position that lie on the page
// (from > to when none do).
struct block_span {
  int from, to;
};
block_span visible_columns(int width) { return {std::max(0, -kit.x), std::min(width - 1, kit.width - 1 - kit.x)}; }

// Eight pixels into four packed bytes and back, a word at a time (the
// page holds one pixel a byte; a word is read little-endian).
static_assert(std::endian::native == std::endian::little);
constexpr std::uint64_t LOW_NIBBLES = 0x000F000F000F000Full;

std::array<std::uint8_t, 4> pack8(const std::uint8_t* pixels) {
  std::uint64_t v;
  std::memcpy(&v, pixels, 8);
  // 16-bit lanes of (left << 4 | right), then their low bytes side by side.
  std::uint64_t w = ((v & LOW_NIBBLES) << 4) | ((v >> 8) & LOW_NIBBLES);
  w = (w | (w >> 8)) & 0x0000FFFF0000FFFFull;
  w = (w | (w >> 16)) & 0xFFFFFFFFull;
  std::array<std::uint8_t, 4> out;
  std::memcpy(out.data(), &w, 4);
  return out;
}

void unpack8(const std::uint8_t* packed, std::uint8_t* pixels) {
  std::uint32_t four;
  std::memcpy(&four, packed, 4);
  // Each byte into its own 16-bit lane, then split into left and right.
  std::uint64_t x = four;
  x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
  x = (x | (x << 8)) & 0x00FF00FF00FF00FFull;
  std::uint64_t v = ((x >> 4) & LOW_NIBBLES) | ((x & LOW_NIBBLES) << 8);
  std::memcpy(pixels, &v, 8);
}

#ifdef __SSE2__
// The same for 32 pixels and 16 packed bytes, sixteen lanes at a time.
void pack32(const std::uint8_t* pixels, std::uint8_t* packed) {
  const __m128i low = _mm_set1_epi16(0x000F);
  auto pack16 = [&](__m128i v) {
    // Each 16-bit lane: (left & 15) << 4 | (right & 15).
    return _mm_or_si128(_mm_slli_epi16(_mm_and_si128(v, low), 4), _mm_and_si128(_mm_srli_epi16(v, 8), low));
  };
  __m128i a = pack16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels)));
  __m128i b = pack16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + 16)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(packed), _mm_packus_epi16(a, b));
}

void unpack32(const std::uint8_t* packed, std::uint8_t* pixels) {
  const __m128i low = _mm_set1_epi16(0x000F);
  __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(packed));
  auto unpack16 = [&](__m128i lanes) {
    // A byte in each 16-bit lane becomes its left pixel, then its right.
    return _mm_or_si128(_mm_and_si128(_mm_srli_epi16(lanes, 4), low),
                        _mm_slli_epi16(_mm_and_si128(lanes, low), 8));
  };
  const __m128i zero = _mm_setzero_si128();
  _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), unpack16(_mm_unpacklo_epi8(bytes, zero)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + 16), unpack16(_mm_unpackhi_epi8(bytes, zero)));
}
#endif

// One row of the page, from column x0, into a packed row (two pixels a
// byte, high nibble on the left); only the columns of the span.
void pack_row(const std::uint8_t* line, int x0, std::uint8_t* row, block_span span) {
  int c = span.from;
  if (c <= span.to && (c & 1)) {
    row[c >> 1] = static_cast<std::uint8_t>((row[c >> 1] & 0xF0) | (line[x0 + c] & 15));
    ++c;
  }
#ifdef __SSE2__
  for (; c + 31 <= span.to; c += 32) pack32(line + x0 + c, row + (c >> 1));
#endif
  for (; c + 7 <= span.to; c += 8) std::memcpy(row + (c >> 1), pack8(line + x0 + c).data(), 4);
  for (; c + 1 <= span.to; c += 2)
    row[c >> 1] = static_cast<std::uint8_t>(((line[x0 + c] & 15) << 4) | (line[x0 + c + 1] & 15));
  if (c == span.to) row[c >> 1] = static_cast<std::uint8_t>((line[x0 + c] & 15) << 4);
}

void unpack_row(const std::uint8_t* row, std::uint8_t* line, int x0, block_span span) {
  int c = span.from;
  if (c <= span.to && (c & 1)) {
    line[x0 + c] = row[c >> 1] & 15;
    ++c;
  }
#ifdef __SSE2__
  for (; c + 31 <= span.to; c += 32) unpack32(row + (c >> 1), line + x0 + c);
#endif
  for (; c + 7 <= span.to; c += 8) unpack8(row + (c >> 1), line + x0 + c);
  for (; c + 1 <= span.to; c += 2) {
    std::uint8_t b = row[c >> 1];
    line[x0 + c] = b >> 4;
    line[x0 + c + 1] = b & 15;
  }
  if (c == span.to) line[x0 + c] = row[c >> 1] >> 4;
}

}  // namespace

// Blocks are copied a row at a time: the part of a row off the page reads
// as colour 0 and is not written.
void gfx_get_block(std::uint8_t* buffer, int width, int height) {
  if (!kit_draws() || !buffer || width <= 0 || height <= 0) return;
  bool packed = kit.colours == 16;
  int row_bytes = packed ? (width + 1) / 2 : width;
  block_span span = visible_columns(width);
  for (int r = 0; r < height; ++r) {
    int y = kit.y - r;
    std::uint8_t* row = buffer + static_cast<long>(r) * row_bytes;
    bool row_on_page = y >= 0 && y < kit.height && span.from <= span.to;
    if (!row_on_page || span.from > 0 || span.to < width - 1) std::memset(row, 0, static_cast<std::size_t>(row_bytes));
    if (!row_on_page) continue;
    const std::uint8_t* line = active_span(y, kit.x + span.from, kit.x + span.to);
    if (packed)
      pack_row(line, kit.x, row, span);
    else
      std::memcpy(row + span.from, line + kit.x + span.from, static_cast<std::size_t>(span.to - span.from + 1));
  }
}

void gfx_put_block(const std::uint8_t* buffer, int width, int height) {
  if (!kit_draws() || !buffer || width <= 0 || height <= 0) return;
  bool packed = kit.colours == 16;
  int row_bytes = packed ? (width + 1) / 2 : width;
  block_span span = visible_columns(width);
  if (span.from > span.to) return;
  for (int r = 0; r < height; ++r) {
    int y = kit.y - r;
    if (y < 0 || y >= kit.height) continue;
    const std::uint8_t* row = buffer + static_cast<long>(r) * row_bytes;
    std::uint8_t* line = active_span(y, kit.x + span.from, kit.x + span.to);
    if (packed)
      unpack_row(row, line, kit.x, span);
    else
      std::memcpy(line + kit.x + span.from, row + span.from, static_cast<std::size_t>(span.to - span.from + 1));
  }
}
