#include "ui/toolkit/dialog_frame.h"

#include <cstdint>
#include <vector>

#include "platform/gfx.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/windows.h"

namespace {

// One kept screen for each open frame, the innermost last.
std::vector<std::vector<std::uint8_t>> kept_screens;
// dialog_mode of each open frame's caller, restored on closing.
std::vector<int> outer_modes;

void put_screen(const std::vector<std::uint8_t>& screen) {
  gfx_move_to(0, GFX_PAGE_HEIGHT - 1);
  gfx_put_block(screen.data(), GFX_PAGE_WIDTH, GFX_PAGE_HEIGHT);
}

}  // namespace

void open_dialog_frame() {
  outer_modes.push_back(dialog_mode);
  park_window_list();
  gfx_show_mouse(0);
  std::vector<std::uint8_t> screen(static_cast<std::size_t>(gfx_block_bytes(GFX_PAGE_WIDTH, GFX_PAGE_HEIGHT)));
  gfx_move_to(0, GFX_PAGE_HEIGHT - 1);
  gfx_get_block(screen.data(), GFX_PAGE_WIDTH, GFX_PAGE_HEIGHT);
  kept_screens.push_back(std::move(screen));
}

void run_dialog(int mode) {
  dialog_mode = mode;
  gfx_show_mouse(1);
  run_event_loop();
}

void restore_dialog_screen() {
  if (!kept_screens.empty()) put_screen(kept_screens.back());
}

void close_dialog_frame() {
  gfx_show_mouse(0);
  if (!kept_screens.empty()) {
    put_screen(kept_screens.back());
    kept_screens.pop_back();
  }
  restore_window_list();
  dialog_mode = outer_modes.empty() ? 0 : outer_modes.back();
  if (!outer_modes.empty()) outer_modes.pop_back();
  dialog_done = 0;
  // A step that began while the dialog was up drew its caption on the
  // screen the dialog has just put back: draw it again over that screen.
  if (dialog_mode == 0) redraw_window(WIN_PHASE_NAME);
  gfx_show_mouse(1);
}
