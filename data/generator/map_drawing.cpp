/*
 * Paints the detailed map onto a canvas in layers, each drawn over the last: terrain fill with the
 * lines between hexes, then terrain symbols, hexside features, fortress rings and towns, the Vichy
 * line, and finally names. Overlays for fixed hexes are cut from two such drawings, one full and
 * one bare with layers left off, inside 56 x 64 windows placed by special_rows and vichy_rows.
 * fortress_centre and draw_vichy_line read the same tables, so anything the full map draws there
 * lands where its overlay can hide it.
 */
#include "generator/map_drawing.h"

#include <cmath>

#include "generator/picture_files.h"
#include "generator/picture_text.h"

namespace {

// A hex box is 54 x 63 pixels. Rows are 47 apart, so boxes of neighbouring rows overlap by 16 rows
// where their slanted sides meet.
constexpr int box_width = 54, box_height = 63;
constexpr double centre_x = 27, centre_y = 31.5;

// Outline points of a hex box; side j runs from corner j to corner j + 1.
const point hex_corners[6] = {{27, 0}, {54, 16}, {54, 46}, {27, 63}, {0, 46}, {0, 16}};

struct overlay_row {
  int index, hex_x, hex_y;
  int plain_dx, plain_dy, relief_dx, relief_dy;  // from (corner + (19, 50)) to the lower-left
};

// Index 9 appears twice, so asking for it gives two places; index 6 appears in no row and gives an
// empty list.
const overlay_row special_rows[] = {
    {1, 16, 13, -21, 16, -20, 12}, {2, 29, 3, -20, 12, -20, 12},  {3, 17, 14, -20, 16, -20, 12},
    {4, 15, 15, -20, 16, -20, 12}, {5, 17, 15, -20, 11, -20, 11}, {7, 17, 12, -20, 11, -20, 11},
    {8, 32, 21, -20, 11, -20, 11}, {9, 16, 15, -20, 12, -20, 12}, {10, 16, 16, -20, 12, -19, 10},
    {9, 12, 18, -19, 11, -19, 11},
};

const overlay_row vichy_rows[] = {
    {3, 11, 18, -21, 15, -21, 15}, {4, 10, 19, -21, 15, -21, 15}, {7, 13, 18, -18, 10, -21, 14},
    {1, 12, 17, -21, 15, -21, 15}, {2, 11, 17, -21, 15, -21, 15}, {9, 14, 18, -21, 10, -21, 15},
};

// Turns a row's offsets into the picture's top-left relative to the box corner, putting the bottom
// row of the 64-high picture at 50 + dy. For example, row 1 in plain style gives left 19 - 21 = -2
// and top 50 + 16 - 63 = 3.
overlay_place place_of(const overlay_row& row, map_style style) {
  int dx = style == map_style::plain ? row.plain_dx : row.relief_dx;
  int dy = style == map_style::plain ? row.plain_dy : row.relief_dy;
  return {row.hex_x, row.hex_y, 19 + dx, 50 + dy - 63};
}

template <std::size_t n>
std::vector<overlay_place> places(const overlay_row (&rows)[n], map_style style, int index) {
  std::vector<overlay_place> out;
  for (const overlay_row& row : rows)
    if (row.index == index) out.push_back(place_of(row, style));
  return out;
}

bool water_look(const map_hex& h) {
  return h.form() == land_ocean || h.form() == land_island || h.form() == land_island_fort;
}

// Islands are drawn as land in the middle of a water hex.
bool island_land(int dx, int dy) {
  // Tests the middle of the pixel against an ellipse with half-axes 19 and 17 about the box
  // centre. At dx 27, ex is about 0.03, which is land; at dx 46, ex is about 1.03, which is sea.
  double ex = (dx + 0.5 - centre_x) / 19, ey = (dy + 0.5 - centre_y) / 17;
  return ex * ex + ey * ey <= 1;
}

// Also returns, through hex, the hex the pixel falls in, which draw_terrain compares between
// neighbouring pixels. The US box test comes before the form switch, so that cell takes the box
// colour whatever its form.
std::uint8_t base_colour(const world_map& map, const map_style_colours& colours, int px, int py, hex_position& hex) {
  hex = detailed_pixel_to_hex(px, py);
  if (!map.valid(hex.x, hex.y)) return colours.off_map;
  const map_hex& h = map.at(hex.x, hex.y);
  if (us_box_cell(h, hex.x, hex.y)) return colours.box;
  switch (h.form()) {
    case land_impassable: return colours.off_map;
    case land_ocean: return colours.sea;
    case land_island:
    case land_island_fort: {
      hex_position corner = detailed_hex_corner(hex.x, hex.y);
      return island_land(px - corner.x, py - corner.y) ? colours.land : colours.sea;
    }
    case land_quattera: return colour_neutral;
    default: return colours.land;
  }
}

// Terrain fill and the lines between hexes: coasts, borders between
// countries, and the grid.
void draw_terrain(canvas& c, const world_map& map, const map_style_colours& colours) {
  // The spare column gives the last pixel of a row a right-hand neighbour to compare with. Neither
  // the spare column nor the row below the picture is plotted.
  std::vector<hex_position> row_hexes(detailed_width + 1), next_hexes(detailed_width + 1);
  auto fill_row = [&](int py, std::vector<hex_position>& hexes) {
    for (int px = 0; px <= detailed_width; ++px) {
      std::uint8_t colour = base_colour(map, colours, px, py, hexes[px]);
      if (px < detailed_width && py < detailed_height) c.plot(px, py, colour);
    }
  };
  fill_row(0, row_hexes);
  for (int py = 0; py < detailed_height; ++py) {
    // Row py + 1 is filled before the lines of row py are drawn, so later fill cannot paint over
    // the lower pixel of a thickened border.
    fill_row(py + 1, next_hexes);
    for (int px = 0; px < detailed_width; ++px) {
      hex_position here = row_hexes[px];
      // A pixel becomes a line when its hex differs from the hex to its right or the one below it.
      // The loop breaks after the first line it draws, so when both differ the right-hand pair
      // sets the colour.
      for (hex_position there : {row_hexes[px + 1], next_hexes[px]}) {
        if (here.x == there.x && here.y == there.y) continue;
        if (!map.valid(here.x, here.y) || !map.valid(there.x, there.y)) continue;
        const map_hex& a = map.at(here.x, here.y);
        const map_hex& b = map.at(there.x, there.y);
        if (a.form() == land_impassable || b.form() == land_impassable) continue;
        std::uint8_t line;
        if (water_look(a) != water_look(b))
          line = colours.coast;
        else if (water_look(a))
          line = colours.sea_grid;
        else if (a.owner() != b.owner())
          line = colours.border;
        else
          line = colours.land_grid;
        c.plot(px, py, line);
        // Borders are thickened by matching the colour value, so each style's border colour must
        // differ from its other line colours; both tables in style_colours keep this rule.
        if (line == colours.border) c.plot(px + 1, py, line), c.plot(px, py + 1, line);
        break;
      }
    }
    row_hexes.swap(next_hexes);
  }
}

// Returns the point at fraction t from corner side to corner side + 1, shifted by the box corner:
// t 0 and 1 give the ends, 0.5 the middle.
point side_point(hex_position corner, int side, double t) {
  const point& a = hex_corners[side];
  const point& b = hex_corners[(side + 1) % 6];
  return {corner.x + a.x + (b.x - a.x) * t, corner.y + a.y + (b.y - a.y) * t};
}

void thick_segment(canvas& c, point a, point b, int width, std::uint8_t colour) {
  double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
  if (len == 0) return;
  double nx = -dy / len * width / 2.0, ny = dx / len * width / 2.0;
  fill_polygon(c, {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, colour);
}

// A river winds along the hexside.
void draw_river(canvas& c, hex_position corner, int side, std::uint8_t colour) {
  const point& a = hex_corners[side];
  const point& b = hex_corners[(side + 1) % 6];
  double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
  point previous = side_point(corner, side, 0);
  // The river is drawn as sixteen pieces that follow one full sine period of amplitude 2 across
  // the side. The sine is 0 at both ends, so rivers meet exactly at the hex corners.
  for (int step = 1; step <= 16; ++step) {
    double t = step / 16.0;
    double wiggle = 2.0 * std::sin(t * 2 * M_PI);
    point p = side_point(corner, side, t);
    p.x += -dy / len * wiggle;
    p.y += dx / len * wiggle;
    thick_segment(c, previous, p, 3, colour);
    previous = p;
  }
}

// A crossing over water: a causeway drawn across the middle of the side.
void draw_crossing(canvas& c, hex_position corner, int side) {
  point middle = side_point(corner, side, 0.5);
  point centre = {corner.x + centre_x, corner.y + centre_y};
  double dx = centre.x - middle.x, dy = centre.y - middle.y, len = std::sqrt(dx * dx + dy * dy);
  // An 18-pixel bar centred on the middle of the side and pointing at the hex centre. Width-3
  // yellow drawn over width-5 black leaves a one-pixel black edge.
  point a = {middle.x - dx / len * 9, middle.y - dy / len * 9}, b = {middle.x + dx / len * 9, middle.y + dy / len * 9};
  thick_segment(c, a, b, 5, colour_black);
  thick_segment(c, a, b, 3, colour_yellow);
}

// Water between two land hexes (a strait or a channel): a band of sea
// along the hexside with a coast on each bank.
void draw_channel(canvas& c, hex_position corner, int side, const map_style_colours& colours) {
  point a = side_point(corner, side, 0), b = side_point(corner, side, 1);
  double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
  double nx = -dy / len, ny = dx / len;
  for (int bank : {-1, 1}) {
    point shift = {nx * 5 * bank, ny * 5 * bank};
    thick_segment(c, {a.x + shift.x, a.y + shift.y}, {b.x + shift.x, b.y + shift.y}, 2, colours.coast);
  }
  // The 9-wide sea band is drawn after the coast lines, which sit 5 pixels to either side, so it
  // covers their inner edges.
  thick_segment(c, a, b, 9, colours.sea);
}

// Land next to land with neither a land nor a crossing side: no way
// through, drawn as a heavy line.
void draw_closed_side(canvas& c, hex_position corner, int side) {
  thick_segment(c, side_point(corner, side, 0.1), side_point(corner, side, 0.9), 3, colour_black);
}

void draw_mountains(canvas& c, hex_position corner) {
  const point peaks[3] = {{15, 30}, {38, 28}, {27, 46}};
  for (const point& p : peaks) {
    double x = corner.x + p.x, y = corner.y + p.y;
    fill_polygon(c, {{x - 9, y + 5}, {x, y - 7}, {x + 9, y + 5}}, colour_neutral);
    fill_polygon(c, {{x, y - 7}, {x + 9, y + 5}, {x + 2, y + 5}}, colour_dark_grey);
    fill_polygon(c, {{x - 3, y - 3}, {x, y - 7}, {x + 3, y - 3}}, colour_white);
  }
}

void draw_swamp(canvas& c, hex_position corner, const map_style_colours& colours) {
  for (int row = 0; row < 5; ++row)
    for (int k = 0; k < 3; ++k) {
      int x = corner.x + 10 + k * 12 + (row % 2) * 6, y = corner.y + 18 + row * 7;
      draw_line(c, x, y, x + 6, y, colours.river);
      c.plot(x + 3, y - 1, colour_axis_minor);
      c.plot(x + 2, y - 2, colour_axis_minor);
      c.plot(x + 4, y - 2, colour_axis_minor);
    }
}

void draw_sand(canvas& c, hex_position corner, std::uint8_t colour, int spacing) {
  // Dots are spaced spacing apart, with every other row shifted by half a spacing: with spacing 5,
  // row 8 starts at dx 8 and row 13 at dx 6. A dot is kept only when it falls in the same hex
  // column as the box's middle pixel.
  for (int dy = 8; dy < box_height - 8; dy += spacing)
    for (int dx = 6 + (dy / spacing % 2) * spacing / 2; dx < box_width - 6; dx += spacing)
      if (detailed_pixel_to_hex(corner.x + dx, corner.y + dy).x == detailed_pixel_to_hex(corner.x + 27, corner.y + 31).x)
        c.plot(corner.x + dx, corner.y + dy, colour);
}

void draw_anchor(canvas& c, double x, double y) {
  fill_disc(c, x, y, 5.5, colour_white);
  draw_line(c, static_cast<int>(x), static_cast<int>(y - 4), static_cast<int>(x), static_cast<int>(y + 3), colour_black);
  draw_line(c, static_cast<int>(x - 2), static_cast<int>(y - 2), static_cast<int>(x + 2), static_cast<int>(y - 2), colour_black);
  draw_line(c, static_cast<int>(x - 3), static_cast<int>(y + 1), static_cast<int>(x), static_cast<int>(y + 4), colour_black);
  draw_line(c, static_cast<int>(x + 3), static_cast<int>(y + 1), static_cast<int>(x), static_cast<int>(y + 4), colour_black);
}

void draw_star(canvas& c, double cx, double cy, double r, std::uint8_t fill, std::uint8_t edge) {
  std::vector<point> outer, inner;
  // The ten points alternate between the tip radius r and 0.45 r, starting straight up. The inner
  // copy is pulled in by 1.6 at the tips and 1.2 at the notches and filled on top, so the edge
  // colour shows only as an outline.
  for (int i = 0; i < 10; ++i) {
    double a = -M_PI / 2 + i * M_PI / 5;
    outer.push_back({cx + (i % 2 ? r * 0.45 : r) * std::cos(a), cy + (i % 2 ? r * 0.45 : r) * std::sin(a)});
    inner.push_back({cx + (i % 2 ? r * 0.45 - 1.2 : r - 1.6) * std::cos(a),
                     cy + (i % 2 ? r * 0.45 - 1.2 : r - 1.6) * std::sin(a)});
  }
  fill_polygon(c, outer, edge);
  fill_polygon(c, inner, fill);
}

// Towns: a square (two for a double city), a star for a capital, a ring
// for an objective, an anchor on the water side of a port.
void draw_places(canvas& c, const world_map& map, int x, int y, hex_position corner) {
  const map_hex& h = map.at(x, y);
  double cx = corner.x + centre_x, cy = corner.y + centre_y;
  if (h.objective()) {
    draw_circle(c, cx, cy, 11, colour_black);
    draw_circle(c, cx, cy, 10, colour_red);
  }
  if (h.capital())
    draw_star(c, cx, cy, 8, colour_yellow, colour_black);
  else if (h.city()) {
    int offsets = h.dual_city() ? 2 : 1;
    for (int k = 0; k < offsets; ++k) {
      // A double city's squares start at cx - 9 and cx - 1, and a single city's at cx - 3. With cx
      // 27 these are 18, 26 and 24.
      int left = static_cast<int>(cx) - 3 + (offsets == 2 ? (k ? 2 : -6) : 0);
      fill_rect(c, left, static_cast<int>(cy) - 3, left + 6, static_cast<int>(cy) + 3, colour_black);
      fill_rect(c, left + 1, static_cast<int>(cy) - 2, left + 5, static_cast<int>(cy) + 2, colour_white);
    }
  }
  if (h.port()) {
    int water = -1;
    // The anchor leans toward the lowest-numbered side whose neighbour looks like water. With no
    // such side it leans toward box point (14, 44).
    for (int side = 0; side < 6 && water < 0; ++side) {
      hex_position n = neighbour_across(x, y, side);
      if (map.valid(n.x, n.y) && water_look(map.at(n.x, n.y))) water = side;
    }
    point towards = water < 0 ? point{corner.x + 14.0, corner.y + 44.0} : side_point(corner, water, 0.5);
    // The anchor sits 60% of the way from the centre to that point. Water on side 1, whose middle
    // is (54, 31), puts it at (43.2, 31.2) in the box.
    draw_anchor(c, cx + (towards.x - cx) * 0.6, cy + (towards.y - cy) * 0.6);
  }
}

// Both fortress_centre and fortress_overlay draw the ring about this point, so in overlay pixels
// its 41 x 41 square starts at (8, 12).
constexpr double ring_x = 28, ring_y = 32.5;  // the ring's middle within an overlay

// A star fort around the middle of the hex.
void draw_fortress(canvas& c, double cx, double cy) {
  std::vector<point> outer, inner;
  for (int i = 0; i < 10; ++i) {
    double a = -M_PI / 2 + i * M_PI / 5;
    double r = i % 2 ? 15 : 20;
    outer.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    inner.push_back({cx + (r - 3) * std::cos(a), cy + (r - 3) * std::sin(a)});
  }
  // The star is first drawn on a 41 x 41 scratch canvas of value 1. The inner star is filled back
  // to 1, so only the 3-pixel band between radii 20/15 and 17/12 stays black, and that band is
  // copied out as a black and dark red checker.
  canvas ring(41, 41, 1);
  for (auto* poly : {&outer, &inner})
    for (point& p : *poly) p = {p.x - cx + 20.5, p.y - cy + 20.5};
  fill_polygon(ring, outer, colour_black);
  fill_polygon(ring, inner, 1);
  int left = static_cast<int>(std::floor(cx - 20)), top = static_cast<int>(std::floor(cy - 20));
  for (int y = 0; y < 41; ++y)
    for (int x = 0; x < 41; ++x)
      if (ring.at(x, y) == colour_black) c.plot(left + x, top + y, (x + y) % 2 ? colour_black : colour_dark_red);
}

// Where a fortress ring goes: fixed within its overlay, so that one
// overlay picture hides it wherever the game puts that picture.
point fortress_centre(map_style style, int x, int y, hex_position corner) {
  // The first special_rows entry for the hex decides the centre. For hex (16, 13) in plain style,
  // the corner is (891, 611), left is -2 and top is 3, so the ring centre is (917, 646.5) rather
  // than the hex middle (918, 642.5).
  for (const overlay_row& row : special_rows)
    if (row.hex_x == x && row.hex_y == y) {
      overlay_place p = place_of(row, style);
      return {corner.x + p.left + ring_x, corner.y + p.top + ring_y};
    }
  return {corner.x + centre_x, corner.y + centre_y};
}

bool vichy_core(int x, int y) {
  return ((x == 13 || x == 14) && y >= 18 && y <= 21) || ((x == 11 || x == 12) && y >= 17 && y <= 20) ||
         (x == 10 && y == 19);
}

// The demarcation line of Vichy France along the north of its territory,
// kept only where the overlays that hide it reach.
void draw_vichy_line(canvas& c, const world_map& map, map_style style) {
  // The line is first traced on a scratch canvas, then copied into c only inside the 56 x 64
  // windows of this style's vichy_rows.
  canvas line(c.width, c.height, 0);
  for (int x = 10; x <= 14; ++x)
    for (int y = 17; y <= 21; ++y) {
      if (!vichy_core(x, y)) continue;
      for (int side = 0; side < 6; ++side) {
        hex_position n = neighbour_across(x, y, side);
        // A core side is drawn only when it faces valid land that lies outside the core, in a row
        // no lower than 20.
        if (!map.valid(n.x, n.y) || !map.at(n.x, n.y).is_land() || n.y > 20 || vichy_core(n.x, n.y)) continue;
        hex_position corner = detailed_hex_corner(x, y);
        thick_segment(line, side_point(corner, side, 0), side_point(corner, side, 1), 3, 1);
      }
    }
  for (const overlay_row& row : vichy_rows) {
    overlay_place p = place_of(row, style);
    hex_position corner = detailed_hex_corner(p.hex_x, p.hex_y);
    for (int dy = 0; dy < 64; ++dy)
      for (int dx = 0; dx < 56; ++dx) {
        int px = corner.x + p.left + dx, py = corner.y + p.top + dy;
        if (line.at(px, py)) c.plot(px, py, (px / 3 + py / 3) % 2 ? colour_dark_red : colour_white);
      }
  }
}

// The largest lettering at which a place name, with its halo, fits the
// width of the zoom window (the hex's box, 55 pixels about its middle).
int place_name_size(const std::string& name) {
  // Starts at 10 and shrinks one step at a time while the name is wider than PLACE_NAME_WIDTH,
  // stopping at 7 even when the name still does not fit.
  int size = 10;
  while (size > 7 && text_width(typeface::sans_bold, size, name) > PLACE_NAME_WIDTH) --size;
  return size;
}

// Place names under their hexes, capitals and objectives first; a name
// that would run into one already written is left out.
void draw_labels(canvas& c, const world_map& map, const std::vector<map_label>& labels, const map_style_colours& colours) {
  if (us_box_cell(map.at(1, 1), 1, 1)) {
    hex_position corner = detailed_hex_corner(1, 1);
    draw_text(c, typeface::serif_bold, 16, corner.x + 27, corner.y + 60, "US Box", colour_sea, align::centre);
  }
  struct taken {
    int x0, x1, y0, y1;
  };
  std::vector<taken> used;
  // Every major name is placed before any other, so in a clash the minor name is dropped. Among
  // names of the same kind, their order in labels decides.
  for (bool major : {true, false})
    for (const map_label& label : labels) {
      if (label.sea || label.major != major) continue;
      hex_position corner = detailed_hex_corner(label.x, label.y);
      int size = place_name_size(label.name);
      int half = text_width(typeface::sans_bold, size, label.name) / 2 + 2;
      // The clash box spans the name's half-width plus 2 on either side of the box's middle, and
      // box rows PLACE_NAME_TOP + 1 to 62. Its bounds are inclusive, so boxes that only touch
      // still clash.
      taken box = {corner.x + 27 - half, corner.x + 27 + half, corner.y + PLACE_NAME_TOP + 1, corner.y + 62};
      bool clear = true;
      for (const taken& t : used) clear = clear && (box.x1 < t.x0 || box.x0 > t.x1 || box.y1 < t.y0 || box.y0 > t.y1);
      if (!clear) continue;
      used.push_back(box);
      draw_text_halo(c, typeface::sans_bold, size, corner.x + 27, corner.y + 59, label.name, colour_black, colour_white);
    }
  // Sea names are drawn last, over everything, with no clash check.
  for (const map_label& label : labels)
    if (label.sea) {
      hex_position corner = detailed_hex_corner(label.x, label.y);
      draw_text(c, typeface::serif_bold, 14, corner.x + 27, corner.y + 36, label.name, colours.sea_label, align::centre);
    }
}

}  // namespace

const map_style_colours& style_colours(map_style style) {
  // The values follow the field order of map_style_colours: land, sea, off_map, land_grid,
  // sea_grid, coast, border, river, sea_label, box.
  static const map_style_colours plain = {colour_parchment, colour_light_blue, colour_light_grey, colour_light_grey,
                                          colour_white,     colour_sea,        colour_dark_grey,  colour_sea,
                                          colour_sea,       colour_white};
  static const map_style_colours relief = {colour_italian,    colour_sea,   colour_dark_grey, colour_axis_minor,
                                           colour_light_blue, colour_black, colour_dark_grey, colour_blue,
                                           colour_white,      colour_parchment};
  return style == map_style::plain ? plain : relief;
}

std::vector<overlay_place> special_overlay_places(map_style style, int index) { return places(special_rows, style, index); }
std::vector<overlay_place> vichy_overlay_places(map_style style, int index) { return places(vichy_rows, style, index); }

canvas draw_detailed_map(const world_map& map, const std::vector<map_label>& labels, map_style style,
                         const map_layers& layers) {
  const map_style_colours& colours = style_colours(style);
  canvas c(detailed_width, detailed_height, colours.off_map);
  draw_terrain(c, map, colours);
  for (int x = 0; x < map_columns; ++x)
    for (int y = 0; y < map_rows; ++y) {
      const map_hex& h = map.at(x, y);
      hex_position corner = detailed_hex_corner(x, y);
      switch (h.form()) {
        case land_mountain: draw_mountains(c, corner); break;
        case land_swamp: draw_swamp(c, corner, colours); break;
        case land_beach: draw_sand(c, corner, colour_yellow, 5); break;
        case land_quattera: draw_sand(c, corner, colour_dark_grey, 6); break;
        default: break;
      }
    }
  for (int x = 0; x < map_columns; ++x)
    for (int y = 0; y < map_rows; ++y) {
      const map_hex& h = map.at(x, y);
      if (!h.is_land()) continue;
      hex_position corner = detailed_hex_corner(x, y);
      for (int side = 0; side < 6; ++side) {
        hex_position n = neighbour_across(x, y, side);
        // There is land on both sides only when the neighbour is valid land not drawn as water and
        // this hex is not drawn as water either.
        bool land_beyond = map.valid(n.x, n.y) && map.at(n.x, n.y).is_land() && !water_look(map.at(n.x, n.y)) &&
                           !water_look(h);
        bool neighbour_has_it = map.valid(n.x, n.y) && map.at(n.x, n.y).ocean_side((side + 3) % 6);
        // A channel both hexes mark is drawn once, from the hex that sees it as side 0–2; a
        // channel marked only from the side 3–5 end is drawn from there. Crossings follow the same
        // rule and are also drawn when the neighbour is off the map.
        if (land_beyond && h.ocean_side(side) && (side < 3 || !neighbour_has_it)) draw_channel(c, corner, side, colours);
        if (h.river_side(side)) draw_river(c, corner, side, colours.river);
        if (h.crossing_side(side) &&
            (side < 3 || !map.valid(n.x, n.y) || !map.at(n.x, n.y).crossing_side((side + 3) % 6)))
          draw_crossing(c, corner, side);
        // Only sides 0–2 are tested, so each shared side is judged once, and only by this hex's
        // flags.
        if (land_beyond && !h.land_side(side) && !h.crossing_side(side) && !h.river_side(side) && !h.ocean_side(side) &&
            !us_box_cell(h, x, y) && side < 3)
          draw_closed_side(c, corner, side);
      }
    }
  for (int x = 0; x < map_columns; ++x)
    for (int y = 0; y < map_rows; ++y) {
      const map_hex& h = map.at(x, y);
      hex_position corner = detailed_hex_corner(x, y);
      // Fortresses and towns come after all hexside drawing, so they lie on top. Leaving
      // fortresses off gives the bare map that fortress_overlay reads.
      if (layers.fortresses && (h.form() == land_fortress || h.form() == land_island_fort)) {
        point centre = fortress_centre(style, x, y, corner);
        draw_fortress(c, centre.x, centre.y);
      }
      if (h.is_land()) draw_places(c, map, x, y, corner);
    }
  if (layers.vichy_line) draw_vichy_line(c, map, style);
  draw_labels(c, map, labels, colours);
  return c;
}

canvas cut_overlay(const canvas& full, const canvas& bare, const overlay_place& place) {
  // Starts as all colour_black, which the comment below treats as transparent, and sets only the
  // pixels where the two drawings differ. Both must come from the same map and style.
  canvas out(56, 64, colour_black);
  hex_position corner = detailed_hex_corner(place.hex_x, place.hex_y);
  for (int dy = 0; dy < 64; ++dy)
    for (int dx = 0; dx < 56; ++dx) {
      int px = corner.x + place.left + dx, py = corner.y + place.top + dy;
      std::uint8_t was = full.at(px, py), bare_colour = bare.at(px, py);
      // Colour 0 is transparent in an overlay: black ground shows as dark grey.
      if (was != bare_colour) out.plot(dx, dy, bare_colour == colour_black ? colour_dark_grey : bare_colour);
    }
  return out;
}

canvas fortress_overlay(const canvas& bare, const overlay_place& place) {
  // The ring is drawn alone on white at (ring_x, ring_y), the same place fortress_centre gives it
  // in the full map, so every non-white pixel belongs to the ring.
  canvas ring(56, 64, colour_white);
  draw_fortress(ring, ring_x, ring_y);
  canvas out(56, 64, colour_black);
  hex_position corner = detailed_hex_corner(place.hex_x, place.hex_y);
  for (int dy = 0; dy < 64; ++dy)
    for (int dx = 0; dx < 56; ++dx) {
      if (ring.at(dx, dy) == colour_white) continue;
      std::uint8_t bare_colour = bare.at(corner.x + place.left + dx, corner.y + place.top + dy);
      out.plot(dx, dy, bare_colour == colour_black ? colour_dark_grey : bare_colour);
    }
  return out;
}
