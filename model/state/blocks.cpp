/*
 * Allocates zeroed blocks with calloc and scrubs them before freeing.
 */
#include "model/state/blocks.h"

#include <cstdlib>
#include <cstring>

#include "model/files/fatal_errors.h"

// A zero size still asks for one byte.
void* alloc_block(std::size_t size) { return std::calloc(1, size ? size : 1); }

void* alloc_or_fail(std::size_t size) {
  void* block = alloc_block(size);
  if (!block) fatal_error(11);
  return block;
}

// size must be the block's own size.
void release_block(void* block, std::size_t size) {
  if (!block) return;
  std::memset(block, 0x55, size);
  std::free(block);
}

void fatal_out_of_memory(int fatal_number) { fatal_error(fatal_number); }
