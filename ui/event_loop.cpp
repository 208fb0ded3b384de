#include "ui/event_loop.h"

#include "model/game_state.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "ui/dialog_keys.h"
#include "ui/input_queue.h"
#include "ui/windows.h"

// not built yet: the whole loop of the game screen (the computer's dispatch,
// edge scrolling, the game keys, the exit question, the phase caption and the
// idle display). This pass serves the dialogs: it replays queued events,
// reads the mouse and the keyboard and hands clicks and dialog keys on.
void run_event_loop() {
  gfx_show_mouse(1);
  while (!dialog_done) {
    if (replaying_input == 1 && !input_queue) return;
    for (int b = 1; b <= 2 && !dialog_done; b++) {
      unsigned char ascii = 0, extended = 0;
      gfx_poll_key(&ascii, &extended);
      bool took_input = false;
      if (input_queue) {
        int clicked = 0, button = 0, x = 0, y = 0, key = 0, ext = 0;
        pop_input_event(&clicked, &button, &x, &y, &key, &ext);
        ascii = static_cast<unsigned char>(key);
        extended = static_cast<unsigned char>(ext);
        if (clicked) dispatch_click(button, x, y);
        took_input = true;
      } else if (replaying_input == 0) {
        int count = 0, x = 0, y = 0;
        gfx_mouse_buttons(b, &count, &x, &y);
        if (count > 0) {
          dispatch_click(b, x, y);
          took_input = true;
        }
      }
      if (ascii) dialog_key_command(ascii);
      if (took_input) break;
    }
    delay_ms(1);
  }
}
