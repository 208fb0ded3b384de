// A line of text made in a buffer of its own, with neither the allocator
// nor the standard output's lock: what a signal's handler may still do.
#pragma once

#include <cstddef>
#include <cstdint>

struct fixed_line {
  static constexpr std::size_t CAPACITY = 320;
  char text[CAPACITY] = {};  // always ends in a zero byte
  std::size_t length = 0;

  // Each adds what fits; the rest is cut off.
  void add(const char* words);
  void add_number(std::int64_t value);
  // Sixteen lower-case hexadecimal digits.
  void add_hex16(std::uint64_t value);
  // Writes the line to the file descriptor, whole unless the write fails.
  void write_to(int fd) const;
};
