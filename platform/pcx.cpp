// Decoding and encoding PCX pictures.
#include "platform/pcx.h"

#include <cstring>

#include "platform/byte_io.h"

namespace {
struct pcx_header {
  int manufacturer, version, encoding, bits;
  int min_x, min_y, max_x, max_y;
  int planes, bytes_per_line;
};

// Reads the fixed header fields: the first four bytes, the four 16-bit picture bounds, then the
// plane count at offset 65 and bytes per line just after.
pcx_header read_header(const std::uint8_t* data) {
  byte_reader r(data, 128);
  pcx_header h{};
  h.manufacturer = r.u8();
  h.version = r.u8();
  h.encoding = r.u8();
  h.bits = r.u8();
  h.min_x = r.u16();
  h.min_y = r.u16();
  h.max_x = r.u16();
  h.max_y = r.u16();
  r.seek(65);
  h.planes = r.u8();
  h.bytes_per_line = r.u16();
  return h;
}

// Accepts run-length encoded files with manufacturer 10 only. A line must hold the width's bits:
// 640 pixels of 1 bit need at least 80 bytes per line.
bool header_ok(const pcx_header& h) {
  if (h.manufacturer != 10 || h.encoding != 1) return false;
  if (h.max_x < h.min_x || h.max_y < h.min_y) return false;
  int w = h.max_x - h.min_x + 1, ht = h.max_y - h.min_y + 1;
  if (w > PCX_MAX_SIDE || ht > PCX_MAX_SIDE) return false;
  bool sixteen = h.bits == 1 && h.planes >= 1 && h.planes <= 4;
  bool two_fifty_six = h.bits == 8 && h.planes == 1;
  if (!sixteen && !two_fifty_six) return false;
  return h.bytes_per_line >= (w * h.bits + 7) / 8 && h.bytes_per_line <= PCX_MAX_SIDE + 2;
}

// Run-length decoding of `count` bytes; false when the data ends first.
bool unpack(byte_reader& r, std::uint8_t* out, std::size_t count) {
  std::size_t i = 0;
  while (i < count) {
    std::uint8_t b = r.u8();
    if (!r.ok()) return false;
    std::size_t run = 1;
    // A byte with both top bits set is a count (its low six bits, 0 to 63) for the byte after it:
    // 0xC5 0x07 gives five 7s, and 0xC0 gives none.
    if ((b & 0xC0) == 0xC0) {
      run = b & 0x3F;
      b = r.u8();
      if (!r.ok()) return false;
    }
    // A run may carry over the end of the picture only by what was asked.
    for (; run > 0 && i < count; --run) out[i++] = b;
  }
  return true;
}

void pack_line(std::vector<std::uint8_t>& out, const std::uint8_t* line, int n) {
  int i = 0;
  while (i < n) {
    std::uint8_t v = line[i];
    int run = 1;
    while (i + run < n && run < 63 && line[i + run] == v) ++run;
    // A lone byte with both top bits set must still be written as a run of one (0xC8 becomes 0xC1
    // 0xC8), or the decoder would take it for a count.
    if (run > 1 || (v & 0xC0) == 0xC0) out.push_back(static_cast<std::uint8_t>(0xC0 | run));
    out.push_back(v);
    i += run;
  }
}
}  // namespace

// The size is checked before read_header reads any of the 128 bytes.
bool pcx_header_valid(const std::uint8_t* header, std::size_t size) {
  return size >= 128 && header_ok(read_header(header));
}

bool pcx_decode(const std::uint8_t* data, std::size_t size, pcx_image* out) {
  if (!pcx_header_valid(data, size)) return false;
  pcx_header h = read_header(data);
  int w = h.max_x - h.min_x + 1, ht = h.max_y - h.min_y + 1;
  // Each file line holds all of its planes one after another, each bytes_per_line long.
  std::size_t line_bytes = static_cast<std::size_t>(h.bytes_per_line) * h.planes;
  // Each byte of the file gives at most 63 bytes of picture: refuse a header
  // that claims more than the file could hold before taking memory for it.
  if ((size - 128) * 63 < line_bytes * ht) return false;
  std::vector<std::uint8_t> raw(line_bytes * ht);
  byte_reader r(data, size);
  r.seek(128);
  if (!unpack(r, raw.data(), raw.size())) return false;

  pcx_image img;
  img.min_x = h.min_x;
  img.min_y = h.min_y;
  img.width = w;
  img.height = ht;
  img.colours = h.bits == 8 ? 256 : 16;
  // Zero-filled because 16-colour pixels are built by OR-ing in one bit per plane.
  img.pixels.assign(static_cast<std::size_t>(w) * ht, 0);
  for (int y = 0; y < ht; ++y) {
    const std::uint8_t* line = raw.data() + line_bytes * y;
    std::uint8_t* dest = img.pixels.data() + static_cast<std::size_t>(w) * y;
    if (h.bits == 8) {
      std::memcpy(dest, line, static_cast<std::size_t>(w));
      continue;
    }
    // Plane p gives bit p: a pixel set in planes 0 and 2 has colour 5.
    for (int p = 0; p < h.planes; ++p) {
      const std::uint8_t* plane = line + static_cast<std::size_t>(h.bytes_per_line) * p;
      for (int x = 0; x < w; ++x)
        if (plane[x >> 3] & (0x80 >> (x & 7))) dest[x] |= static_cast<std::uint8_t>(1 << p);
    }
  }
  if (h.bits == 8) {
    // The 256-colour palette follows a 12 at the end of the file.
    if (size < 128 + 769 || data[size - 769] != 12) return false;
    std::memcpy(img.palette, data + size - 768, 768);
  } else {
    // The 16-colour palette is the 48 header bytes from offset 16; the rest of img.palette stays
    // zero.
    std::memcpy(img.palette, data + 16, 48);
  }
  *out = std::move(img);
  return true;
}

std::vector<std::uint8_t> pcx_encode(const std::uint8_t* pixels, int min_x, int min_y, int width,
                                     int height, int colours, const std::uint8_t* palette) {
  bool sixteen = colours == 16;
  int planes = sixteen ? 4 : 1;
  int bytes_per_line = sixteen ? (width + 7) / 8 : width;
  // Width 17 at 16 colours needs 3 bytes and is padded to 4; a 256-colour width of 321 becomes
  // 322.
  bytes_per_line += bytes_per_line & 1;  // lines are an even number of bytes
  byte_writer w;
  w.u8(10);
  w.u8(5);
  w.u8(1);
  w.u8(sixteen ? 1 : 8);
  w.u16(static_cast<std::uint16_t>(min_x));
  w.u16(static_cast<std::uint16_t>(min_y));
  w.u16(static_cast<std::uint16_t>(min_x + width - 1));
  w.u16(static_cast<std::uint16_t>(min_y + height - 1));
  w.u16(640);
  w.u16(480);
  if (sixteen)
    w.bytes(palette, 48);
  else
    w.fill(0, 48);
  // Reserved byte at offset 64, so planes and bytes per line land at 65 and 66 where read_header
  // looks for them.
  w.u8(0);
  w.u8(static_cast<std::uint8_t>(planes));
  w.u16(static_cast<std::uint16_t>(bytes_per_line));
  w.u16(1);
  // 70 header bytes are written by now; the zero fill brings the header to 128.
  w.fill(0, 128 - 70);

  std::vector<std::uint8_t> line(static_cast<std::size_t>(bytes_per_line));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = pixels + static_cast<std::size_t>(width) * y;
    for (int p = 0; p < planes; ++p) {
      // Cleared for each plane because the 16-colour path only ORs bits in; padding bytes stay 0.
      std::fill(line.begin(), line.end(), 0);
      for (int x = 0; x < width; ++x) {
        if (!sixteen)
          line[x] = row[x];
        else if (row[x] & (1 << p))
          line[x >> 3] |= static_cast<std::uint8_t>(0x80 >> (x & 7));
      }
      // Each plane is packed on its own, so no run crosses a plane or a line.
      pack_line(w.out, line.data(), bytes_per_line);
    }
  }
  if (!sixteen) {
    // The 12 and the 768 palette bytes at the end are what pcx_decode checks for.
    w.u8(12);
    w.bytes(palette, 768);
  }
  return w.out;
}
