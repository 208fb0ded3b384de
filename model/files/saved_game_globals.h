// The globals block of a saved game (the 1124 bytes after the description).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/byte_io.h"

constexpr std::size_t SAVED_GLOBALS_OFFSET = 180;
constexpr std::size_t SAVED_GLOBALS_BYTES = 1124;
// The spare run of 35 bytes (file offsets 366..400) that holds this
// program's own record.
constexpr std::size_t OWN_RECORD_OFFSET = 366;
constexpr std::size_t OWN_RECORD_BYTES = 35;

// Counts of strategic-warfare factors, BRPs and redeployments: far above
// any that play reaches, low enough that no sum of them overflows.
constexpr std::int32_t SAVED_MOST_AMOUNT = 99999;

void write_saved_globals(byte_writer& out);
// Where a saved global (or element `index` of a saved array) lies in the
// file; `value` is the address of the global, `copy` 1 the second place of
// a global stored twice. 0 for a global not saved there.
std::size_t saved_global_offset(const void* value, int index = 0, int copy = 0);
void read_saved_globals(byte_reader& in);
// Every element of every saved global (spare bytes aside), in file order:
// where it lies, and the values play can give it.
struct saved_global_range {
  const char* name;
  int index;  // within an array; -1 for a single value
  std::size_t offset;  // in the file
  bool is_byte;
  std::int32_t lo, hi;
  const char* fault;  // what a value outside lo..hi is
};
std::vector<saved_global_range> saved_global_ranges();
// The spare bytes as last loaded (zero in a new game), indexed by offset
// within the block; the writer copies them into the file.
std::uint8_t* carried_global_bytes();
void forget_carried_globals();
