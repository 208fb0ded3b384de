// The set-up screen's pictures, the game screen's panel and the small
// button pictures.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "generator/map_drawing.h"
#include "generator/picture_files.h"
#include "generator/picture_text.h"
#include "generator/pictures.h"
#include "platform/byte_io.h"

namespace {

// Rectangles of the game screen's panel windows (screen coordinates); the
// panel picture shows between them.
struct window_box {
  int x0, y0, x1, y1;
};
const window_box panel_windows[] = {
    {2, 366, 65, 432},   {497, 366, 638, 464}, {125, 366, 422, 464}, {69, 368, 125, 442}, {67, 432, 125, 464},
    {67, 465, 495, 478}, {2, 432, 68, 478},    {497, 464, 638, 478}, {422, 366, 495, 464},
};

// The panel under the map: steel grey with a sunken well round each window.
canvas game_panel() {
  canvas c(640, 116, colour_dark_grey);
  draw_line(c, 0, 0, 639, 0, colour_light_grey);
  draw_line(c, 0, 1, 639, 1, colour_white);
  for (int y = 3; y < c.height; y += 4)
    for (int x = (y / 4) % 2 * 2; x < c.width; x += 4) c.plot(x, y, colour_black);
  for (const window_box& w : panel_windows) {
    int x0 = w.x0 - 1, y0 = w.y0 - 364 - 1, x1 = w.x1 + 1, y1 = w.y1 - 364 + 1;
    draw_line(c, x0, y0, x1, y0, colour_black);
    draw_line(c, x0, y0, x0, y1, colour_black);
    draw_line(c, x0 + 1, y1, x1, y1, colour_white);
    draw_line(c, x1, y0 + 1, x1, y1, colour_white);
    fill_rect(c, w.x0, w.y0 - 364, w.x1, w.y1 - 364, colour_light_grey);
  }
  return c;
}

// Drawn at (494, 415) when a player turn ends: the panel's corner there.
canvas panel_corner() {
  canvas panel = game_panel();
  canvas c(146, 65);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) c.plot(x, y, panel.at(494 + x, 415 - 364 + y));
  return c;
}

// A picture the game loads at start and never shows: the hex panel's face.
std::vector<std::uint8_t> spare_panel_picture() {
  canvas c(214, 224, colour_light_grey);
  bevel_box(c, 0, 0, 213, 223, colour_light_grey);
  return packed_image(c);
}

// The set-up window's background, 445 x 338, drawn at (81, 128). The
// window draws its labels, boxes, buttons and the scenario picture over it.
canvas setup_background() {
  canvas c(445, 338, colour_parchment);
  frame_rect(c, 0, 0, 444, 337, colour_dark_grey);
  frame_rect(c, 2, 2, 442, 335, colour_dark_red);
  // Engraved dividers between the rows of choices, clear of the labels
  // and buttons the window puts on them.
  auto divider = [&](int x0, int y0, int x1, int y1) {
    draw_line(c, x0, y0, x1, y1, colour_neutral);
    draw_line(c, x0 + 1, y0 + 1, x1 + 1, y1 + 1, colour_white);
  };
  divider(6, 127, 436, 127);
  divider(6, 228, 436, 228);
  divider(352, 6, 352, 122);
  divider(246, 234, 246, 331);
  // The title in the free corner.
  draw_text(c, typeface::serif_bold, 30, 342, 280, "MORVANE", colour_dark_red, align::centre);
  draw_line(c, 262, 290, 422, 290, colour_dark_red);
  draw_text(c, typeface::sans_bold, 13, 342, 309, "War in Europe", colour_black, align::centre);
  draw_text(c, typeface::sans, 12, 342, 326, "1939 - 1945", colour_black, align::centre);
  return c;
}

// A hexside line file of the world ("1942line.bin": count, then x, y and
// a side mask per hex) drawn over a picture of the map scaled by `sx`, `sy`.
void draw_hexside_line(canvas& c, const generator_context& ctx, const char* name, double sx, double sy) {
  std::ifstream in(std::filesystem::path(ctx.game_dir) / name, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  byte_reader r(bytes);
  int count = std::min(67, static_cast<int>(r.u16()));
  static const point corners[6] = {{27, 0}, {54, 16}, {54, 46}, {27, 63}, {0, 46}, {0, 16}};
  for (int k = 0; k < count && r.ok(); ++k) {
    int x = r.u8(), y = r.u8(), mask = r.u8();
    if (!r.ok() || x >= map_columns || y >= map_rows) break;
    hex_position corner = detailed_hex_corner(x, y);
    for (int side = 0; side < 6; ++side)
      if (mask & (1 << side)) {
        const point& a = corners[side];
        const point& b = corners[(side + 1) % 6];
        int x0 = static_cast<int>((corner.x + a.x) * sx), y0 = static_cast<int>((corner.y + a.y) * sy);
        int x1 = static_cast<int>((corner.x + b.x) * sx), y1 = static_cast<int>((corner.y + b.y) * sy);
        draw_line(c, x0, y0, x1, y1, colour_red);
        draw_line(c, x0 + 1, y0, x1 + 1, y1, colour_red);
      }
  }
}

// The four scenario pictures, 226 x 120 opaque blocks: the theatre with the
// scenario's year and its opening front.
std::vector<std::uint8_t> scenario_pictures(const generator_context& ctx, const world_map& map) {
  const char* fronts[] = {"nsppline.bin", "1942line.bin", "1944line.bin", "nsppline.bin"};
  const char* titles[] = {"1939", "1942", "1944", "Campaign"};
  const char* lines[] = {"Blitzkrieg", "High tide of the Axis", "The Allies return", "The whole war"};
  std::vector<std::vector<std::uint8_t>> out;
  for (int s = 0; s < 4; ++s) {
    canvas c(226, 120, colour_sea);
    const map_style_colours& colours = style_colours(map_style::relief);
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 226; ++x) {
        hex_position hex = detailed_pixel_to_hex(x * 2760 / 226, y * 1927 / 120);
        std::uint8_t colour = colours.off_map;
        if (map.valid(hex.x, hex.y)) {
          const map_hex& h = map.at(hex.x, hex.y);
          colour = h.is_water() ? colours.sea : h.is_land() ? colours.land : colours.off_map;
        }
        c.plot(x, y, colour);
      }
    draw_hexside_line(c, ctx, fronts[s], 226.0 / detailed_width, 120.0 / detailed_height);
    fill_rect(c, 0, 0, 225, 24, colour_parchment);
    draw_line(c, 0, 25, 225, 25, colour_dark_red);
    draw_text(c, typeface::serif_bold, 18, 8, 19, titles[s], colour_dark_red);
    draw_text(c, typeface::sans_bold, 11, 218, 17, lines[s], colour_black, align::right);
    frame_rect(c, 0, 0, 225, 119, colour_black);
    out.push_back(packed_image(c));
  }
  return joined(out);
}

// A tick for the check boxes, 16 x 16 with a transparent ground.
std::vector<std::uint8_t> check_mark(std::uint8_t colour) {
  canvas c(16, 16, colour_black);
  for (int w = 0; w < 3; ++w) {
    draw_line(c, 2, 8 + w, 6, 12 + w, colour);
    draw_line(c, 6, 12 + w, 13, 3 + w, colour);
  }
  return packed_image(c);
}

// A solid arrow in a square picture pointing along (dx, dy).
canvas arrow(int width, int height, double dx, double dy, std::uint8_t colour, std::uint8_t edge) {
  canvas c(width, height, colour_black);
  double cx = (width - 1) / 2.0, cy = (height - 1) / 2.0, r = std::min(width, height) / 2.0 - 1;
  double len = std::sqrt(dx * dx + dy * dy);
  double ux = dx / len, uy = dy / len, px = -uy, py = ux;
  auto at = [&](double along, double across) { return point{cx + 0.5 + ux * along + px * across, cy + 0.5 + uy * along + py * across}; };
  std::vector<point> shape = {at(r, 0),           at(0, r * 0.95),       at(0, r * 0.4), at(-r, r * 0.4),
                              at(-r, -r * 0.4),   at(0, -r * 0.4),       at(0, -r * 0.95)};
  fill_polygon(c, shape, edge);
  std::vector<point> inner;
  for (const point& p : shape) inner.push_back({cx + 0.5 + (p.x - cx - 0.5) * 0.75, cy + 0.5 + (p.y - cy - 0.5) * 0.75});
  fill_polygon(c, inner, colour);
  return c;
}

// The rosette's centre: back to the place looked at before.
canvas back_button() {
  canvas c(18, 18, colour_black);
  draw_circle(c, 9, 9, 6.5, colour_yellow);
  draw_circle(c, 9, 9, 5.5, colour_yellow);
  fill_disc(c, 9, 9, 2.5, colour_yellow);
  return c;
}

// Slider arrows, 6 x 6 on the black button face.
canvas small_arrow(bool left) {
  canvas c(6, 6, colour_black);
  const int top[] = {2, 1, 0, 2}, bottom[] = {3, 4, 5, 3};  // tip, head, head, shaft
  for (int col = 0; col < 4; ++col) draw_line(c, left ? 1 + col : 4 - col, top[col], left ? 1 + col : 4 - col, bottom[col], colour_white);
  return c;
}

canvas plus_minus(bool plus) {
  canvas c(18, 18, colour_black);
  fill_rect(c, 2, 7, 15, 10, colour_blue);
  if (plus) fill_rect(c, 7, 2, 10, 15, colour_blue);
  return c;
}

}  // namespace

void generate_panel_pictures(const generator_context& ctx) {
  world_map map = read_world_map(ctx);
  write_game_file(ctx, "inter3.pcx", pcx_file(game_panel()));
  write_game_file(ctx, "ReInter.pcx", pcx_file(panel_corner()));
  write_picture_file(ctx, "iw_buf.img", spare_panel_picture(), 23968);
  write_game_file(ctx, "intro.pcx", pcx_file(setup_background()));
  write_picture_file(ctx, "scenpic.img", scenario_pictures(ctx, map), 4 * 13560);
  write_picture_file(ctx, "checksel.img", check_mark(colour_blue), 128);
  write_picture_file(ctx, "checkse2.img", check_mark(colour_dark_red), 128);
  write_picture_file(ctx, "leftar.img", packed_image(arrow(20, 19, -1, 0, colour_dark_red, colour_white)), 190);
  write_picture_file(ctx, "rightar.img", packed_image(arrow(20, 19, 1, 0, colour_dark_red, colour_white)), 190);
  write_picture_file(ctx, "lsbut.img", packed_image(small_arrow(true)), 18);
  write_picture_file(ctx, "rsbut.img", packed_image(small_arrow(false)), 18);
  write_picture_file(ctx, "plusbut.img", packed_image(plus_minus(true)), 162);
  write_picture_file(ctx, "minbut.img", packed_image(plus_minus(false)), 162);
  struct rosette_arrow {
    const char* name;
    double dx, dy;
  };
  const rosette_arrow rosette[] = {{"um.img", 0, -1}, {"lm.img", 0, 1},  {"ml.img", -1, 0},  {"mr.img", 1, 0},
                                   {"ul.img", -1, -1}, {"ur.img", 1, -1}, {"ll.img", -1, 1}, {"lr.img", 1, 1}};
  for (const rosette_arrow& a : rosette)
    write_picture_file(ctx, a.name, packed_image(arrow(18, 18, a.dx, a.dy, colour_yellow, colour_neutral)), 162);
  write_picture_file(ctx, "m.img", packed_image(back_button()), 162);
}
