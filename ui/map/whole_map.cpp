#include "ui/map/whole_map.h"

#include <cstdio>

#include "model/state/hex_map.h"
#include "platform/gfx.h"
#include "ui/map/map_blocks.h"
#include "ui/map/map_pictures.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/screen_buffers.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

std::uint8_t whole_map_overlays_ready = 0;

namespace {

constexpr int WHOLE_MAP_ROW_BYTES = 312;  // 78 planar groups
constexpr int WHOLE_MAP_GROUPS = 78;
constexpr int WHOLE_MAP_HALF_ROWS = 172;
static_assert(WHOLE_MAP_PICTURE_BYTES == 2L * WHOLE_MAP_HALF_ROWS * WHOLE_MAP_ROW_BYTES);

// Reads `rows` picture rows from the file's current place into the buffer,
// bottom row first; a short file leaves the rest as the buffer held it.
void read_whole_map_rows(std::uint8_t* buffer, int rows) {
  for (int i = rows - 1; i >= 0; i--)
    if (std::fread(buffer + i * WHOLE_MAP_ROW_BYTES, 1, WHOLE_MAP_ROW_BYTES, whole_map_picture_file) !=
        WHOLE_MAP_ROW_BYTES)
      return;
}

}  // namespace

void hex_to_whole_map_pixel(int x, int y, int* px, int* py) {
  *px = 12 * x + ((y & 1) ? 6 : 0);
  *py = 8 * y;
}

void toggle_whole_map_view() {
  whole_map_view = whole_map_view ? 0 : 1;
  play_sound("map.raw");
  redraw_window(WIN_MAP);
}

void leave_whole_map_view() {
  if (!whole_map_view) return;
  whole_map_view = 0;
  redraw_window(WIN_MAP);
}

void draw_whole_map() {
  std::uint8_t* top = get_work_buffer(0);
  std::uint8_t* bottom = get_work_buffer(1);
  if (whole_map_picture_file && top && bottom && std::fseek(whole_map_picture_file, 0, SEEK_SET) == 0) {
    read_whole_map_rows(top, WHOLE_MAP_HALF_ROWS);
    read_whole_map_rows(bottom, WHOLE_MAP_HALF_ROWS);
    put_planar_block(top, 188, 188, VIEW_SCREEN_LEFT, WHOLE_MAP_GROUPS, WHOLE_MAP_HALF_ROWS, 0);
    put_planar_block(bottom, 360, 360, VIEW_SCREEN_LEFT, WHOLE_MAP_GROUPS, WHOLE_MAP_HALF_ROWS, 0);
  }
  if (whole_map_overlays_ready) draw_whole_map_overlays();
  whole_map_overlays_ready = 1;
}

void redraw_whole_map_hex(int x, int y) {
  int px, py;
  hex_to_whole_map_pixel(x, y, &px, &py);
  const int c = px / 8 * 8 + 8;
  std::uint8_t cell[56] = {};
  bool read = whole_map_picture_file &&
              std::fseek(whole_map_picture_file, 2496L * y + c / 2 + 4056, SEEK_SET) == 0;
  for (int row = 0; read && row < 7; row++) {
    read = std::fread(cell + (6 - row) * 8, 1, 8, whole_map_picture_file) == 8;
    if (read && row < 6) read = std::fseek(whole_map_picture_file, WHOLE_MAP_ROW_BYTES - 8, SEEK_CUR) == 0;
  }
  if (read) put_planar_block(cell, 8 * y + 36, 8 * y + 36, c + 8, 2, 7, 0);
  draw_whole_map_overlays();
}
