/*
 * Manages the single phase work record. set_work_buffer releases the current record, allocates a
 * block sized for the requested type, and constructs the record in place so its fields take their
 * declared defaults, for example air_cell = 99 rather than 0. The typed accessors return the
 * record only while work_buffer_type matches their type. The type stays set until set_work_buffer
 * changes it, so release_work_buffer can still tell which record it holds.
 */
#include "model/state/work_buffer.h"

#include <new>

#include "model/state/blocks.h"
#include "model/state/grants_work.h"
#include "model/state/movement_work.h"
#include "model/state/redeploy_work.h"

void* work_buffer = nullptr;
std::uint8_t work_buffer_type = WORKBUF_NONE;

int work_buffer_size(int type) {
  switch (type) {
    case WORKBUF_NONE: return 0;
    case WORKBUF_SETUP: return static_cast<int>(sizeof(setup_work_rec));
    case WORKBUF_DECLARATION: return static_cast<int>(sizeof(declaration_work_rec));
    case WORKBUF_FRONTS: return static_cast<int>(sizeof(fronts_work_rec));
    case WORKBUF_MOVEMENT: return static_cast<int>(sizeof(movement_work_rec));
    case WORKBUF_GRANTS: return static_cast<int>(sizeof(grants_work_rec));
    case WORKBUF_REDEPLOY: return static_cast<int>(sizeof(redeploy_work_rec));
    default: return -1;
  }
}

namespace {

// Every work record starts with its fields at their initial values.
void construct_record(int type, void* block) {
  switch (type) {
    case WORKBUF_SETUP: new (block) setup_work_rec(); break;
    case WORKBUF_DECLARATION: new (block) declaration_work_rec(); break;
    case WORKBUF_FRONTS: new (block) fronts_work_rec(); break;
    case WORKBUF_MOVEMENT: new (block) movement_work_rec(); break;
    case WORKBUF_GRANTS: new (block) grants_work_rec(); break;
    case WORKBUF_REDEPLOY: new (block) redeploy_work_rec(); break;
    default: break;
  }
}

void release_work_buffer() {
  // A movement record owns further records, which are released before its block goes.
  if (work_buffer && work_buffer_type == WORKBUF_MOVEMENT)
    release_movement_records(*static_cast<movement_work_rec*>(work_buffer));
  int size = work_buffer_size(work_buffer_type);
  // The block is released with the size of the type it was allocated for, which is why the type is
  // read here before being changed.
  if (work_buffer && size > 0) release_block(work_buffer, static_cast<std::size_t>(size));
  work_buffer = nullptr;
}

}  // namespace

int set_work_buffer(int type) {
  std::uint8_t wanted = static_cast<std::uint8_t>(type);
  // Asking again for the current type keeps the record: two calls for WORKBUF_MOVEMENT leave the
  // first call's contents in place. WORKBUF_NONE needs no block, so it also returns 1 at once.
  if (wanted == work_buffer_type && (work_buffer || work_buffer_size(wanted) <= 0)) return 1;
  release_work_buffer();
  int size = work_buffer_size(wanted);
  if (size > 0) {
    void* block = alloc_block(static_cast<std::size_t>(size));
    if (!block) {
      // The type must never name a buffer that is not there.
      work_buffer_type = WORKBUF_NONE;
      return 0;
    }
    // The record is constructed before the pointer is published.
    construct_record(wanted, block);
    work_buffer = block;
  }
  work_buffer_type = wanted;
  return 1;
}

setup_work_rec* setup_work() {
  return work_buffer_type == WORKBUF_SETUP ? static_cast<setup_work_rec*>(work_buffer) : nullptr;
}
declaration_work_rec* declaration_work() {
  return work_buffer_type == WORKBUF_DECLARATION ? static_cast<declaration_work_rec*>(work_buffer) : nullptr;
}
fronts_work_rec* fronts_work() {
  return work_buffer_type == WORKBUF_FRONTS ? static_cast<fronts_work_rec*>(work_buffer) : nullptr;
}
