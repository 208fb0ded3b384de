/*
 * Reads the hex-marking switch from the environment. For each clicked hex on the grid, it appends
 * the coordinates to the named file, sets the hex's marks to 1 and redraws the hex.
 */
#include "ui/map/hex_marks.h"

#include <cstdio>
#include <cstdlib>

#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "platform/dos.h"
#include "ui/map/map_view.h"

int hex_marking_enabled = 0;
char hex_mark_file_name[80] = {};

void read_hex_marking_switch() {
  const char* file = std::getenv("MORVANE_HEX_MARKS");
  // Marking needs debug_mode and a non-empty variable; when it is off the file name stays empty.
  hex_marking_enabled = debug_mode && file && *file ? 1 : 0;
  std::snprintf(hex_mark_file_name, sizeof hex_mark_file_name, "%s", hex_marking_enabled ? file : "");
}

void append_hex_mark(int x, int y) {
  if (!hex_in_grid(x, y)) return;
  // If the file cannot be opened the hex is still marked and redrawn.
  if (std::FILE* f = dos_fopen(hex_mark_file_name, "a+")) {
    std::fprintf(f, "%d %d \n", x, y);
    std::fclose(f);
  }
  hex_at(x, y).marks = 1;
  redraw_hex(x, y);
}
