// The globals block of a saved game (the 1124 bytes after the description).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/byte_io.h"

constexpr std::size_t SAVED_GLOBALS_OFFSET = 180;
constexpr std::size_t SAVED_GLOBALS_BYTES = 1124;
// The spare run of 35 bytes (file offsets 366..400) that holds this
// program's own record.
constexpr std::size_t OWN_RECORD_OFFSET = 366;
constexpr std::size_t OWN_RECORD_BYTES = 35;

void write_saved_globals(byte_writer& out);
// Where a saved global (or element `index` of a saved array) lies in the
// file; `value` is the address of the global, `copy` 1 the second place of
// a global stored twice. 0 for a global not saved there.
std::size_t saved_global_offset(const void* value, int index = 0, int copy = 0);
void read_saved_globals(byte_reader& in);
// The spare bytes as last loaded (zero in a new game), indexed by offset
// within the block; the writer copies them into the file.
std::uint8_t* carried_global_bytes();
void forget_carried_globals();
