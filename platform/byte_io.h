// Little-endian reading and writing of the game's fixed-layout files.
//
// Every file the game reads is taken apart field by field through a
// byte_reader: a read past the end yields zeros and marks the reader failed,
// so a short or damaged file can be refused after the fact without any
// access outside the buffer. Files are built the same way with a byte_writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct byte_reader {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t pos = 0;
  bool failed = false;

  byte_reader() = default;
  byte_reader(const void* bytes, std::size_t length)
      : data(static_cast<const std::uint8_t*>(bytes)), size(length) {}
  explicit byte_reader(const std::vector<std::uint8_t>& bytes) : byte_reader(bytes.data(), bytes.size()) {}

  bool ok() const { return !failed; }
  std::size_t remaining() const { return size - pos; }
  bool at_end() const { return pos == size; }

  std::uint8_t u8();
  std::uint16_t u16();
  std::uint32_t u32();
  std::int8_t s8() { return static_cast<std::int8_t>(u8()); }
  std::int16_t s16() { return static_cast<std::int16_t>(u16()); }
  std::int32_t s32() { return static_cast<std::int32_t>(u32()); }
  // Copies `length` bytes (zeros past the end of the data).
  void bytes(void* out, std::size_t length);
  void skip(std::size_t length);
  // Moves to an absolute offset; past the end marks the reader failed.
  void seek(std::size_t offset);
};

struct byte_writer {
  std::vector<std::uint8_t> out;

  void u8(std::uint8_t v) { out.push_back(v); }
  void u16(std::uint16_t v);
  void u32(std::uint32_t v);
  void s8(std::int8_t v) { u8(static_cast<std::uint8_t>(v)); }
  void s16(std::int16_t v) { u16(static_cast<std::uint16_t>(v)); }
  void s32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  void bytes(const void* data, std::size_t length);
  // Writes `length` bytes of `value`.
  void fill(std::uint8_t value, std::size_t length) { out.insert(out.end(), length, value); }
  // Writes a string into a fixed field of `length` bytes, cut or padded with zeros.
  void fixed_string(const std::string& text, std::size_t length);
};
