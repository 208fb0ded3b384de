/*
 * Shows the game-over picture for a victory level, then leaves the program. end_game grades the
 * game through current_victory_level. end_game_at_level records the level and switches to the
 * game-over mode. It then shows the screen for 190 ticks, restores the starting video mode, frees
 * the game data and buffers, and exits through dos_exit.
 */
#include "game/game_over.h"

#include <cstdio>

#include "model/files/game_data.h"
#include "model/rules/mode_machine.h"
#include "model/rules/victory.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/picture_or_fail.h"
#include "ui/toolkit/screen_buffers.h"
#include "ui/toolkit/screen_teardown.h"

namespace {

void draw_text_at(int x, int y, const char* text) {
  gfx_move_to(x, y);
  draw_text(text);
}

}  // namespace

void show_game_over(int level) {
  gfx_show_mouse(0);
  save_or_restore_screen(0, 0);
  gfx_set_colour(0);
  gfx_dissolve_fill();
  char line[80];
  // A stalemate shows only its picture with no text. Lower levels get the Allied picture with one
  // line, and higher levels another picture with two lines.
  if (level == VICTORY_STALEMATE) {
    gfx_move_to(150, 100);
    show_pcx_or_fail("wall.pcx", GFX_PCX_AT_POSITION | GFX_PCX_KEEP_PALETTE);
  } else {
    int font = load_font_or_fail("conq18.fgf");
    font_justify(-1, -1);
    gfx_move_to(150, 100);
    gfx_set_colour(15);
    if (level < VICTORY_STALEMATE) {
      show_pcx_or_fail("vic_alli.pcx", GFX_PCX_AT_POSITION | GFX_PCX_KEEP_PALETTE);
      std::snprintf(line, sizeof line, "Game Over: %s Victory", victory_level_names[level]);
      draw_text_at(170, 200, line);
    } else {
      show_pcx_or_fail("nazi.pcx", GFX_PCX_AT_POSITION | GFX_PCX_KEEP_PALETTE);
      draw_text_at(250, 195, "Game Over");
      std::snprintf(line, sizeof line, "%s Victory", victory_level_names[level]);
      draw_text_at(215, 215, line);
    }
    // The font is unloaded only when its handle is non-zero.
    if (font) font_unload(font);
  }
  gfx_wait_ticks(190);
  gfx_show_mouse(1);
}

void end_game() { end_game_at_level(current_victory_level()); }

void end_game_at_level(int level) {
  game_over_level = level;
  set_mode(MODE_GAME_OVER, 0);
  show_game_over(level);
  gfx_set_video_mode(start_video_mode);
  free_game_and_screen_data();
  free_work_buffers();
  std::printf("Exiting Morvane...\n");
  std::fflush(stdout);
  dos_exit(-1);
}
