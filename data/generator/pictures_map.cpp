// The map pictures of both styles: the detailed map, its fixed-hex
// overlays and zoom mask, the whole map, the small map and the US Box.
#include <cmath>
#include <string>

#include "generator/map_drawing.h"
#include "generator/picture_files.h"
#include "generator/picture_text.h"
#include "generator/pictures.h"

namespace {

constexpr std::size_t overlay_bytes = 1792;

std::uint8_t overview_colour(const world_map& map, const map_style_colours& colours, hex_position hex) {
  if (!map.valid(hex.x, hex.y)) return colours.off_map;
  const map_hex& h = map.at(hex.x, hex.y);
  if (us_box_cell(h, hex.x, hex.y)) return colours.box;
  switch (h.form()) {
    case land_impassable: return colours.off_map;
    case land_ocean:
    case land_island:
    case land_island_fort: return colours.sea;
    case land_mountain: return colour_neutral;
    case land_swamp: return colour_axis_minor;
    case land_quattera: return colour_neutral;
    default: return colours.land;
  }
}

// 624 x 344; hex (x, y) is the 12 x 8 cell at (12x + 6 for odd y + 6, 8y + 11).
canvas draw_whole_map(const world_map& map, map_style style) {
  const map_style_colours& colours = style_colours(style);
  canvas c(624, 344, colours.off_map);
  auto hex_at = [](int px, int py) {
    int gx = px - 6, gy = py - 11;
    return gx < 0 || gy < 0 ? hex_position{-1, -1} : whole_map_grid_to_hex(gx, gy);
  };
  for (int py = 0; py < c.height; ++py)
    for (int px = 0; px < c.width; ++px) {
      hex_position here = hex_at(px, py);
      std::uint8_t colour = overview_colour(map, colours, here);
      for (hex_position there : {hex_at(px + 1, py), hex_at(px, py + 1)}) {
        if (!map.valid(here.x, here.y) || !map.valid(there.x, there.y)) continue;
        const map_hex& a = map.at(here.x, here.y);
        const map_hex& b = map.at(there.x, there.y);
        if (a.is_land() && b.is_land() && !a.is_water() && a.owner() != b.owner() &&
            overview_colour(map, colours, there) != colours.sea && colour != colours.sea)
          colour = colours.border;
      }
      c.plot(px, py, colour);
    }
  // Rivers along the cells' sides (the cell outline of the whole map).
  static const int outline[6][2] = {{6, 0}, {12, 3}, {12, 8}, {6, 11}, {0, 8}, {0, 3}};
  for (int x = 0; x < map_columns; ++x)
    for (int y = 0; y < map_rows; ++y)
      for (int side = 0; side < 6; ++side)
        if (map.at(x, y).river_side(side)) {
          int px = 12 * x + (y % 2 ? 6 : 0) + 5, py = 8 * y + 10;
          const int* a = outline[side];
          const int* b = outline[(side + 1) % 6];
          draw_line(c, px + a[0], py + a[1], px + b[0], py + b[1], colours.river);
        }
  for (int x = 0; x < map_columns; ++x)
    for (int y = 0; y < map_rows; ++y) {
      const map_hex& h = map.at(x, y);
      int left = 12 * x + (y % 2 ? 6 : 0) + 6, top = 8 * y + 11;
      if (h.form() == land_island || h.form() == land_island_fort) fill_rect(c, left + 4, top + 4, left + 8, top + 7, colours.land);
      if (h.capital())
        fill_rect(c, left + 4, top + 4, left + 7, top + 7, colour_black);
      else if (h.city() || h.port())
        fill_rect(c, left + 5, top + 5, left + 6, top + 6, colour_black);
    }
  return c;
}

// 138 x 95: the detailed map at a twentieth across and about a twentieth
// down, as the view rectangle on it is worked out.
canvas draw_small_map(const world_map& map, map_style style) {
  const map_style_colours& colours = style_colours(style);
  canvas c(138, 95, colours.off_map);
  for (int sy = 0; sy < c.height; ++sy)
    for (int sx = 0; sx < c.width; ++sx) {
      hex_position hex = detailed_pixel_to_hex(sx * 20 + 10, static_cast<int>(sy * 19.7 + 10));
      c.plot(sx, sy, overview_colour(map, colours, hex));
    }
  for (int x = 0; x < map_columns; ++x)
    for (int y = 0; y < map_rows; ++y)
      if (map.at(x, y).capital()) {
        hex_position corner = detailed_hex_corner(x, y);
        int sx = (corner.x + 27) / 20, sy = static_cast<int>((corner.y + 31) / 19.7);
        fill_rect(c, sx, sy, sx + 1, sy + 1, colour_black);
      }
  return c;
}

// The zoom window's mask: set outside the hex; column 0 is one pixel left
// of the hex box. The rows of the place name written under a hex are left
// open across the box, so that the zoom shows the whole name and not the
// part the hex's narrowing point would leave.
std::vector<std::uint8_t> hex_mask() {
  canvas c(56, 63, colour_black);
  hex_position corner = detailed_hex_corner(2, 2);
  for (int row = 0; row < PLACE_NAME_TOP; ++row)
    for (int col = 0; col < 56; ++col) {
      hex_position hex = detailed_pixel_to_hex(corner.x + col - 1, corner.y + row);
      if (hex.x != 2 || hex.y != 2) c.plot(col, row, colour_white);
    }
  return bitmap_image(c, colour_white);
}

// The US Box in the zoom window: the Capitol over the American shore.
std::vector<std::uint8_t> us_box_picture(map_style style) {
  const map_style_colours& colours = style_colours(style);
  canvas c(56, 63, colours.sea);
  fill_polygon(c, {{0, 40}, {56, 34}, {56, 63}, {0, 63}}, colours.land);
  fill_rect(c, 12, 30, 43, 40, colour_white);
  frame_rect(c, 12, 30, 43, 40, colour_dark_grey);
  for (int x = 15; x <= 40; x += 4) draw_line(c, x, 32, x, 39, colour_light_grey);
  fill_rect(c, 21, 24, 34, 29, colour_white);
  fill_disc(c, 27.5, 24, 7, colour_white);
  draw_circle(c, 27.5, 24, 7, colour_dark_grey);
  fill_rect(c, 21, 24, 34, 29, colour_white);
  frame_rect(c, 21, 24, 34, 29, colour_dark_grey);
  draw_line(c, 27, 13, 27, 17, colour_dark_grey);
  draw_text_halo(c, typeface::sans_bold, 10, 28, 56, "US Box", colour_black, colour_white);
  return packed_image(c);
}

// One overlay file: picture p is the one the game reads for the index
// `index_of` (p) (0: an index nothing asks for, left empty); `cut` makes
// the picture for the first place of that index.
template <typename IndexOf, typename Places, typename Cut>
void write_overlay_file(const generator_context& ctx, const std::string& name, int pictures, IndexOf index_of,
                        Places places, Cut cut) {
  std::vector<std::vector<std::uint8_t>> out;
  for (int p = 1; p <= pictures; ++p) {
    int index = index_of(p);
    std::vector<overlay_place> at = index ? places(index) : std::vector<overlay_place>{};
    out.push_back(at.empty() ? std::vector<std::uint8_t>(overlay_bytes, 0) : packed_image(cut(at.front())));
  }
  write_picture_file(ctx, name, joined(out), overlay_bytes * pictures);
}

void write_style(const generator_context& ctx, const world_map& map, const std::vector<map_label>& labels,
                 map_style style) {
  bool plain = style == map_style::plain;
  canvas full = draw_detailed_map(map, labels, style);
  canvas without_line = draw_detailed_map(map, labels, style, {true, false});
  canvas bare = draw_detailed_map(map, labels, style, {false, false});
  write_picture_file(ctx, plain ? "fullmap.jsf" : "relifmap.jsf", planar_picture(full), 2659260);

  auto specials = [style](int index) { return special_overlay_places(style, index); };
  auto vichy = [style](int index) { return vichy_overlay_places(style, index); };
  auto hide_fortress = [&bare](const overlay_place& place) { return fortress_overlay(bare, place); };
  auto hide_line = [&](const overlay_place& place) { return cut_overlay(full, without_line, place); };
  std::string special_name = plain ? "white" : "green";
  write_overlay_file(ctx, "1" + special_name + ".img", 4, [](int p) { return p; }, specials, hide_fortress);
  write_overlay_file(ctx, "2" + special_name + ".img", 4, [](int p) { return p + 4; }, specials, hide_fortress);
  // The plain style's third file is read with the index raised by one.
  write_overlay_file(ctx, "3" + special_name + ".img", 4, [plain](int p) { return plain ? (p >= 2 ? p + 7 : 0) : p + 8; },
                     specials, hide_fortress);
  std::string vichy_name = plain ? "wvichy" : "gvichy";
  write_overlay_file(ctx, "1" + vichy_name + ".img", 5, [](int p) { return p; }, vichy, hide_line);
  // The plain style reads index 7 as 6.
  write_overlay_file(ctx, "2" + vichy_name + ".img", 4,
                     [plain](int p) { return plain && p == 1 ? 7 : plain && p == 2 ? 0 : p + 5; }, vichy, hide_line);

  write_picture_file(ctx, plain ? "storig.jsf" : "strelif.jsf", planar_picture(draw_whole_map(map, style)), 107328);
  write_picture_file(ctx, plain ? "smallmap.img" : "relief.img", packed_image(draw_small_map(map, style)), 6555);
  write_picture_file(ctx, plain ? "washdc1.img" : "washdc2.img", us_box_picture(style), 1764);
}

}  // namespace

void generate_map_pictures(const generator_context& ctx) {
  world_map map = read_world_map(ctx);
  std::vector<map_label> labels = read_map_labels(ctx);
  write_style(ctx, map, labels, map_style::plain);
  write_style(ctx, map, labels, map_style::relief);
  write_picture_file(ctx, "hex.map", hex_mask(), 441);
}
