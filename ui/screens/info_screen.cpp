#include "ui/screens/info_screen.h"

#include "platform/gfx.h"
#include "ui/toolkit/click_wait.h"
#include "ui/toolkit/screen_buffers.h"

void open_info_screen() {
  discard_waiting_key();
  gfx_show_mouse(0);
  save_or_restore_screen(0, 0);
}

void wait_on_info_screen(bool idle) {
  gfx_show_mouse(1);
  wait_for_click_or_key(false, idle);
}

void close_info_screen() {
  gfx_show_mouse(0);
  save_or_restore_screen(1, 0);
  gfx_show_mouse(1);
}
