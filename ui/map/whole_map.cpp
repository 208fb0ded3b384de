#include "ui/map/whole_map.h"

#include <bitset>
#include <cstring>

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
constexpr std::size_t WHOLE_MAP_HALF_BYTES = WHOLE_MAP_HALF_ROWS * WHOLE_MAP_ROW_BYTES;
static_assert(WHOLE_MAP_PICTURE_BYTES == 2 * WHOLE_MAP_HALF_BYTES);

// One half of the picture into the buffer, its rows in the reverse order
// of the file's.
void read_whole_map_half(std::uint8_t* buffer, int half) {
  const std::uint8_t* rows = whole_map_picture.data() + half * WHOLE_MAP_HALF_BYTES;
  for (int i = 0; i < WHOLE_MAP_HALF_ROWS; i++)
    std::memcpy(buffer + (WHOLE_MAP_HALF_ROWS - 1 - i) * WHOLE_MAP_ROW_BYTES, rows + i * WHOLE_MAP_ROW_BYTES,
                WHOLE_MAP_ROW_BYTES);
}

// The cells whose picture was asked back since the last frame. A hex's
// overlays reach into its neighbours' cells, so each cell put back needs
// every overlay drawn again: the cells go back together before the frame,
// under one drawing of the overlays, however many hexes changed.
std::bitset<MAP_COLUMNS * MAP_ROWS> cells_waiting;

void put_back_cell(int x, int y) {
  int px, py;
  hex_to_whole_map_pixel(x, y, &px, &py);
  const int c = px / 8 * 8 + 8;
  // The cell's 8 bytes of each of its 7 rows, read in one piece.
  std::uint8_t rows[6 * WHOLE_MAP_ROW_BYTES + 8];
  const std::size_t from = 2496 * static_cast<std::size_t>(y) + c / 2 + 4056;
  if (from + sizeof rows > whole_map_picture.size()) return;
  std::memcpy(rows, whole_map_picture.data() + from, sizeof rows);
  std::uint8_t cell[56];
  for (int row = 0; row < 7; row++) std::memcpy(cell + (6 - row) * 8, rows + row * WHOLE_MAP_ROW_BYTES, 8);
  put_planar_block(cell, 8 * y + 36, 8 * y + 36, c + 8, 2, 7, 0);
}

void make_waiting_cells() {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      if (cells_waiting[static_cast<std::size_t>(x * MAP_ROWS + y)]) put_back_cell(x, y);
  cells_waiting.reset();
  draw_whole_map_overlays();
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
  // The cells waiting are drawn here with the rest.
  gfx_forget_waiting_drawing(make_waiting_cells);
  cells_waiting.reset();
  std::uint8_t* top = get_work_buffer(0);
  std::uint8_t* bottom = get_work_buffer(1);
  if (whole_map_picture.size() >= WHOLE_MAP_PICTURE_BYTES && top && bottom) {
    read_whole_map_half(top, 0);
    read_whole_map_half(bottom, 1);
    put_planar_block(top, 188, 188, VIEW_SCREEN_LEFT, WHOLE_MAP_GROUPS, WHOLE_MAP_HALF_ROWS, 0);
    put_planar_block(bottom, 360, 360, VIEW_SCREEN_LEFT, WHOLE_MAP_GROUPS, WHOLE_MAP_HALF_ROWS, 0);
  }
  if (whole_map_overlays_ready) draw_whole_map_overlays();
  whole_map_overlays_ready = 1;
}

void redraw_whole_map_hex(int x, int y) {
  // Nobody would see it: the whole map is drawn anew when it can be seen.
  if (!gfx_screen_seen()) return;
  cells_waiting.set(static_cast<std::size_t>(x * MAP_ROWS + y));
  gfx_put_off_drawing(make_waiting_cells, {VIEW_SCREEN_LEFT, VIEW_SCREEN_RIGHT, VIEW_SCREEN_TOP, VIEW_SCREEN_BOTTOM},
                      {0, -1, 0, -1});
}
