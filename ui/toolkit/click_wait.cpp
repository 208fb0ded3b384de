#include "ui/toolkit/click_wait.h"

#include "model/state/idle.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "ui/toolkit/event_loop.h"

namespace {

// Ticks of the BIOS clock a full-screen notice stays up when nobody is at
// the machine (a second and a half).
constexpr std::uint32_t UNATTENDED_NOTICE_TICKS = 27;
// The longest rest of a notice whose banner stands still.
constexpr int NOTICE_REST_MS = 25;

bool waiting = false;

// Marks the wait for as long as it lasts.
struct notice_wait {
  notice_wait() { waiting = true; }
  ~notice_wait() { waiting = false; }
};

}  // namespace

bool notice_waiting() { return waiting; }

void discard_waiting_key() {
  unsigned char ascii = 0, extended = 0;
  if (dos_key_waiting()) gfx_poll_key(&ascii, &extended);
}

void wait_for_click_or_key(bool any_button, bool idle) {
  const int last_button = any_button ? 2 : 1;
  int count = 0, x = 0, y = 0;
  // Presses made before the wait began do not count.
  for (int b = 1; b <= last_button; b++) gfx_mouse_buttons(b, &count, &x, &y);
  const std::uint32_t shown_at = dos_bios_ticks();
  const notice_wait marked;
  for (;;) {
    if (nobody_at_machine() && dos_bios_ticks() - shown_at >= UNATTENDED_NOTICE_TICKS) return;
    if (dos_key_waiting()) {
      discard_waiting_key();
      return;
    }
    for (int b = 1; b <= last_button; b++) {
      gfx_mouse_buttons(b, &count, &x, &y);
      if (count > 0) return;
    }
    if (idle) idle_tick();
    // Sleeps until the banner moves next, woken by an input. Under the
    // headless host with nothing to feed input, a notice for a person rests
    // rather than spins.
    const int banner_ms = idle ? ms_until_banner_moves() : -1;
    rest_for_input(1, banner_ms >= 0 ? banner_ms : NOTICE_REST_MS);
    if (!nobody_at_machine()) host_rest_when_unfed(NOTICE_REST_MS);
  }
}
