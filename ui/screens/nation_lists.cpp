/*
 * Draws nation names into columns: each name moves y down by NAME_STEP, and the ninth name starts
 * a new column at y 390. The two lists differ only in the test that picks a nation: its relation
 * nibble with a given nation, or its occupier.
 */
#include "ui/screens/nation_lists.h"

#include <string>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/toolkit/fonts.h"

namespace {

constexpr int NEXT_COLUMN_TOP = 390;
constexpr int NAMES_PER_COLUMN = 8;

void draw_name(const char* text, int& x, int& y, int& count, int& widest) {
  // A full column moves x right by the widest name in it plus the gap and starts the width over.
  if (count == NAMES_PER_COLUMN) {
    x += widest + NAME_COLUMN_GAP;
    y = NEXT_COLUMN_TOP;
    count = 0;
    widest = 0;
  }
  gfx_move_to(x, y);
  draw_text(text);
  int w = font_text_width(text, static_cast<int>(std::char_traits<char>::length(text)));
  if (w > widest) widest = w;
  y += NAME_STEP;
  count++;
}

// Draws the listed nations; Nobody only when no other nation is listed.
template <typename Listed>
void draw_nation_list(Listed listed, int& x, int& y, int& count, int& widest) {
  bool any = false;
  // Nobody is left out of the loop and tested after it, so it appears only when the list would
  // otherwise be empty.
  for (int n = 1; n < NATION_NOBODY; n++)
    if (listed(n)) {
      draw_name(nation_names[n], x, y, count, widest);
      any = true;
    }
  if (!any && listed(NATION_NOBODY)) draw_name(nation_names[NATION_NOBODY], x, y, count, widest);
}

}  // namespace

void draw_relation_list(int nation, int& x, int& y, int& count, int& widest, int wanted) {
  draw_nation_list([&](int n) { return relation_state(nation, n) == wanted && !nation_conquered(n); }, x, y, count,
                   widest);
}

void draw_conquered_list(int nation, int& x, int& y, int& count, int& widest) {
  draw_nation_list([&](int n) { return nation_conquered(n) && nation_table[n].occupier == nation; }, x, y, count,
                   widest);
}
