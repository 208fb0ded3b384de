/*
 * Clears a hex bitset by zeroing every byte of its storage.
 */
#include "model/hex_bitset.h"

#include <cstring>

#include "model/hex_map.h"

void clear_hex_bitset(hex_bitset& set) { std::memset(set.bytes, 0, sizeof set.bytes); }


