// Pictures over the fixed hexes (where a fortress ring or the Vichy line is
// printed on the map and must be covered when it no longer applies), and
// the Lend-Lease numbers of the two boxes.
#include "model/files/game_data.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "platform/gfx.h"
#include "ui/map/hex_contents.h"
#include "ui/map/map_view.h"

namespace {

struct fixed_hex_picture {
  int x, y;
  int picture;
  int dx1, dy1;  // lower-left corner from (ax, ay), plain map style
  int dx2, dy2;  // relief map style
};

// Covered while the hex is not a fortress.
constexpr fixed_hex_picture fortress_pictures[] = {
    {16, 13, 1, -21, 16, -20, 12}, {29, 3, 2, -20, 12, -20, 12},  {17, 14, 3, -20, 16, -20, 12},
    {15, 15, 4, -20, 16, -20, 12}, {17, 15, 5, -20, 11, -20, 11}, {17, 12, 7, -20, 11, -20, 11},
    {32, 21, 8, -20, 11, -20, 11}, {16, 15, 9, -20, 12, -20, 12}, {16, 16, 10, -20, 12, -19, 10},
};
// Covered while the hex is not Vichy France's.
constexpr fixed_hex_picture vichy_line_special = {12, 18, 9, -19, 11, -19, 11};
constexpr fixed_hex_picture vichy_pictures[] = {
    {11, 18, 3, -21, 15, -21, 15}, {10, 19, 4, -21, 15, -21, 15}, {13, 18, 7, -18, 10, -21, 14},
    {12, 17, 1, -21, 15, -21, 15}, {11, 17, 2, -21, 15, -21, 15}, {14, 18, 9, -21, 10, -21, 15},
};

constexpr int SPECIAL_HEX_BYTES_WIDE = 28;
constexpr int SPECIAL_HEX_ROWS = 64;

void put_special_picture(const std::uint8_t* picture, const fixed_hex_picture& f, int ax, int ay) {
  if (!picture) return;
  const bool plain = map_style == 1;
  gfx_move_to(ax + (plain ? f.dx1 : f.dx2), ay + (plain ? f.dy1 : f.dy2));
  gfx_put_packed_image_clipped(picture, SPECIAL_HEX_BYTES_WIDE, SPECIAL_HEX_ROWS);
}

bool is_vichy_owned(int x, int y) { return hex_owner(hex_at(x, y)) == NATION_VICHY; }

}  // namespace

void draw_special_hex_pictures(int x, int y, int ax, int ay, int force) {
  if (!force && !hex_near_view(x, y)) return;
  const bool fortress = hex_landform(hex_at(x, y)) == LAND_FORTRESS;
  for (const fixed_hex_picture& f : fortress_pictures)
    if (f.x == x && f.y == y && !fortress) put_special_picture(load_special_hex_picture(f.picture), f, ax, ay);
  const fixed_hex_picture& v = vichy_line_special;
  if (v.x == x && v.y == y && !is_vichy_owned(x, y)) put_special_picture(load_special_hex_picture(v.picture), v, ax, ay);
  draw_vichy_hex_pictures(x, y, ax, ay);
}

void draw_vichy_hex_pictures(int x, int y, int ax, int ay) {
  for (const fixed_hex_picture& f : vichy_pictures) {
    if (f.x != x || f.y != y) continue;
    if (!is_vichy_owned(x, y)) put_special_picture(load_vichy_hex_picture(f.picture), f, ax, ay);
    return;
  }
}

void draw_box_number(int n, int hx, int hy) {
  if (hx < 0 || hy < 0 || n < 1 || n > 99) return;
  auto digit = [](int d, int left, int bottom) {
    if (!box_number_images[d]) return;
    gfx_move_to(left, bottom);
    gfx_put_block(box_number_images[d], 18, 37);
  };
  if (n >= 10) {
    digit(n / 10, hx + 8, hy + 49);
    digit(n % 10, hx + 26, hy + 49);
  } else {
    digit(n, hx + 17, hy + 49);
  }
}

void draw_box_numbers(int x, int hx, int hy) {
  if (!hex_fully_in_view(0, 5)) return;
  const int n = x == 0 ? ussr_lend_lease : frozen_lend_lease;
  if (n != 0) draw_box_number(n, hx, hy);
}
