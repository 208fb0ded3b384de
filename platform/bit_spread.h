// Eight bits of a byte spread over the eight bytes of a word: byte b of
// bit_spread[v] is 1 when bit 7 - b of v is set, so that a row of eight
// pixels (leftmost first, one byte each, little-endian) is made or masked
// by one word. Used by the planar pictures and the font's glyphs.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

static_assert(std::endian::native == std::endian::little);

constexpr std::array<std::uint64_t, 256> make_bit_spread() {
  std::array<std::uint64_t, 256> table{};
  for (int v = 0; v < 256; ++v)
    for (int b = 0; b < 8; ++b)
      if (v & (0x80 >> b)) table[static_cast<std::size_t>(v)] |= std::uint64_t{1} << (8 * b);
  return table;
}
inline constexpr std::array<std::uint64_t, 256> bit_spread = make_bit_spread();
