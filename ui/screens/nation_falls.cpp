// The full-screen notice of a nation's fall, and the calendar's year picture.
#include <cstdio>
#include <cstring>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/toolkit/click_wait.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/screen_buffers.h"
#include "ui/toolkit/sound.h"

namespace {

// Nation 26 on the Allied side is not announced while the Axis is phasing.
const int unannounced_nation = 26;

void draw_centred_line(const char* text, int y) {
  int width = font_text_width(text, static_cast<int>(std::strlen(text)));
  gfx_move_to(310 - width / 2, y);
  draw_text(text);
}

}  // namespace

void draw_year_picture() {
  char name[32];
  std::snprintf(name, sizeof name, "cal%d.pcx", turn_number / 4 + 1);
  gfx_move_to(415, 162);
  gfx_show_pcx(name, GFX_PCX_AT_POSITION | GFX_PCX_KEEP_PALETTE);
}

void show_nation_falls_screen(const char* name, int side, int nation, int kind) {
  if (nation == unannounced_nation && side == SIDE_ALLIES && phasing_side == SIDE_AXIS) return;
  gfx_show_mouse(0);
  save_or_restore_screen(0, 0);
  gfx_move_to(160, 120);
  gfx_show_pcx(side == SIDE_AXIS ? "gmantemp.pcx" : "alistemp.pcx", GFX_PCX_AT_POSITION | GFX_PCX_KEEP_PALETTE);
  draw_year_picture();
  load_large_font();
  font_select(large_font);
  font_justify(-1, -1);
  gfx_set_colour(0);
  draw_centred_line(name, 215);
  if (kind == 0) draw_centred_line("Falls", 245);
  if (kind == 1) draw_centred_line("Captured", 245);
  discard_waiting_key();
  play_sound(nation == NATION_USSR ? "surren.raw" : side == SIDE_ALLIES ? "allies.raw" : "axis.raw");
  gfx_show_mouse(1);
  wait_for_click_or_key(false);
  gfx_show_mouse(0);
  save_or_restore_screen(1, 0);
  gfx_show_mouse(1);
}
