#include "generator/flc_writer.h"

#include "generator/generator.h"
#include "model/byte_io.h"

namespace {

constexpr std::uint16_t FLC_MAGIC = 0xAF12;
constexpr std::uint16_t FRAME_MAGIC = 0xF1FA;
constexpr std::uint16_t CHUNK_COLOR_256 = 4;
constexpr std::uint16_t CHUNK_BYTE_RUN = 15;

// A chunk: 32-bit size (header included, padded to even), 16-bit type, data.
void put_chunk(byte_writer& w, std::uint16_t type, const std::vector<std::uint8_t>& data) {
  std::size_t size = 6 + data.size() + (data.size() % 2);
  w.u32(static_cast<std::uint32_t>(size));
  w.u16(type);
  w.bytes(data.data(), data.size());
  if (data.size() % 2) w.u8(0);
}

std::vector<std::uint8_t> colour_chunk(const std::array<rgb_colour, 256>& palette) {
  std::vector<std::uint8_t> data = {1, 0, 0, 0};  // one packet: skip 0, count 0 = 256 colours
  for (const rgb_colour& c : palette) data.insert(data.end(), {c.r, c.g, c.b});
  return data;
}

std::vector<std::uint8_t> byte_run_chunk(const indexed_picture& p) {
  std::vector<std::uint8_t> data;
  for (int y = 0; y < p.height; ++y) pack_byte_run_line(&p.pixels[static_cast<std::size_t>(y * p.width)], p.width, data);
  return data;
}

}  // namespace

void pack_byte_run_line(const std::uint8_t* line, int width, std::vector<std::uint8_t>& out) {
  std::size_t count_at = out.size();
  out.push_back(0);
  int packets = 0;
  int x = 0;
  while (x < width) {
    int run = 1;
    while (x + run < width && run < 127 && line[x + run] == line[x]) ++run;
    if (run >= 3 || x + run == width) {
      out.push_back(static_cast<std::uint8_t>(run));
      out.push_back(line[x]);
      x += run;
    } else {
      // Literal bytes up to the next run of three.
      int start = x, length = 0;
      while (x < width && length < 127) {
        if (x + 2 < width && line[x] == line[x + 1] && line[x] == line[x + 2]) break;
        ++x;
        ++length;
      }
      out.push_back(static_cast<std::uint8_t>(-length));
      out.insert(out.end(), line + start, line + start + length);
    }
    ++packets;
  }
  out[count_at] = static_cast<std::uint8_t>(packets < 256 ? packets : 0);
}

std::vector<std::uint8_t> encode_flc(const std::vector<indexed_picture>& frames,
                                     const std::array<rgb_colour, 256>& palette, int frame_ms) {
  if (frames.empty() || frames.size() > 4000) generator_fail("an animation needs 1..4000 frames");
  int width = frames[0].width, height = frames[0].height;

  byte_writer body;
  std::uint32_t second_frame = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const indexed_picture& p = frames[i];
    if (p.width != width || p.height != height) generator_fail("animation frames of different sizes");
    if (i == 1) second_frame = static_cast<std::uint32_t>(128 + body.out.size());
    byte_writer chunks;
    if (i == 0) put_chunk(chunks, CHUNK_COLOR_256, colour_chunk(palette));
    put_chunk(chunks, CHUNK_BYTE_RUN, byte_run_chunk(p));
    body.u32(static_cast<std::uint32_t>(16 + chunks.out.size()));
    body.u16(FRAME_MAGIC);
    body.u16(i == 0 ? 2 : 1);
    body.fill(0, 8);
    body.bytes(chunks.out.data(), chunks.out.size());
  }

  byte_writer w;
  w.u32(static_cast<std::uint32_t>(128 + body.out.size()));
  w.u16(FLC_MAGIC);
  w.u16(static_cast<std::uint16_t>(frames.size()));
  w.u16(static_cast<std::uint16_t>(width));
  w.u16(static_cast<std::uint16_t>(height));
  w.u16(8);  // bits a pixel
  w.u16(3);  // flags: written completely
  w.u32(static_cast<std::uint32_t>(frame_ms));
  w.fill(0, 80 - w.out.size());
  w.u32(128);  // the first frame
  w.u32(second_frame ? second_frame : 128);
  w.fill(0, 128 - w.out.size());
  w.bytes(body.out.data(), body.out.size());
  return w.out;
}
