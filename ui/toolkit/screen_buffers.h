// The big buffers of the user interface: four work buffers for map picture
// blocks and the screen copy that dialogs and full-screen notices keep the
// screen in while they are up.
#pragma once

#include <cstdint>

constexpr int WORK_BUFFER_COUNT = 4;
constexpr int WORK_BUFFER_BYTES = 81920;

void alloc_work_buffers();
// Work buffer i (0..3), null when i is out of range or not allocated.
std::uint8_t* get_work_buffer(int i);
void alloc_screen_copy();
// Frees the screen copy and the four work buffers.
void free_work_buffers();
// flag 0 copies the whole screen into the screen copy, any other value copies
// it back. The second argument is not used.
void save_or_restore_screen(int flag, int spare);
