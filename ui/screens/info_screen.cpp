#include "ui/screens/info_screen.h"

#include <cstdint>

#include "model/state/game_state.h"
#include "model/state/idle.h"
#include "platform/gfx.h"
#include "ui/toolkit/click_wait.h"
#include "ui/toolkit/screen_buffers.h"

namespace {

// The side's flag waves in the corner of the game screen; over a
// full-screen chart that corner is the chart's, so the flag rests until the
// game screen is back.
std::uint8_t banner_before = BANNER_STOPPED;

}  // namespace

void open_info_screen() {
  discard_waiting_key();
  gfx_show_mouse(0);
  save_or_restore_screen(0, 0);
  banner_before = banner_frame;
  banner_frame = BANNER_STOPPED;
}

void wait_on_info_screen(bool idle) {
  gfx_show_mouse(1);
  wait_for_click_or_key(false, idle);
}

void close_info_screen() {
  gfx_show_mouse(0);
  save_or_restore_screen(1, 0);
  banner_frame = banner_before;
  gfx_show_mouse(1);
}
