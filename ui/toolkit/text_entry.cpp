// The one-line text entry: a prompt and a field edited from the keyboard.
#include <cstring>

#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/keys.h"
#include "ui/toolkit/bevel_box.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/screen_buffers.h"

namespace {

// Repaints the field's fixed rectangle before drawing, so a shortened text leaves no trace; an
// empty text stops after the fill.
void draw_field(const char* text) {
  gfx_set_colour(8);
  gfx_fill_rect(38, 601, 242, 257);
  if (!text[0]) return;
  font_select(message_font);
  font_justify(-1, -1);
  gfx_set_colour(15);
  gfx_move_to(41, 254);
  draw_text(text);
}

}  // namespace

int enter_text(const char* prompt, char* buffer, int buffer_size) {
  gfx_show_mouse(0);
  save_or_restore_screen(0, 0);
  draw_bevel_box(30, 609, 214, 265, 0, 7);
  font_select(message_font);
  font_justify(-1, 1);
  gfx_set_colour(0);
  gfx_move_to(38, 222);
  draw_text(prompt);
  // Editing starts from the buffer's current text, cut to buffer_size - 1 characters and
  // terminated. A buffer_size of 0 or less gives an empty start and accepts no typing.
  int length = static_cast<int>(strnlen(buffer, static_cast<std::size_t>(buffer_size > 0 ? buffer_size - 1 : 0)));
  if (buffer_size > 0) buffer[length] = '\0';
  draw_field(buffer);
  for (;;) {
    unsigned char ascii = 0, extended = 0;
    gfx_wait_key(&ascii, &extended);
    if (ascii == KEY_ENTER) break;
    // Esc empties the field, Backspace drops the last character, and printable ASCII is appended
    // while room remains; any other key redraws nothing. Enter ends the loop, restores the screen
    // and returns 1.
    if (ascii == KEY_ESC && length > 0) {
      length = 0;
    } else if (ascii == KEY_BACKSPACE && length > 0) {
      length--;
    } else if (ascii >= 32 && ascii <= 126 && length < buffer_size - 1) {
      buffer[length++] = static_cast<char>(ascii);
    } else {
      continue;
    }
    buffer[length] = '\0';
    draw_field(buffer);
  }
  save_or_restore_screen(1, 0);
  gfx_show_mouse(1);
  return 1;
}
