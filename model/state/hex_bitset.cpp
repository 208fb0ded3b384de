/*
 * Clears a hex bitset and tests whether any bit is set.
 */
#include "model/state/hex_bitset.h"

#include <cstring>

#include "model/state/hex_map.h"

void clear_hex_bitset(hex_bitset& set) { std::memset(set.bytes, 0, sizeof set.bytes); }

bool hex_bitset_empty(const hex_bitset& set) {
  // Every byte is ORed in, the spare one too, so a single set bit anywhere makes the set
  // non-empty.
  std::uint8_t any = 0;
  for (std::uint8_t b : set.bytes) any |= b;
  return any == 0;
}
