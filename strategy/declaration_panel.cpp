#include "strategy/declaration_panel.h"

#include <cstring>

#include "model/codes.h"
#include "model/game_state.h"
#include "model/nations.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/fonts.h"

// not built yet: the flag bar of the declarations of war.
void draw_dow_flag_bar() {}
void dow_flag_bar_click(int, int, int, int) {}

namespace {

void draw_listed_name(int nation, int x, int& y, int& count, int& widest) {
  const char* name = nation_names[nation];
  gfx_move_to(x, y);
  draw_text(name);
  int width = font_text_width(name, static_cast<int>(std::strlen(name)));
  if (width > widest) widest = width;
  count++;
  y += 9;
}

}  // namespace

// not built yet: one name under the other, without the flag bar's columns.
void draw_relation_list(int nation, int& x, int& y, int& count, int& widest, int wanted) {
  for (int k = 1; k < NATION_COUNT; k++)
    if (relation_state(nation, k) == wanted && nation_table[k].status != STATUS_CONQUERED)
      draw_listed_name(k, x, y, count, widest);
}

void draw_conquered_list(int nation, int& x, int& y, int& count, int& widest) {
  for (int k = 1; k < NATION_COUNT; k++)
    if (nation_table[k].status == STATUS_CONQUERED && nation_table[k].occupier == nation)
      draw_listed_name(k, x, y, count, widest);
}
