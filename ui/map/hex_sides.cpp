// Lines along hexsides (the opening front and the partition line) and the
// control overlay's discs.
#include <cmath>
#include <cstring>

#include "model/files/scenario.h"
#include "model/map/hex_geometry.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "platform/gfx.h"
#include "ui/map/hex_contents.h"

namespace {

struct side_points {
  int x0, y0, x1, y1;
};

// The outline sides of a hex box, by side 0..5 (direction 1..6).
constexpr side_points hex_side_points[6] = {
    {27, 0, 54, 16}, {54, 16, 54, 46}, {27, 63, 54, 46}, {27, 63, 0, 46}, {0, 46, 0, 16}, {27, 0, 0, 16},
};

const hexside_line_entry* line_entry_of(const hexside_line_entry* line, int x, int y) {
  for (int i = 0; i < LINE_TRIPLES; i++)
    if (line[i].x == x && line[i].y == y) return &line[i];
  return nullptr;
}

// Every hex drawn asks both lines for its entry: each line keeps, by hex,
// the number of its first entry there (from 1; 0 for none), made again
// whenever the line's entries are not those it was made from.
struct line_index {
  hexside_line_entry made_from[LINE_TRIPLES];
  std::uint8_t first[MAP_COLUMNS][MAP_ROWS];
  bool made = false;
};
line_index front_index, pact_index;

const hexside_line_entry* indexed_entry(line_index& index, const hexside_line_entry* line, int x, int y) {
  if (x < 0 || x >= MAP_COLUMNS || y < 0 || y >= MAP_ROWS) return line_entry_of(line, x, y);
  if (!index.made || std::memcmp(index.made_from, line, sizeof index.made_from) != 0) {
    std::memcpy(index.made_from, line, sizeof index.made_from);
    std::memset(index.first, 0, sizeof index.first);
    for (int i = LINE_TRIPLES - 1; i >= 0; i--)
      if (line[i].x < MAP_COLUMNS && line[i].y < MAP_ROWS) index.first[line[i].x][line[i].y] = static_cast<std::uint8_t>(i + 1);
    index.made = true;
  }
  const int i = index.first[x][y];
  return i ? &line[i - 1] : nullptr;
}

void draw_line_sides(const hexside_line_entry* entry, int hx, int hy) {
  if (!entry) return;
  for (int j = 0; j < 6; j++)
    if (entry->mask & (1 << j)) draw_hex_side(hx, hy, j, 1);
}

void line(int x0, int y0, int x1, int y1) {
  gfx_move_to(x0, y0);
  gfx_line_to(x1, y1);
}

}  // namespace

void draw_special_hex_sides(int hx, int hy, int x, int y) {
  draw_line_sides(indexed_entry(front_index, front_line, x, y), hx, hy);
  draw_line_sides(indexed_entry(pact_index, pact_line, x, y), hx, hy);
}

void draw_hex_side(int hx, int hy, int side, int colour) {
  if (side < 0 || side > 5) return;
  const side_points& p = hex_side_points[side];
  const int x0 = hx + p.x0 - 1, y0 = hy + p.y0 - 1, x1 = hx + p.x1 - 1, y1 = hy + p.y1 - 1;
  gfx_set_colour(colour);
  line(x0, y0, x1, y1);
  if (x0 != x1) {
    // The slanted sides are three pixels wide.
    line(x0 + 1, y0, x1 + 1, y1);
    line(x0 - 1, y0, x1 - 1, y1);
  }
  draw_dotted_line(x0, y0, x1, y1, colour);
}

void draw_dotted_line(int x0, int y0, int x1, int y1, int colour) {
  gfx_set_colour(colour);
  for (int quarter = 1; quarter <= 3; quarter++) {
    const double t = 0.25 * quarter;
    gfx_move_to(x0 + static_cast<int>((x1 - x0) * t), y0 + static_cast<int>((y1 - y0) * t));
    gfx_circle(1);
  }
}

void draw_control_marker(int hx, int hy, int x, int y) {
  const int c = hex_controller(hex_at(x, y));
  if (c < 1 || c > 41) return;
  if (!hex_on_map(x, y) && c != NATION_USA) return;
  int outer, inner;
  switch (nation_table[c].setup_order) {
    case 0: outer = 8, inner = 7; break;
    case 2: case 4: outer = 1, inner = 9; break;
    case 5: case 6: outer = 12, inner = 7; break;
    case 7: case 8: outer = 9, inner = 7; break;
    case 1: case 3: outer = 12, inner = 14; break;
    default: return;
  }
  gfx_move_to(hx + 26, hy + 31);
  gfx_set_colour(outer);
  gfx_fill_circle(25);
  gfx_set_colour(inner);
  gfx_fill_circle(24);
}
