// Memory blocks of the game. Every block is zeroed when allocated and
// filled with 0x55 before it is released, so a stale pointer reads a
// recognisable pattern.
#pragma once

#include <cstddef>
#include <new>

// A zeroed block, or null when memory is exhausted.
void* alloc_block(std::size_t size);
// A zeroed block; fatal 11 when memory is exhausted.
void* alloc_or_fail(std::size_t size);
// Fills the block with 0x55 and releases it; nothing for null.
void release_block(void* block, std::size_t size);

// A new record with its fields at their initial values; fatal error
// `fatal_number` when memory is exhausted.
template <class T>
T* new_record(int fatal_number);
// Releases a record made by new_record (0x55 fill); nothing for null.
template <class T>
void delete_record(T* record) {
  if (!record) return;
  record->~T();
  release_block(record, sizeof(T));
}

[[noreturn]] void fatal_out_of_memory(int fatal_number);

template <class T>
T* new_record(int fatal_number) {
  void* block = alloc_block(sizeof(T));
  if (!block) fatal_out_of_memory(fatal_number);
  return new (block) T();
}
