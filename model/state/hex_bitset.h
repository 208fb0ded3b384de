// One bit per hex of the map: 40 rows of 7 bytes plus one spare byte. Hex
// (x, y) is bit 0x80 >> (x mod 8) of byte y * 7 + x / 8. The path search
// keeps its visited hexes in these, and the opening-control files use the
// same layout.
#pragma once

#include <cstdint>

#include "model/state/hex_map.h"

constexpr int HEX_BITSET_BYTES = 281;

struct hex_bitset {
  std::uint8_t bytes[HEX_BITSET_BYTES];
};

// The byte and the bit of hex (x, y) on the grid.
constexpr int hex_bit_byte(int x, int y) { return y * 7 + x / 8; }
constexpr std::uint8_t hex_bit_mask(int x) { return static_cast<std::uint8_t>(0x80 >> (x % 8)); }

void clear_hex_bitset(hex_bitset& set);
bool hex_bitset_empty(const hex_bitset& set);
// Hexes off the grid are never marked and never read as marked. Inline:
// the path search asks them for every step it tries.
inline void mark_hex_bit(hex_bitset& set, int x, int y) {
  if (hex_in_grid(x, y)) set.bytes[hex_bit_byte(x, y)] |= hex_bit_mask(x);
}
inline bool hex_bit_set(const hex_bitset& set, int x, int y) {
  return hex_in_grid(x, y) && (set.bytes[hex_bit_byte(x, y)] & hex_bit_mask(x)) != 0;
}
