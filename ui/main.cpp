// The program's entry point: the intro when one argument is given, then the
// set-up screen, from which a game starts.
#include <cstdlib>

#include "model/game_state.h"
#include "platform/gfx.h"
#include "ui/front_end.h"
#include "ui/intro.h"
#include "ui/screen_buffers.h"
#include "ui/sound.h"

int main(int argc, char** argv) {
  start_video_mode = gfx_get_video_mode();
  gfx_protected_mode_init();
  alloc_work_buffers();
  init_sound();
  if (argc == 2) {
    svga_chipset = std::atoi(argv[1]);
    play_intro();
  }
  gfx_set_video_mode(GFX_MODE_GAME);
  gfx_show_pcx("palette.pcx", GFX_PCX_AT_POSITION);
  gfx_show_mouse(1);
  run_front_end();
  return 0;
}
