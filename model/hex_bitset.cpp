#include "model/hex_bitset.h"

#include <cstring>

#include "model/hex_map.h"

namespace {

int byte_index(int x, int y) { return y * 7 + x / 8; }
std::uint8_t bit_of(int x) { return static_cast<std::uint8_t>(0x80 >> (x % 8)); }

}  // namespace

void clear_hex_bitset(hex_bitset& set) { std::memset(set.bytes, 0, sizeof set.bytes); }

void mark_hex_bit(hex_bitset& set, int x, int y) {
  if (hex_in_grid(x, y)) set.bytes[byte_index(x, y)] |= bit_of(x);
}

bool hex_bit_set(const hex_bitset& set, int x, int y) {
  return hex_in_grid(x, y) && (set.bytes[byte_index(x, y)] & bit_of(x)) != 0;
}
