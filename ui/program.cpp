/*
 * Starts the program. A computer-game request is handled first. The start video mode is then
 * saved, the work buffers and sound are set up, and with exactly one argument that argument sets
 * svga_chipset and the intro plays. Last, the game mode and palette are set and the set-up screen
 * runs.
 */
#include "ui/program.h"

#include <cstdlib>

#include "model/game_state.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "ui/front_end.h"
#include "ui/computer_game.h"
#include "ui/intro.h"
#include "ui/screen_buffers.h"
#include "ui/sound.h"

void run_program(int argc, char** argv) {
  if (is_computer_game_request(argc, argv)) run_computer_game(argc, argv);
  // abort_with_message returns to this mode, so it is read before any mode change.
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
  // The set-up screen ends only through one of its buttons.
  dos_exit(0);
}
