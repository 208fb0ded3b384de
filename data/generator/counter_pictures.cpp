/*
 * Draws the generator's 30x30 counter pictures. The counter class picks the face colour and the
 * ink, the kind picks the symbol and the factor text under it, and counter_picture packs the
 * finished canvas. Every picture keeps a black right column and bottom row.
 */
#include "generator/counter_pictures.h"

#include <string>

#include "generator/picture_files.h"
#include "generator/tiny_font.h"

// Class 7, and any class not listed, gets the neutral colour.
std::uint8_t counter_class_colour(int counter_class) {
  switch (counter_class) {
    case 1: return colour_light_blue;
    case 2: return colour_yellow;
    case 3: return colour_american;
    case 4: return colour_soviet;
    case 5: return colour_dark_grey;
    case 6: return colour_italian;
    case 8: return colour_axis_minor;
    default: return colour_neutral;
  }
}

// Only class 5, on its dark grey face, is inked in white; every other class is inked in black.
std::uint8_t counter_class_ink(int counter_class) { return counter_class == 5 ? colour_white : colour_black; }

namespace {

// The unit box of the ground symbols.
constexpr int box_left = 7, box_top = 3, box_right = 22, box_bottom = 13;

void draw_unit_box(canvas& c, std::uint8_t ink) { frame_rect(c, box_left, box_top, box_right, box_bottom, ink); }

void draw_cross(canvas& c, std::uint8_t ink) {
  draw_line(c, box_left, box_top, box_right, box_bottom, ink);
  draw_line(c, box_left, box_bottom, box_right, box_top, ink);
}

// Four lines inset from the unit box with their corners left open: the tracks' outline for armour,
// from x 11 to 18 at rows 6 and 10 and down columns 10 and 19.
void draw_tracks(canvas& c, std::uint8_t ink) {
  draw_line(c, box_left + 4, box_top + 3, box_right - 4, box_top + 3, ink);
  draw_line(c, box_left + 4, box_bottom - 3, box_right - 4, box_bottom - 3, ink);
  draw_line(c, box_left + 3, box_top + 4, box_left + 3, box_bottom - 4, ink);
  draw_line(c, box_right - 3, box_top + 4, box_right - 3, box_bottom - 4, ink);
}

// An open parachute in the lower half of the crossed box: a filled canopy
// and its lines down to the box's lower corners, so that the airborne
// counter reads apart from the infantry one at a glance.
void draw_parachute(canvas& c, std::uint8_t ink, std::uint8_t face) {
  constexpr int mid = (box_left + box_right) / 2;
  // Repaints the inside of the box's lower part, rows 8 to 12, in the face colour, which wipes the
  // lower half of the cross drawn just before while keeping the box's frame.
  fill_rect(c, box_left + 1, box_top + 5, box_right - 1, box_bottom - 1, face);
  fill_polygon(c, {{mid - 6, box_top + 8}, {mid - 3, box_top + 5}, {mid + 4, box_top + 5}, {mid + 7, box_top + 8}}, ink);
  draw_line(c, mid - 6, box_top + 8, box_left + 1, box_bottom - 1, ink);
  draw_line(c, mid + 7, box_top + 8, box_right - 1, box_bottom - 1, ink);
  // The middle lines are two pixels wide, at columns 14 and 15, because mid is (7 + 22) / 2 = 14
  // and the symbol is centred on 14.5.
  draw_line(c, mid, box_top + 8, mid, box_bottom - 1, ink);
  draw_line(c, mid + 1, box_top + 8, mid + 1, box_bottom - 1, ink);
}

void draw_ground_symbol(canvas& c, int category, std::uint8_t ink, std::uint8_t face) {
  fill_rect(c, box_left, box_top, box_right, box_bottom, face);
  draw_unit_box(c, ink);
  switch (category) {
    case category_armor: draw_tracks(c, ink); break;
    case category_airborne:
      draw_cross(c, ink);
      // The cross has to come before the parachute, because the parachute's face fill clears its
      // lower half.
      draw_parachute(c, ink, face);
      break;
    // A replacement gets only one diagonal, from the lower left to the upper right, which is half
    // of the infantry cross.
    case category_replacement: draw_line(c, box_left, box_bottom, box_right, box_top, ink); break;
    default: draw_cross(c, ink); break;
  }
}

// A fighter seen from above.
void draw_aircraft(canvas& c, std::uint8_t ink) {
  fill_rect(c, 14, 2, 15, 15, ink);
  fill_polygon(c, {{4, 8}, {25, 8}, {25, 10}, {16, 11}, {13, 11}, {4, 10}}, ink);
  fill_rect(c, 10, 14, 19, 15, ink);
  fill_rect(c, 13, 1, 16, 2, ink);
}

// A warship seen from the side.
void draw_ship(canvas& c, std::uint8_t ink) {
  fill_polygon(c, {{2, 11}, {28, 11}, {25, 15}, {5, 15}}, ink);
  fill_rect(c, 11, 8, 18, 10, ink);
  fill_rect(c, 13, 5, 15, 7, ink);
  fill_rect(c, 14, 2, 14, 4, ink);
  draw_line(c, 5, 9, 9, 9, ink);
  fill_rect(c, 7, 10, 9, 10, ink);
  draw_line(c, 20, 9, 24, 9, ink);
  fill_rect(c, 20, 10, 22, 10, ink);
}

// A runway with a wind sock, lettered for the air base.
void draw_air_base(canvas& c, std::uint8_t ink, std::uint8_t face) {
  fill_polygon(c, {{4, 14}, {9, 3}, {20, 3}, {25, 14}}, ink);
  // The face-coloured trapezoid inside the inked one leaves an inked border, and the dashes down
  // columns 14 and 15, at rows 5, 8 and 11, mark the runway's middle.
  fill_polygon(c, {{7, 13}, {11, 4}, {18, 4}, {22, 13}}, face);
  for (int y = 5; y <= 12; y += 3) fill_rect(c, 14, y, 15, y + 1, ink);
  draw_tiny_text(c, 15 - tiny_text_width("AB") / 2, 18, "AB", ink);
}

// An anchor over a strip of beach.
void draw_bridgehead(canvas& c, std::uint8_t ink) {
  fill_rect(c, 14, 4, 15, 17, ink);
  draw_circle(c, 15, 4, 2, ink);
  fill_rect(c, 10, 7, 19, 8, ink);
  draw_line(c, 8, 13, 14, 18, ink);
  draw_line(c, 21, 13, 15, 18, ink);
  draw_line(c, 8, 12, 8, 14, ink);
  draw_line(c, 21, 12, 21, 14, ink);
  // A zigzag of short strokes at rows 21 to 23 above a line at row 24 draws the beach.
  for (int x = 3; x <= 26; x += 4) draw_line(c, x, 23, x + 2, 21, ink);
  draw_line(c, 3, 24, 26, 24, ink);
}

void draw_factors(canvas& c, const std::string& text, std::uint8_t ink) {
  // The text is centred on column 15, and row 19 is the same row draw_air_base uses for its
  // letters.
  draw_tiny_text(c, 15 - tiny_text_width(text) / 2, 19, text, ink);
}

}  // namespace

canvas counter_canvas(int counter_class, int kind, int factors, int movement, int category) {
  canvas c(counter_size, counter_size, colour_black);
  std::uint8_t face = counter_class_colour(counter_class), ink = counter_class_ink(counter_class);
  if (kind == counter_bridgehead) {
    // Classes 5 and above take red ink and the others blue, on the same parchment face.
    bool axis = counter_class >= 5;
    face = colour_parchment;
    ink = axis ? colour_red : colour_blue;
  }
  // The right column and bottom row stay black: the counter's edge when stacked.
  fill_rect(c, 0, 0, counter_size - 2, counter_size - 2, face);
  switch (kind) {
    case counter_ground:
      draw_ground_symbol(c, category, ink, face);
      // Ground and air counters read factors and movement, for example "3-3"; a replacement shows
      // its factors alone and a naval counter only its factors; air bases and bridgeheads show no
      // figures.
      draw_factors(c, category == category_replacement ? std::to_string(factors)
                                                        : std::to_string(factors) + "-" + std::to_string(movement),
                   ink);
      break;
    case counter_air:
      draw_aircraft(c, ink);
      draw_factors(c, std::to_string(factors) + "-" + std::to_string(movement), ink);
      break;
    case counter_naval:
      draw_ship(c, ink);
      draw_factors(c, std::to_string(factors), ink);
      break;
    case counter_air_base: draw_air_base(c, ink, face); break;
    case counter_bridgehead: draw_bridgehead(c, ink); break;
    // An unknown kind is left as a bare face with its black edge.
    default: break;
  }
  return c;
}

std::vector<std::uint8_t> counter_picture(int counter_class, int kind, int factors, int movement, int category) {
  return packed_image(counter_canvas(counter_class, kind, factors, movement, category));
}
