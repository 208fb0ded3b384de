// Shows one of the game's picture files in the kit's window, as the game
// would: a PCX picture, an FLI/FLC animation (played over and over) or a
// bitmap font (every glyph and a sample line). Esc ends.
//   picture_viewer FILE [--frame N]    (--frame stops an animation at frame N)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/dos.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/keys.h"
#include "platform/pcx.h"

namespace {
// Lowers only the name's characters, so tail must be given in lower case; "INTRO.FLC" matches
// ".flc".
bool ends_with(const std::string& name, const char* tail) {
  std::size_t n = std::strlen(tail);
  if (name.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(name[name.size() - n + i])) != tail[i]) return false;
  return true;
}

// Reads one key per call; any key other than Esc is taken and dropped.
bool escape_pressed() {
  unsigned char ascii, extended;
  gfx_poll_key(&ascii, &extended);
  return ascii == KEY_ESC;
}

// The file is read and decoded only to check it and learn its colour count: 256 colours picks the
// intro mode, anything else the game mode, then gfx_show_pcx draws it from the file by name.
int show_pcx(const char* name) {
  std::vector<std::uint8_t> data;
  pcx_image img;
  if (!dos_read_file(name, &data, PCX_FILE_MOST_BYTES) || !pcx_decode(data.data(), data.size(), &img)) {
    std::fprintf(stderr, "%s: not a PCX picture the kit can show\n", name);
    return 1;
  }
  gfx_set_video_mode(img.colours == 256 ? GFX_MODE_INTRO : GFX_MODE_GAME);
  gfx_show_pcx(name, 0);
  return 0;
}

// Each round reopens the file to play from the start. Frames count from 1, so --frame 5 returns
// after the fifth frame; a stop frame past the end returns after one play-through, while 0 loops
// until Esc.
int play_flic(const char* name, int stop_frame) {
  gfx_set_video_mode(GFX_MODE_INTRO);
  for (;;) {
    gfx_flic_context ctx;
    if (gfx_flic_open(name, &ctx) != 0) {
      std::fprintf(stderr, "%s: not an FLI/FLC animation\n", name);
      return 1;
    }
    for (int frame = 1; gfx_flic_play(&ctx, 1, GFX_FLIC_AT_POSITION) > 0; ++frame) {
      if (frame == stop_frame) return 0;
      if (escape_pressed()) return 0;
    }
    if (stop_frame > 0) return 0;
  }
}

int show_font(const char* name) {
  gfx_set_video_mode(GFX_MODE_GAME);
  if (!font_load(name)) {
    std::fprintf(stderr, "%s: not a font the kit can load\n", name);
    return 1;
  }
  gfx_set_colour(15);
  gfx_fill_rect(0, 639, 0, 479);
  gfx_set_colour(0);
  font_justify(-1, 1);
  int y = 10;
  // Characters 32 to 126 go in rows of 24, so rows start at 32, 56, 80 and 104, the last holding
  // 23; each row drops by the font height plus 6.
  for (int first = 32; first < 127; first += 24, y += font_height() + 6) {
    std::string line;
    for (int c = first; c < first + 24 && c < 127; ++c) line += static_cast<char>(c);
    gfx_move_to(10, y);
    font_draw_text(line.c_str(), static_cast<int>(line.size()));
  }
  static const char sample[] = "Germany declares war on Poland. \x7f_Spring 1939\x7f_";
  gfx_move_to(10, y + 10);
  font_draw_text(sample, sizeof sample - 1);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: picture_viewer FILE [--frame N]\n");
    return 2;
  }
  int stop_frame = argc == 4 && std::strcmp(argv[2], "--frame") == 0 ? std::atoi(argv[3]) : 0;
  std::string name = argv[1];
  gfx_protected_mode_init();
  // .flc and .fli play as animations, .fgf and .fgx load as fonts, and any other name is tried as
  // a PCX picture.
  int status = ends_with(name, ".flc") || ends_with(name, ".fli") ? play_flic(argv[1], stop_frame)
               : ends_with(name, ".fgf") || ends_with(name, ".fgx") ? show_font(argv[1])
                                                                      : show_pcx(argv[1]);
  // A file that fails ends the program at once with status 1; a shown one stays until Esc.
  if (status != 0) dos_exit(status);
  while (!escape_pressed()) delay_ms(10);
  dos_exit(0);
}
