// FLI/FLC animations: opening, and playing frames onto the active page.
#include <algorithm>
#include <cstring>

#include "platform/byte_io.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/kit_state.h"

namespace {
// The magic sits after the 4-byte size. A FLI counts its speed in 70ths of a second and always
// starts at byte 128. A FLC counts milliseconds and names its first frame at byte 80.
constexpr std::uint16_t magic_fli = 0xAF11;
constexpr std::uint16_t magic_flc = 0xAF12;
constexpr std::uint16_t frame_magic = 0xF1FA;
// A width or height above this, or below 1, makes opening fail with -2.
constexpr int max_side = 1024;

enum chunk_type : std::uint16_t {
  DELTA_FLC = 7,
  COLOR_256 = 4,
  COLOR_64 = 11,
  DELTA_FLI = 12,
  BLACK = 13,
  BYTE_RUN = 15,
  FLI_COPY = 16,
};

// Colour packets: a skip count, a colour count (0 = 256), then RGB triples.
bool colour_chunk(byte_reader& r, bool six_bit) {
  // The entry number runs on across packets, each skip adding to where the last packet ended:
  // (skip 0, count 2) then (skip 3, count 1) sets entries 0, 1 and then 5.
  int packets = r.u16();
  int entry = 0;
  for (int p = 0; p < packets && r.ok(); ++p) {
    entry += r.u8();
    int count = r.u8();
    if (count == 0) count = 256;
    for (int i = 0; i < count; ++i, ++entry) {
      std::uint8_t rgb[3] = {r.u8(), r.u8(), r.u8()};
      if (!r.ok()) return false;
      // COLOR_256 triples run 0–255 and are shifted down to 0–63 (255 becomes 63); COLOR_64
      // triples are already in that range.
      if (!six_bit)
        for (auto& c : rgb) c >>= 2;
      // Entries pushed past 255 by skips or counts are read but not set.
      if (entry < 256) gfx_set_dac(entry, 1, rgb);
    }
  }
  return r.ok();
}

bool byte_run_chunk(byte_reader& r, gfx_flic_context& f) {
  for (int y = 0; y < f.height; ++y) {
    std::uint8_t* line = f.canvas.data() + y * f.width;
    r.u8();  // packet count of old encoders, not to be trusted
    int x = 0;
    while (x < f.width) {
      // A count n ≥ 0 repeats the next byte n times; a negative count copies -n literal bytes.
      // Bytes past the line's end are still read, so the next line starts at the right place in
      // the stream.
      auto n = static_cast<std::int8_t>(r.u8());
      if (!r.ok()) return false;
      if (n >= 0) {
        std::uint8_t v = r.u8();
        for (int i = 0; i < n && x < f.width; ++i) line[x++] = v;
      } else {
        for (int i = 0; i < -n; ++i) {
          std::uint8_t v = r.u8();
          if (x < f.width) line[x++] = v;
        }
      }
      if (!r.ok()) return false;
    }
  }
  return true;
}

bool delta_fli_chunk(byte_reader& r, gfx_flic_context& f) {
  // The first line to change, then how many lines follow. In each packet x skips forward, then n ≥
  // 0 copies n bytes or n < 0 repeats one byte -n times.
  int y = r.u16();
  int lines = r.u16();
  for (int l = 0; l < lines; ++l, ++y) {
    int packets = r.u8();
    int x = 0;
    for (int p = 0; p < packets; ++p) {
      x += r.u8();
      auto n = static_cast<std::int8_t>(r.u8());
      int count = n >= 0 ? n : -n;
      std::uint8_t fill = n < 0 ? r.u8() : 0;
      for (int i = 0; i < count; ++i, ++x) {
        std::uint8_t v = n >= 0 ? r.u8() : fill;
        // Pixels off the canvas are dropped, but their bytes are still consumed.
        if (y < f.height && x < f.width) f.canvas[y * f.width + x] = v;
      }
      if (!r.ok()) return false;
    }
  }
  return r.ok();
}

bool delta_flc_chunk(byte_reader& r, gfx_flic_context& f) {
  int lines = r.u16();
  int y = 0;
  for (int l = 0; l < lines && r.ok(); ++l) {
    // Opcode words before the packet count: skip lines, or set the last pixel.
    int packets;
    for (;;) {
      std::uint16_t word = r.u16();
      if (!r.ok()) return false;
      if ((word & 0xC000) == 0xC000) {
        // Both top bits set: a negative line skip, so 0xFFFE adds 0x10000 − 0xFFFE = 2 to y.
        // Skipping past the bottom ends the chunk as complete.
        y += 0x10000 - word;
        if (y >= f.height) return true;
      } else if ((word & 0xC000) == 0x8000) {
        // Top bit alone: the low byte becomes the last pixel of the current line.
        if (y < f.height && f.width > 0) f.canvas[y * f.width + f.width - 1] = word & 0xFF;
      } else {
        packets = word;
        break;
      }
    }
    int x = 0;
    for (int p = 0; p < packets; ++p) {
      x += r.u8();
      auto n = static_cast<std::int8_t>(r.u8());
      // Counts are in words of two pixels: skip 4 then n = -3 repeats the pair (a, b) over columns
      // 4–9.
      int words = n >= 0 ? n : -n;
      std::uint8_t a = 0, b = 0;
      if (n < 0) {
        a = r.u8();
        b = r.u8();
      }
      for (int i = 0; i < words; ++i) {
        std::uint8_t v0 = n >= 0 ? r.u8() : a, v1 = n >= 0 ? r.u8() : b;
        if (y < f.height) {
          if (x < f.width) f.canvas[y * f.width + x] = v0;
          if (x + 1 < f.width) f.canvas[y * f.width + x + 1] = v1;
        }
        x += 2;
      }
      if (!r.ok()) return false;
    }
    // Only lines that carry packets count toward `lines`; skip words move y without using one up.
    ++y;
  }
  return r.ok();
}

bool play_chunk(std::uint16_t type, byte_reader& r, gfx_flic_context& f) {
  switch (type) {
    case COLOR_256: return colour_chunk(r, false);
    case COLOR_64: return colour_chunk(r, true);
    case BYTE_RUN: return byte_run_chunk(r, f);
    case DELTA_FLI: return delta_fli_chunk(r, f);
    case DELTA_FLC: return delta_flc_chunk(r, f);
    case BLACK:
      std::fill(f.canvas.begin(), f.canvas.end(), 0);
      return true;
    case FLI_COPY:
      r.bytes(f.canvas.data(), f.canvas.size());
      return r.ok();
    default:
      return true;  // stamps and unknown chunks are skipped
  }
}

// Decodes the next frame into the canvas; false when it is damaged.
bool decode_frame(gfx_flic_context& f) {
  // Chunks that are not frames, such as a FLC prefix, are stepped over. Because next_frame moves
  // past every chunk read, the next call starts at the following frame.
  byte_reader file(f.file);
  for (;;) {
    file.seek(f.next_frame);
    std::uint32_t size = file.u32();
    std::uint16_t type = file.u16();
    // The size must cover the 16-byte frame header and fit in what is left of the file.
    if (!file.ok() || size < 16 || size > f.file.size() - f.next_frame) return false;
    std::size_t start = f.next_frame;
    f.next_frame += size;
    if (type != frame_magic) continue;  // prefix and other chunks
    int chunks = file.u16();
    std::size_t pos = start + 16;
    for (int c = 0; c < chunks; ++c) {
      byte_reader head(f.file.data() + pos, start + size - pos);
      std::uint32_t chunk_size = head.u32();
      std::uint16_t chunk = head.u16();
      // The chunk size counts its own 6-byte header and must fit in the rest of the frame. Each
      // body gets its own bounded reader, so a misread body cannot run into the next chunk.
      if (!head.ok() || chunk_size < 6 || chunk_size > start + size - pos) return false;
      byte_reader body(f.file.data() + pos + 6, chunk_size - 6);
      if (!play_chunk(chunk, body, f)) return false;
      pos += chunk_size;
    }
    return true;
  }
}

void show_canvas(const gfx_flic_context& f, int left, int top) {
  for (int r = 0; r < f.height; ++r) {
    int y = top + r;
    if (y < 0 || y >= kit.height) continue;
    std::uint8_t* out = active_row(y);
    const std::uint8_t* src = f.canvas.data() + r * f.width;
    // Clips to the screen: width 320 at left -10 on a 320-wide screen shows canvas columns 10–319.
    int from = std::max(0, -left), to = std::min(f.width - 1, kit.width - 1 - left);
    for (int c = from; c <= to; ++c) out[left + c] = mode_colour(src[c]);
  }
}
}  // namespace

int gfx_flic_open_memory(const std::uint8_t* data, std::size_t size, gfx_flic_context* context) {
  byte_reader r(data, size);
  r.u32();
  std::uint16_t magic = r.u16();
  int frames = r.u16();
  int width = r.u16();
  int height = r.u16();
  r.u16();  // depth
  r.u16();  // flags
  std::uint32_t speed = r.u32();
  r.seek(80);
  std::uint32_t first_frame = r.u32();
  // Any header under 128 bytes, cut short, or with another magic is not an animation.
  if (!r.ok() || size < 128 || (magic != magic_fli && magic != magic_flc)) return -2;
  if (width <= 0 || height <= 0 || width > max_side || height > max_side) return -2;
  gfx_flic_context f;
  // The context keeps its own copy, so `data` need not outlive the call.
  f.file.assign(data, data + size);
  f.width = width;
  f.height = height;
  f.frames_left = frames;
  if (magic == magic_fli) {
    f.frame_delay_ms = static_cast<int>((speed & 0xFFFF) * 1000 / 70);
    f.next_frame = 128;
  } else {
    // The frame delay is capped at ten seconds.
    f.frame_delay_ms = static_cast<int>(std::min<std::uint32_t>(speed, 10000));
    f.next_frame = first_frame ? first_frame : 128;
  }
  if (f.next_frame >= size) return -2;
  f.canvas.assign(static_cast<std::size_t>(width) * height, 0);
  *context = std::move(f);
  return 0;
}

int gfx_flic_open(const char* file_name, gfx_flic_context* context) {
  std::vector<std::uint8_t> data;
  // -1 when the file cannot be read at all; -2 when it is read but cannot be played.
  if (!dos_read_file(file_name, &data, FLIC_FILE_MOST_BYTES)) return -1;
  return gfx_flic_open_memory(data.data(), data.size(), context);
}

// Plays on from where the last call stopped and returns the frames that remain; a damaged frame
// sets that to 0, so later calls play nothing.
int gfx_flic_play(gfx_flic_context* context, int frames, int flags) {
  if (!context) return 0;
  gfx_flic_context& f = *context;
  // With GFX_FLIC_AT_POSITION the animation's corner is the kit position, otherwise the screen's
  // corner.
  int left = (flags & GFX_FLIC_AT_POSITION) ? kit.x : 0;
  int top = (flags & GFX_FLIC_AT_POSITION) ? kit.y : 0;
  for (int i = 0; i < frames && f.frames_left > 0; ++i) {
    if (!decode_frame(f)) {
      f.frames_left = 0;
      break;
    }
    --f.frames_left;
    show_canvas(f, left, top);
    // Even without waiting, the host is pumped once for each frame.
    if (flags & GFX_FLIC_NO_WAIT)
      delay_ms(0);
    else
      delay_ms(f.frame_delay_ms);
  }
  return f.frames_left;
}
