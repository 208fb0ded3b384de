#include "model/state/hex_bitset.h"

#include <cstring>

#include "model/state/hex_map.h"

void clear_hex_bitset(hex_bitset& set) { std::memset(set.bytes, 0, sizeof set.bytes); }


