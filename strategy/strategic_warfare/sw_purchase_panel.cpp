/*
 * Redraws the strategic warfare purchase panel inside the hex information window for the nation in
 * sw_buy_nation. draw_sw_purchase clears the panel area, then draws the window's buttons, the two
 * counter pictures from sw_counter_images, a title with the BRPs still to spend, the nation
 * banner, and the per-nation totals and purchase counts. Every call repaints the whole panel, so
 * it can follow any change of count.
 */
#include "strategy/strategic_warfare/sw_purchase_panel.h"

#include <cstdio>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "strategy/strategic_warfare/sw_purchase.h"
#include "ui/screens/nation_banner.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int FIRST_COLUMN_X = 254;
constexpr int SECOND_COLUMN_X = 357;
constexpr int COUNTER_BOTTOM = 417;
constexpr int COUNTER_SIZE = 30;
constexpr int TITLE_X = 222;
constexpr int TITLE_RIGHT = 421;  // the calendar begins at 422

void draw_counter(const std::uint8_t* picture, int x) {
  gfx_set_colour(0);
  // Blanks the 30 by 30 square whose bottom row is 417 (rows 388 to 417), then draws the picture
  // from its bottom-left corner: COUNTER_SIZE / 2 = 15 a row over 30 rows, the 450 of
  // SW_COUNTER_BYTES.
  gfx_fill_rect(x, x + COUNTER_SIZE - 1, COUNTER_BOTTOM - COUNTER_SIZE + 1, COUNTER_BOTTOM);
  gfx_move_to(x, COUNTER_BOTTOM);
  gfx_put_packed_image(picture, COUNTER_SIZE / 2, COUNTER_SIZE);
}

void draw_at(int x, int y, const char* format, int value) {
  font_justify(-1, -1);
  char text[60];
  std::snprintf(text, sizeof text, format, value);
  gfx_move_to(x, y);
  draw_text(text);
}

// A purchase count, centred under its counter.
void draw_count(int x, int y, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  font_justify(0, 1);
  gfx_move_to(x, y);
  draw_text(text);
}

void draw_title() {
  char text[80];
  // Traced: an opening of 200 BRPs now down to 190 gives 200 / 10 - 10 = 10 left.
  int left = sw_buy_start_brps / 10 - (sw_buy_start_brps - nation_table[sw_buy_nation].brps);
  std::snprintf(text, sizeof text, "%s -- BRPs left: %d", nation_names[sw_buy_nation], left);
  load_large_font();
  // A long name takes a smaller face rather than run into the calendar.
  int font = large_font;
  // Each smaller face replaces the current one only while the text is wider than 199 pixels in it;
  // a font of 0 is skipped.
  for (int smaller : {message_font, small_font})
    if (smaller && text_width_in(font, text) > TITLE_RIGHT - TITLE_X) font = smaller;
  if (font) font_select(font);
  gfx_set_colour(0);
  gfx_move_to(TITLE_X, 380);
  draw_text(text);
}

void draw_figures() {
  if (small_font) font_select(small_font);
  gfx_set_colour(0);
  // True for Britain unless it is conquered, and for the USA once Britain is conquered; the USA
  // beside an unconquered Britain shows only its two counts, lower at row 426.
  const bool labelled_allies =
      (sw_buy_nation == NATION_BRITAIN && nation_table[NATION_BRITAIN].status != STATUS_CONQUERED) ||
      (sw_buy_nation == NATION_USA && nation_table[NATION_BRITAIN].status == STATUS_CONQUERED);
  if (sw_buy_nation == NATION_GERMANY) {
    draw_at(224, 444, "Current Interceptors: %d", sw_interceptors);
    draw_at(224, 460, "Current SAC: %d", sw_sac);
    draw_at(329, 444, "Current Submarines: %d", sw_submarines);
    draw_at(329, 460, "Current ASW: %d", sw_asw);
    draw_count(268, 420, sw_buy_interceptors);
    draw_count(371, 420, sw_buy_subs);
  } else if (labelled_allies) {
    draw_at(224, 444, "Current Allied ASW: %d", sw_asw);
    draw_at(329, 444, "Current SAC: %d", sw_sac);
    draw_count(268, 420, sw_buy_asw);
    draw_count(371, 420, sw_buy_sac);
  } else {
    draw_count(268, 426, sw_buy_asw);
    draw_count(371, 426, sw_buy_sac);
  }
}

}  // namespace

void draw_sw_purchase() {
  set_message_line("Purchase any desired SW factors for this nation");
  window_rec* w = find_window(WIN_HEX_INFO);
  if (!w) return;
  // The panel is drawn afresh over its last figures.
  gfx_set_colour(w->fill_colour);
  gfx_fill_rect(216, w->x1 - 1, w->y0 + 1, w->y1 - 1);
  draw_buttons(w);
  draw_counter(sw_counter_images[0], FIRST_COLUMN_X);
  draw_counter(sw_counter_images[1], SECOND_COLUMN_X);
  // draw_count leaves centred justification behind, so the title's left justification is set again
  // on each redraw.
  font_justify(-1, -1);
  draw_title();
  show_nation_banner(sw_buy_nation);
  draw_figures();
}
