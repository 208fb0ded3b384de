// Shows the graphics kit at work in a window: shapes, a packed picture and
// text, and answers the mouse: a left click rings the place and names it, a
// right click clears the rings, Esc (or closing the window) ends.
//
// Run it in the generated game directory so that it finds the fonts:
//   cd build/game && ../tools/kit_demo [--click X Y]
// --click queues a left click at (X, Y) as if the player had made it.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/dos.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/keys.h"

namespace {
// A 30x30 packed picture: a counter with a border, a field and a cross.
void make_counter(std::uint8_t* out) {
  for (int row = 0; row < 30; ++row)
    for (int col = 0; col < 30; ++col) {
      int colour = 12;
      if (row < 2 || row > 27 || col < 2 || col > 27) colour = 0;
      else if (row == col || row == 29 - col) colour = 15;
      else if (row > 20) colour = 9;
      std::uint8_t& b = out[row * 15 + col / 2];
      b = static_cast<std::uint8_t>((col & 1) ? (b & 0xF0) | colour : colour << 4);
    }
}

void draw_scene(int font) {
  gfx_set_colour(1);
  gfx_fill_rect(0, 639, 0, 479);
  gfx_set_colour(7);
  gfx_fill_rect(20, 619, 20, 459);
  gfx_set_colour(0);
  gfx_draw_box(20, 619, 20, 459);
  for (int i = 0; i < 16; ++i) {
    gfx_set_colour(i);
    gfx_fill_rect(40 + i * 30, 65 + i * 30, 40, 70);
  }
  gfx_set_colour(4);
  gfx_move_to(40, 100);
  gfx_line_to(300, 220);
  gfx_set_colour(2);
  gfx_move_to(40, 220);
  gfx_dashed_line_to(300, 100, 0xF0F0);
  gfx_set_colour(14);
  gfx_move_to(420, 170);
  gfx_fill_circle(50);
  gfx_set_colour(0);
  gfx_circle(50);
  static std::uint8_t counter[15 * 30];
  make_counter(counter);
  for (int i = 0; i < 6; ++i) {
    gfx_move_to(60 + i * 36, 300);
    gfx_put_packed_image(counter, 15, 30);
  }
  gfx_set_colour(0);
  if (font) {
    font_select(font);
    font_justify(-1, -1);
    gfx_move_to(40, 350);
    static const char title[] = "Morvane graphics kit: \x7f_click\x7f_ anywhere";
    font_draw_text(title, sizeof title - 1);
    gfx_move_to(40, 380);
    static const char help[] = "Left: ring   Right: clear   Esc: quit";
    font_draw_text(help, sizeof help - 1);
  }
  gfx_rom_text_justify(0, 0);
  gfx_set_colour(15);
  gfx_move_to(320, 440);
  static const char rom[] = "BIOS font text, centred";
  gfx_rom_text(rom, sizeof rom - 1);
}

void ring_click(int font, int x, int y) {
  gfx_set_colour(13);
  gfx_move_to(x, y);
  gfx_circle(12);
  gfx_circle(6);
  if (!font) return;
  char text[32];
  std::snprintf(text, sizeof text, "%d, %d", x, y);
  gfx_set_colour(0);
  font_justify(-1, -1);
  gfx_move_to(x + 16, y);
  font_draw_text(text, static_cast<int>(std::strlen(text)));
}
}  // namespace

int main(int argc, char** argv) {
  gfx_protected_mode_init();
  gfx_set_video_mode(GFX_MODE_GAME);
  int font = font_load("message.fgf");
  if (!font) std::fprintf(stderr, "message.fgf not found: run in the game directory for text\n");
  draw_scene(font);
  gfx_init_mouse();
  gfx_show_mouse(1);
  if (argc == 4 && std::strcmp(argv[1], "--click") == 0)
    host_queue_mouse_press(1, std::atoi(argv[2]), std::atoi(argv[3]));
  for (;;) {
    int count, x, y;
    gfx_mouse_buttons(1, &count, &x, &y);
    if (count) ring_click(font, x, y);
    gfx_mouse_buttons(2, &count, &x, &y);
    if (count) draw_scene(font);
    unsigned char ascii, extended;
    gfx_poll_key(&ascii, &extended);
    if (ascii == KEY_ESC) break;
    delay_ms(5);
  }
  gfx_set_video_mode(GFX_MODE_TEXT);
  dos_exit(0);
}
