// The full-screen notice of a nation's fall, and the calendar's year picture.
#include <cstdio>
#include <cstring>

#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/screens/status_drawing.h"
#include "ui/toolkit/click_wait.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/picture_or_fail.h"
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

// A major of the side is in the war while it is at war with a major of the
// other side: the USSR of 1939 sets up with the Allies but stands aside
// until it is at war with Germany or Italy, and so does Italy with the Axis.
bool in_the_war(int n, int side) {
  const int order = side == SIDE_AXIS ? ORDER_AXIS_MAJOR : ORDER_ALLIED_MAJOR;
  if (nation_table[n].setup_order != order) return false;
  for (int m = 1; m <= LAST_MAJOR; ++m)
    if ((m == NATION_GERMANY || m == NATION_ITALY) != (side == SIDE_AXIS) && at_war_both_ways(n, m)) return true;
  return false;
}

// The communique's flags: the majors of its side now in the war, centred
// on the picture's flag row, so that a neutral United States or USSR shows
// none.
void draw_side_flags(int side) {
  constexpr int FLAG_STEP = 64, FLAG_ROW_BOTTOM = 329;
  int majors[LAST_MAJOR] = {}, count = 0;
  for (int n : {NATION_BRITAIN, NATION_USA, NATION_USSR, NATION_FRANCE, NATION_GERMANY, NATION_ITALY})
    if (nation_table && in_the_war(n, side)) majors[count++] = n;
  int x = 320 - (FLAG_STEP * count - (FLAG_STEP - 55)) / 2;
  for (int k = 0; k < count; ++k, x += FLAG_STEP) draw_flag_box(majors[k], x, FLAG_ROW_BOTTOM);
}

}  // namespace

void draw_year_picture() {
  char name[32];
  std::snprintf(name, sizeof name, "cal%d.pcx", turn_number / 4 + 1);
  gfx_move_to(415, 162);
  show_pcx_or_fail(name, GFX_PCX_AT_POSITION | GFX_PCX_KEEP_PALETTE);
}

void show_nation_falls_screen(const char* name, int side, int nation, int kind) {
  if (nation == unannounced_nation && side == SIDE_ALLIES && phasing_side == SIDE_AXIS) return;
  gfx_show_mouse(0);
  save_or_restore_screen(0, 0);
  gfx_move_to(160, 120);
  show_pcx_or_fail(side == SIDE_AXIS ? "gmantemp.pcx" : "alistemp.pcx", GFX_PCX_AT_POSITION | GFX_PCX_KEEP_PALETTE);
  draw_side_flags(side);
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
