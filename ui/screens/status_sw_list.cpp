// The SW List: the strategic-warfare counters of one side, with the
// factors each side has bought and sent to the Murmansk box.
#include <cstdint>
#include <cstdio>

#include "model/files/game_data.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/units.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "ui/screens/info_screen.h"
#include "ui/screens/status_drawing.h"
#include "ui/screens/status_screens.h"
#include "ui/toolkit/bevel_box.h"
#include "ui/toolkit/fonts.h"

namespace {

// Passed to load_sw_counter_images as the count for each side's screen.
constexpr int AXIS_COUNTERS = 5;
constexpr int ALLIED_COUNTERS = 2;
// The turn from which the USA's flag is shown beside Britain's.
constexpr int US_SHOWN_TURN = 12;

// The screen is skipped when the computer controls the side's bit, unless debug_mode is set.
bool hidden_from(int side_bit) { return (computer_control & side_bit) && !debug_mode; }

void draw_frame(int title_x) {
  open_info_screen();
  draw_bevel_box(130, 449, 86, 301, 0, 7);
  load_status_fonts();
  font_select(large_font);
  font_justify(0, 1);
  gfx_set_colour(0);
  draw_text_at(title_x, 98, "Strategic Warfare");
  font_select(message_font);
}

void draw_major(int nation, int box_x, const char* name, int name_x, int name_y) {
  draw_flag_box(nation, box_x, 159);
  font_justify(0, 1);
  gfx_set_colour(0);
  draw_text_at(name_x, name_y, name);
}

// Each counter is a 30 x 30 box, with PICTURE_BYTES / 30 bytes per picture row, whose lower-left
// corner is at (160, y).
void draw_counter(const std::uint8_t* picture, int y) {
  gfx_set_colour(0);
  gfx_fill_rect(160, 189, y - 29, y);
  gfx_move_to(160, y);
  gfx_put_packed_image(picture, PICTURE_BYTES / 30, 30);
}

void draw_figure(int x, int y, const char* format, int value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  font_justify(-1, -1);
  gfx_set_colour(0);
  draw_text_at(x, y, text);
}

// The two counters with their totals; the Murmansk box holds some of the
// factors of the counter it names.
void draw_counters(int count, int first_total, int second_total, int murmansk, bool murmansk_first) {
  std::uint8_t first[PICTURE_BYTES] = {}, second[PICTURE_BYTES] = {};
  load_sw_counter_images(first, second, count);
  draw_counter(first, 218);
  draw_figure(160, 229, "Total: %d", first_total);
  draw_counter(second, 278);
  draw_figure(160, 288, "Total: %d", second_total);
  // The Murmansk line goes beside the first counter (bottom 218) or the second (bottom 278), 9
  // pixels above that counter's bottom.
  draw_figure(230, murmansk_first ? 209 : 269, "In Murmansk Box: %d", murmansk);
}

}  // namespace

void show_axis_sw_screen() {
  // Bit 2 is the side this screen belongs to.
  if (hidden_from(2)) return;
  draw_frame(295);
  draw_major(NATION_GERMANY, 250, "Germany", 280, 159);
  // The submarine total includes the factors in the Murmansk box, so the total is always at least
  // the Murmansk figure.
  draw_counters(AXIS_COUNTERS, sw_interceptors, sw_submarines + murmansk_subs, murmansk_subs, false);
  wait_on_info_screen(true);
  close_info_screen();
}

void show_allied_sw_screen() {
  // Bit 1 is the side this screen belongs to.
  if (hidden_from(1)) return;
  draw_frame(293);
  // Before turn 12 Britain's flag stands alone. From then on Britain and the USA sit side by side,
  // with their names 3 pixels lower.
  if (turn_number < US_SHOWN_TURN) {
    draw_major(NATION_BRITAIN, 250, "Britain", 280, 159);
  } else {
    draw_major(NATION_BRITAIN, 225, "Britain", 255, 162);
    draw_major(NATION_USA, 305, "U.S.A.", 335, 162);
  }
  // The ASW total includes the factors in the Murmansk box, and the Murmansk line is placed beside
  // that first counter.
  draw_counters(ALLIED_COUNTERS, sw_asw + murmansk_asw, sw_sac, murmansk_asw, true);
  wait_on_info_screen(true);
  close_info_screen();
}
