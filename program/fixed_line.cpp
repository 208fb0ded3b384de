/*
 * Appends text and numbers into the line's fixed buffer, cutting off what does not fit, then
 * writes it out with the bare write call.
 */
#include "program/fixed_line.h"

#include <cerrno>

#include <unistd.h>

void fixed_line::add(const char* words) {
  while (*words && length + 1 < CAPACITY) text[length++] = *words++;
  text[length] = '\0';
}

void fixed_line::add_number(std::int64_t value) {
  char digits[21];  // the longest: a sign, 19 digits and the zero byte
  char* first = digits + sizeof digits - 1;
  *first = '\0';
  // Negating in unsigned arithmetic covers the most negative value, whose magnitude
  // 9223372036854775808 no signed 64-bit value holds.
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  do {
    *--first = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude);
  if (value < 0) *--first = '-';
  add(first);
}

void fixed_line::add_hex16(std::uint64_t value) {
  char hex[17];
  // Fills from the last digit back, four bits a pass, so 255 gives fourteen zeros then "ff".
  for (int i = 15; i >= 0; --i, value >>= 4) hex[i] = "0123456789abcdef"[value & 15];
  hex[16] = '\0';
  add(hex);
}

void fixed_line::write_to(int fd) const {
  std::size_t written = 0;
  while (written < length) {
    const ssize_t n = write(fd, text + written, length - written);
    if (n < 0 && errno == EINTR) continue;
    // An interrupted write is retried; any other failure or a zero-byte write stops, leaving the
    // rest unwritten.
    if (n <= 0) return;
    written += static_cast<std::size_t>(n);
  }
}
