/*
 * Draws the calendar window and loads the frames of the turn indicator. draw_calendar redraws only
 * when calendar_turn differs from turn_number. It reads the season picture by the turn modulo 4
 * and the year bitmap by the turn divided by 4, then draws the side digit and records the turn.
 * set_turn_indicator picks a .tur file, copies its frames into banner_frames and restarts the
 * animation counters.
 */
#include "ui/screens/calendar_window.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "model/files/game_data.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "platform/gfx.h"
#include "ui/screens/side_number.h"
#include "ui/toolkit/windows.h"

std::int32_t banner_step = 0;

namespace {

constexpr int SEASON_PICTURE_BYTES = 1645;  // 35 bytes by 47 rows
constexpr int YEAR_PICTURE_BYTES = 60;      // 4 bytes by 15 rows, one bit a pixel

void calendar_nothing_clicked(int, int, int, int) {}

bool read_picture(const char* name, std::uint8_t* buffer, int size) {
  const std::vector<std::uint8_t> bytes = read_file_or_fail(name, static_cast<std::size_t>(size));
  if (bytes.size() != static_cast<std::size_t>(size)) return false;
  std::memcpy(buffer, bytes.data(), bytes.size());
  return true;
}

}  // namespace

void create_calendar_window() {
  banner_nation = 0;
  banner_frame = 0;
  banner_step = 0;
  // Not the turn of any game, so the first drawing shows the calendar.
  calendar_turn = 999;
  create_window(WIN_CALENDAR, 422, 366, 495, 464, 7, calendar_nothing_clicked, draw_calendar);
}

void draw_calendar(int, int, int) {
  if (calendar_turn == turn_number) return;
  std::uint8_t picture[SEASON_PICTURE_BYTES];
  char name[24];
  // For example, turn 6 reads cal3.img here and date2.imm below.
  std::snprintf(name, sizeof name, "cal%d.img", turn_number % 4 + 1);
  if (read_picture(name, picture, SEASON_PICTURE_BYTES)) {
    gfx_set_colour(0);
    gfx_fill_rect(424, 493, 368, 414);
    gfx_move_to(424, 414);
    gfx_put_packed_image(picture, 35, 47);
  }
  std::snprintf(name, sizeof name, "date%d.imm", turn_number / 4 + 1);
  if (read_picture(name, picture, YEAR_PICTURE_BYTES)) {
    gfx_set_colour(0);
    gfx_move_to(454, 406);
    gfx_draw_bitmap(picture, 4, 15);
  }
  draw_side_number();
  calendar_turn = turn_number;
}

void load_turn_indicator(const char* file_name) {
  // Without the work buffers there is no banner to fill.
  if (!banner_frames[0]) return;
  const std::vector<std::uint8_t> bytes = read_file_or_fail(file_name, std::size(banner_frames) * BANNER_FRAME_BYTES);
  std::size_t at = 0;
  for (std::uint8_t* frame : banner_frames) {
    // Copying stops at a null frame or when less than a whole frame of bytes is left, so a short
    // file fills fewer frames and the rest keep their old contents.
    if (!frame || bytes.size() - at < BANNER_FRAME_BYTES) break;
    std::memcpy(frame, bytes.data() + at, BANNER_FRAME_BYTES);
    at += BANNER_FRAME_BYTES;
  }
}

void set_turn_indicator(int n) {
  char name[24];
  // A number above 5 selects the minor nation's file; otherwise the phasing side chooses. The
  // Allies use allies2.tur when the USA's setup order is ORDER_ALLIED_MAJOR.
  if (n > 5)
    std::snprintf(name, sizeof name, "neut%d.tur", n);
  else if (phasing_side == SIDE_AXIS)
    std::snprintf(name, sizeof name, "axis.tur");
  else if (nation_table && nation_table[NATION_USA].setup_order == ORDER_ALLIED_MAJOR)
    std::snprintf(name, sizeof name, "allies2.tur");
  else
    std::snprintf(name, sizeof name, "allies1.tur");
  load_turn_indicator(name);
  banner_nation = static_cast<std::uint8_t>(n);
  banner_frame = 0;
  banner_step = 0;
}
