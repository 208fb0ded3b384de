/*
 * Shows a rules chart over the whole screen. The Tables entry selects a PCX file, and the header's
 * window gives the picture's size, which is used to centre it on 320, 240. The info screen holds
 * the chart until the player dismisses it. Each open and park before the display is paired with a
 * restore and close after it.
 */
#include "ui/screens/charts.h"

#include <cstdint>

#include "model/state/game_state.h"
#include "platform/byte_io.h"
#include "platform/gfx.h"
#include "ui/screens/info_screen.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int MAP_LEGEND = 7;
constexpr int MINOR_FORCES = 8;
constexpr int TERRAIN_EFFECTS = 10;

// There is no chart number 4.
const char* const chart_files[CHART_COUNT] = {"table1.tab", "table2.tab", "table3.tab",  "table5.tab",
                                              "table6.tab", "table7.tab", "table8.tab",  "table9.tab",
                                              "table10.tab", "table11.tab"};

// The picture's size from the header's window: x min, y min, x max, y max.
void chart_size(const std::uint8_t* header, int* width, int* height) {
  byte_reader in(header, 128);
  in.seek(4);
  // The window is read from header bytes 4..11. For example, x 0..199 gives a width of 200, which
  // places the chart at x 220.
  const int x_min = in.s16(), y_min = in.s16(), x_max = in.s16(), y_max = in.s16();
  *width = x_max - x_min + 1;
  *height = y_max - y_min + 1;
}

}  // namespace

const char* chart_file_name(int entry, int style) {
  if (entry < 1 || entry > CHART_COUNT) return nullptr;
  // With map style 2, the Map Legend uses its own file.
  if (entry == MAP_LEGEND && style == 2) return "table8a.tab";
  return chart_files[entry - 1];
}

void show_chart(int entry) {
  const char* file = chart_file_name(entry, map_style);
  if (!file) return;
  open_info_screen();
  park_window_list();
  std::uint8_t header[128] = {};
  // An unreadable chart is fatal error 10, with the file name as its first value.
  if (gfx_read_pcx_header(file, header) != 0) fatal_error3(10, file, 0, 0);
  int width = 0, height = 0;
  chart_size(header, &width, &height);
  play_sound("chart.raw");
  gfx_move_to(320 - width / 2, 240 - height / 2);
  if (gfx_show_pcx(file, GFX_PCX_KEEP_PALETTE | GFX_PCX_AT_POSITION) != 0) fatal_error3(10, file, 0, 0);
  // Entries 8 and 10 pass false and the others true.
  wait_on_info_screen(entry != MINOR_FORCES && entry != TERRAIN_EFFECTS);
  restore_window_list();
  close_info_screen();
}
