/*
 * Allocates on demand, and frees, the work buffers and a full-page screen copy, aborting the game
 * when memory runs out. save_or_restore_screen allocates the copy itself. A restore before any
 * save leaves the screen alone, because screen_saved stays false until a save.
 */
#include "ui/toolkit/screen_buffers.h"

#include <new>

#include "platform/gfx.h"
#include "ui/toolkit/messages.h"

namespace {

std::uint8_t* work_buffers[WORK_BUFFER_COUNT] = {};
std::uint8_t* screen_copy = nullptr;
bool screen_saved = false;

}  // namespace

void alloc_work_buffers() {
  for (std::uint8_t*& buffer : work_buffers) {
    if (buffer) continue;
    // The buffers are zero-filled, and a buffer already allocated is kept, so a second call
    // allocates nothing new.
    buffer = new (std::nothrow) std::uint8_t[WORK_BUFFER_BYTES]();
    if (!buffer) abort_with_message("Out of memory for the work buffers.");
  }
}

std::uint8_t* get_work_buffer(int i) { return i >= 0 && i < WORK_BUFFER_COUNT ? work_buffers[i] : nullptr; }

void alloc_screen_copy() {
  if (screen_copy) return;
  screen_copy = new (std::nothrow) std::uint8_t[static_cast<std::size_t>(GFX_PAGE_WIDTH) * GFX_PAGE_HEIGHT]();
  if (!screen_copy) abort_with_message("Out of memory for the screen copy.");
  screen_saved = false;
}

void free_work_buffers() {
  for (std::uint8_t*& buffer : work_buffers) {
    delete[] buffer;
    buffer = nullptr;
  }
  delete[] screen_copy;
  screen_copy = nullptr;
  screen_saved = false;
}

void save_or_restore_screen(int flag, int) {
  alloc_screen_copy();
  int bytes = gfx_block_bytes(GFX_PAGE_WIDTH, GFX_PAGE_HEIGHT);
  // When the platform reports a block size that is empty or larger than the copy, both the save
  // and the restore are skipped.
  if (bytes <= 0 || bytes > GFX_PAGE_WIDTH * GFX_PAGE_HEIGHT) return;
  gfx_move_to(0, GFX_PAGE_HEIGHT - 1);
  if (flag == 0) {
    gfx_get_block(screen_copy, GFX_PAGE_WIDTH, GFX_PAGE_HEIGHT);
    screen_saved = true;
  } else if (screen_saved) {
    gfx_put_block(screen_copy, GFX_PAGE_WIDTH, GFX_PAGE_HEIGHT);
  }
}
