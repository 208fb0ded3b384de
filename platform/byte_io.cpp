/*
 * Reads and writes little-endian fields. Wider values are built from single bytes, low byte first,
 * so every overrun passes through u8's check or the clamps in bytes, skip and seek. The read
 * position never passes size.
 */
#include "platform/byte_io.h"

#include <algorithm>
#include <cstring>

std::uint8_t byte_reader::u8() {
  if (pos >= size) {
    failed = true;
    return 0;
  }
  return data[pos++];
}

std::uint16_t byte_reader::u16() {
  std::uint16_t lo = u8();
  std::uint16_t hi = u8();
  // Low byte first: bytes 0x34 then 0x12 give 0x1234.
  return static_cast<std::uint16_t>(lo | (hi << 8));
}

std::uint32_t byte_reader::u32() {
  std::uint32_t lo = u16();
  std::uint32_t hi = u16();
  return lo | (hi << 16);
}

void byte_reader::bytes(void* out, std::size_t length) {
  auto* dest = static_cast<std::uint8_t*>(out);
  std::size_t available = std::min(length, remaining());
  if (available) std::memcpy(dest, data + pos, available);
  // Copies what remains, zero-fills the rest and marks the reader failed.
  if (available < length) {
    std::memset(dest + available, 0, length - available);
    failed = true;
  }
  pos += available;
}

void byte_reader::skip(std::size_t length) {
  // An overrun leaves pos at size, so later reads fail instead of indexing past the data.
  if (length > remaining()) {
    failed = true;
    pos = size;
  } else {
    pos += length;
  }
}

void byte_reader::seek(std::size_t offset) {
  if (offset > size) {
    failed = true;
    pos = size;
  } else {
    pos = offset;
  }
}

void byte_writer::u16(std::uint16_t v) {
  u8(static_cast<std::uint8_t>(v));
  u8(static_cast<std::uint8_t>(v >> 8));
}

void byte_writer::u32(std::uint32_t v) {
  u16(static_cast<std::uint16_t>(v));
  u16(static_cast<std::uint16_t>(v >> 16));
}

void byte_writer::bytes(const void* data, std::size_t length) {
  const auto* src = static_cast<const std::uint8_t*>(data);
  out.insert(out.end(), src, src + length);
}

void byte_writer::fixed_string(const std::string& text, std::size_t length) {
  std::size_t n = std::min(text.size(), length);
  bytes(text.data(), n);
  // "ab" in a field of 4 writes a, b, 0, 0; text as long as the field gets no terminating zero.
  fill(0, length - n);
}
