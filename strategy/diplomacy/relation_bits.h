// Setting and clearing the bits of two nations' relation bytes toward each
// other, one bit at a time (a whole nibble is never written here).
#pragma once

#include <cstdint>

#include "model/state/nations.h"

// ORs the bits into a's byte toward b and b's byte toward a.
inline void add_relation_bits(int a, int b, int bits) {
  nation_table[a].relation[b] = static_cast<std::uint8_t>(nation_table[a].relation[b] | bits);
  nation_table[b].relation[a] = static_cast<std::uint8_t>(nation_table[b].relation[a] | bits);
}

// Clears the bits in both bytes.
inline void clear_relation_bits(int a, int b, int bits) {
  nation_table[a].relation[b] = static_cast<std::uint8_t>(nation_table[a].relation[b] & ~bits);
  nation_table[b].relation[a] = static_cast<std::uint8_t>(nation_table[b].relation[a] & ~bits);
}

inline bool relation_has(int a, int b, int bits) { return (nation_table[a].relation[b] & bits) != 0; }
