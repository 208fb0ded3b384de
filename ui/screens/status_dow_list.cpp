// The DoW List: for each major its flag, and under it whom it is at war
// with, allied with and has conquered.
#include <cstdio>
#include <cstring>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/screens/info_screen.h"
#include "ui/screens/nation_lists.h"
#include "ui/screens/status_drawing.h"
#include "ui/screens/status_screens.h"
#include "ui/toolkit/bevel_box.h"
#include "ui/toolkit/fonts.h"

int dow_list_x = 35;

namespace {

constexpr int FIRST_COLUMN_X = 35;
// The lists never start a second column on this screen.
constexpr int COUNT_NEVER_FULL = -50;

void draw_heading(int x, int y, const char* text, const char* underline) {
  font_select(message_font);
  gfx_set_colour(0);
  draw_text_at(x, y, text);
  draw_text_at(x, y + 2, underline);
}

// The names of a list in the small font, or "Nobody" when asked; y ends
// below them.
template <typename Draw>
void draw_names(int x, int& y, int widest, int colour, bool nobody, Draw draw) {
  font_select(small_font);
  gfx_set_colour(colour);
  int count = COUNT_NEVER_FULL;
  int column_x = x;
  draw(column_x, y, count, widest);
  if (nobody && count == COUNT_NEVER_FULL) {
    draw_text_at(x, y, "Nobody");
    y += 12;
  }
}

}  // namespace

void draw_diplomacy_column(int n) {
  int x = dow_list_x;
  draw_flag_box(n, x, 99);
  font_select(message_font);
  font_justify(0, 0);
  gfx_set_colour(0);
  char name[32];
  std::snprintf(name, sizeof name, "  %s", nation_names[n]);
  draw_text_at(x + 26, 112, name);
  if (nation_table[n].status == STATUS_CONQUERED) {
    draw_text_at(x + 26, 136, "Conquered");
    dow_list_x += 104;
    return;
  }
  dow_list_x += 26;
  x = dow_list_x;
  const int widest = font_text_width(name, static_cast<int>(std::strlen(name)));
  draw_heading(x, 136, "At War With:", "__________");
  int y = 148;
  draw_names(x, y, widest, 1, false, [n](int& cx, int& cy, int& count, int& w) { draw_relation_list(n, cx, cy, count, w, REL_AT_WAR); });
  y += 20;
  draw_heading(x, y, "Allied With:", "_________");
  y += 12;
  draw_names(x, y, widest, 12, true, [n](int& cx, int& cy, int& count, int& w) { draw_relation_list(n, cx, cy, count, w, REL_ALLIED); });
  y += 20;
  draw_heading(x, y, "Conquered:", "________");
  y += 12;
  draw_names(x, y, widest, 0, true, [n](int& cx, int& cy, int& count, int& w) { draw_conquered_list(n, cx, cy, count, w); });
  dow_list_x += 78;
}

void show_dow_list() {
  open_info_screen();
  gfx_set_colour(0);
  gfx_fill_rect(3, 635, 43, 438);
  draw_bevel_box(0, 639, 40, 441, 0, 7);
  gfx_set_colour(7);
  gfx_fill_rect(3, 635, 43, 438);
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) draw_diplomacy_column(n);
  wait_on_info_screen(false);
  dow_list_x = FIRST_COLUMN_X;
  close_info_screen();
}
