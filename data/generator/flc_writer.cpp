/*
 * Encodes a series of same-sized 8-bit pictures as an FLC animation file. encode_flc builds every
 * frame into a body buffer first, because the 128-byte header needs the total size and the second
 * frame's offset. The first frame carries the palette chunk and a whole picture. Each later frame
 * is either a byte-run picture or a word-delta chunk from delta_chunk, whichever is smaller.
 * pack_byte_run_line builds the byte-run rows and is also declared for callers outside this file.
 */
#include "generator/flc_writer.h"

#include "generator/generator.h"
#include "platform/byte_io.h"

namespace {

constexpr std::uint16_t FLC_MAGIC = 0xAF12;
constexpr std::uint16_t FRAME_MAGIC = 0xF1FA;
constexpr std::uint16_t CHUNK_COLOR_256 = 4;
constexpr std::uint16_t CHUNK_DELTA_FLC = 7;
constexpr std::uint16_t CHUNK_BYTE_RUN = 15;

// A chunk: 32-bit size (header included, padded to even), 16-bit type, data.
void put_chunk(byte_writer& w, std::uint16_t type, const std::vector<std::uint8_t>& data) {
  // The size counts the 6-byte chunk header plus one pad byte when the data is odd, so 5 data
  // bytes give a chunk of 12.
  std::size_t size = 6 + data.size() + (data.size() % 2);
  w.u32(static_cast<std::uint32_t>(size));
  w.u16(type);
  w.bytes(data.data(), data.size());
  if (data.size() % 2) w.u8(0);
}

std::vector<std::uint8_t> colour_chunk(const std::array<rgb_colour, 256>& palette) {
  std::vector<std::uint8_t> data = {1, 0, 0, 0};  // one packet: skip 0, count 0 = 256 colours
  // Components go in as 0..255 without scaling, so the chunk data is 4 + 768 = 772 bytes.
  for (const rgb_colour& c : palette) data.insert(data.end(), {c.r, c.g, c.b});
  return data;
}

std::vector<std::uint8_t> byte_run_chunk(const indexed_picture& p) {
  std::vector<std::uint8_t> data;
  // Each row starts with its own packet count, so the chunk is just the rows concatenated, top row
  // first.
  for (int y = 0; y < p.height; ++y) pack_byte_run_line(&p.pixels[static_cast<std::size_t>(y * p.width)], p.width, data);
  return data;
}

// Little-endian, keeping only the low 16 bits, so 0x10000 - n writes -n as a signed word.
void put_u16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// The changes from `before` as a word-delta chunk: per changed line its
// packets (a pixel skip, then a count of pixel pairs: positive, that many
// pairs follow; negative, one pair repeated), with runs of unchanged lines
// skipped.  Needs an even width.
std::vector<std::uint8_t> delta_chunk(const indexed_picture& before, const indexed_picture& after) {
  int pairs = after.width / 2;
  auto word = [](const indexed_picture& p, int y, int i) {
    return p.at(2 * i, y) | (p.at(2 * i + 1, y) << 8);
  };
  // Room for the count of lines that carry packets, filled in once the loop has counted them.
  std::vector<std::uint8_t> data(2, 0);
  int lines = 0, skipped = 0;
  for (int y = 0; y < after.height; ++y) {
    auto changed = [&](int i) { return word(before, y, i) != word(after, y, i); };
    std::vector<std::uint8_t> packets;
    int count = 0, cursor = 0;
    for (;;) {
      int i = cursor;
      while (i < pairs && !changed(i)) ++i;
      // No changed pair remains from the cursor, so the line's packets end here; trailing
      // unchanged pixels need no packet.
      if (i == pairs) break;
      // The skip is counted in pixels, two per pair.
      int skip = 2 * (i - cursor);
      while (skip > 254) {  // an empty packet carries a long skip
        // Each empty packet is a skip of 254 with zero pairs, so a skip of 600 pixels becomes two
        // such packets and then a skip of 92.
        packets.insert(packets.end(), {254, 0});
        ++count;
        skip -= 254;
      }
      // Counts equal words from i in the new picture, up to 128 so that -run still fits a signed
      // byte; the run may cover pairs that did not change.
      int run = 1;
      while (i + run < pairs && run < 128 && word(after, y, i + run) == word(after, y, i)) ++run;
      packets.push_back(static_cast<std::uint8_t>(skip));
      // Three or more equal pairs go as one repeated word: a run of 4 is stored as byte 0xFC, then
      // the word.
      if (run >= 3) {
        packets.push_back(static_cast<std::uint8_t>(-run));
        put_u16(packets, word(after, y, i));
        cursor = i + run;
      } else {
        // Otherwise literal pairs are gathered, at most 127. Gathering stops early before two
        // unchanged pairs (cheaper to skip) or before a run of three (cheaper to repeat), and the
        // first pair is always taken.
        int j = i;
        while (j < pairs && j - i < 127) {
          bool unchanged_gap = !changed(j) && j + 1 < pairs && !changed(j + 1);
          bool repeat_ahead = j + 2 < pairs && word(after, y, j) == word(after, y, j + 1) &&
                              word(after, y, j) == word(after, y, j + 2);
          if (j > i && (unchanged_gap || repeat_ahead)) break;
          ++j;
        }
        packets.push_back(static_cast<std::uint8_t>(j - i));
        for (int k = i; k < j; ++k) put_u16(packets, word(after, y, k));
        cursor = j;
      }
      ++count;
    }
    // A line without packets only lengthens the run of skipped lines.
    if (count == 0) {
      ++skipped;
      continue;
    }
    // The lines skipped before this one go out as one negative word, so `lines` counts only lines
    // that have packets.
    if (skipped) put_u16(data, 0x10000 - skipped);
    skipped = 0;
    put_u16(data, count);
    data.insert(data.end(), packets.begin(), packets.end());
    ++lines;
  }
  data[0] = static_cast<std::uint8_t>(lines & 0xFF);
  data[1] = static_cast<std::uint8_t>(lines >> 8);
  return data;
}

}  // namespace

void pack_byte_run_line(const std::uint8_t* line, int width, std::vector<std::uint8_t>& out) {
  // The packet count is patched in at this position once the line is done.
  std::size_t count_at = out.size();
  out.push_back(0);
  int packets = 0;
  int x = 0;
  while (x < width) {
    int run = 1;
    while (x + run < width && run < 127 && line[x + run] == line[x]) ++run;
    // One or two bytes left at the end of the line also go as a short repeat, which takes no more
    // room than a literal.
    if (run >= 3 || x + run == width) {
      out.push_back(static_cast<std::uint8_t>(run));
      out.push_back(line[x]);
      x += run;
    } else {
      // Literal bytes up to the next run of three.
      int start = x, length = 0;
      // The first byte never starts a run of three, so a literal holds at least one byte; for
      // example, 7 7 7 7 1 2 gives the packets (4, 7) and (0xFE, 1, 2).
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
  // A count of 256 or more is stored as 0.
  out[count_at] = static_cast<std::uint8_t>(packets < 256 ? packets : 0);
}

std::vector<std::uint8_t> encode_flc(const std::vector<indexed_picture>& frames,
                                     const std::array<rgb_colour, 256>& palette, int frame_ms) {
  // The frame count goes into a 16-bit header field.
  if (frames.empty() || frames.size() > 4000) generator_fail("an animation needs 1..4000 frames");
  int width = frames[0].width, height = frames[0].height;

  byte_writer body;
  std::uint32_t second_frame = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const indexed_picture& p = frames[i];
    if (p.width != width || p.height != height) generator_fail("animation frames of different sizes");
    // The header records where the second frame starts: after the 128 header bytes and the whole
    // of frame 0.
    if (i == 1) second_frame = static_cast<std::uint32_t>(128 + body.out.size());
    byte_writer chunks;
    if (i == 0) put_chunk(chunks, CHUNK_COLOR_256, colour_chunk(palette));
    // Later frames store only their changes when that is smaller.
    std::vector<std::uint8_t> whole = byte_run_chunk(p);
    // Word deltas need whole pixel pairs. With an odd width, or for the first frame, `changes`
    // equals `whole`, which is not smaller, so the byte-run chunk is written.
    std::vector<std::uint8_t> changes = (i > 0 && width % 2 == 0) ? delta_chunk(frames[i - 1], p) : whole;
    if (changes.size() < whole.size()) put_chunk(chunks, CHUNK_DELTA_FLC, changes);
    else put_chunk(chunks, CHUNK_BYTE_RUN, whole);
    // A 16-byte frame header: the size including itself, the magic, the number of chunks (palette
    // and picture for the first frame, the picture alone after it), then zeros.
    body.u32(static_cast<std::uint32_t>(16 + chunks.out.size()));
    body.u16(FRAME_MAGIC);
    body.u16(i == 0 ? 2 : 1);
    body.fill(0, 8);
    body.bytes(chunks.out.data(), chunks.out.size());
  }

  byte_writer w;
  // The total file size, which is why the body is built before the header.
  w.u32(static_cast<std::uint32_t>(128 + body.out.size()));
  w.u16(FLC_MAGIC);
  w.u16(static_cast<std::uint16_t>(frames.size()));
  w.u16(static_cast<std::uint16_t>(width));
  w.u16(static_cast<std::uint16_t>(height));
  w.u16(8);  // bits a pixel
  w.u16(3);  // flags: written completely
  w.u32(static_cast<std::uint32_t>(frame_ms));
  // Pads to the two frame offsets at byte 80, then to the end of the 128-byte header.
  w.fill(0, 80 - w.out.size());
  w.u32(128);  // the first frame
  // With a single frame, both offsets point at it.
  w.u32(second_frame ? second_frame : 128);
  w.fill(0, 128 - w.out.size());
  w.bytes(body.out.data(), body.out.size());
  return w.out;
}
