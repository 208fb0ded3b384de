// Counters outside the catalogue and the small pictures the map and panels
// draw over them: frames, marks, digits, flags and whole-map marks.
#include <string>

#include "generator/counter_pictures.h"
#include "generator/picture_files.h"
#include "generator/picture_text.h"
#include "generator/pictures.h"
#include "generator/tiny_font.h"

namespace {

// A fleet under construction: the hull grows from the keel at stage 0 to
// the whole ship at stage 3, with scaffolding over the unbuilt part.
std::vector<std::uint8_t> builder_picture(int stage) {
  canvas ship = counter_canvas(2, counter_naval, 0, 0, 0);
  canvas c(counter_size, counter_size, colour_black);
  fill_rect(c, 0, 0, counter_size - 2, counter_size - 2, colour_light_grey);
  int built = 8 + 6 * stage;
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < counter_size - 1; ++x)
      if (ship.at(x, y) == colour_black && (x < built || y >= 14)) c.plot(x, y, colour_dark_grey);
  for (int x = built + 2; x < 27; x += 4) draw_line(c, x, 4, x, 15, colour_black);
  draw_line(c, built + 2, 4, 26, 4, colour_black);
  std::string label = "B" + std::to_string(stage + 1);
  draw_tiny_text(c, 15 - tiny_text_width(label) / 2, 19, label, colour_black);
  return packed_image(c);
}

// Shown under the top three counters of a stack of more than four: the
// edges of the counters below.
std::vector<std::uint8_t> stack_picture() {
  canvas c(counter_size, counter_size, colour_black);
  fill_rect(c, 0, 0, counter_size - 2, counter_size - 2, colour_light_grey);
  for (int edge = 23; edge <= 27; edge += 2) {
    draw_line(c, edge, 0, edge, edge, colour_black);
    draw_line(c, 0, edge, edge, edge, colour_black);
  }
  return packed_image(c);
}

// Frames over a counter: 0 selected, 1 moved, 2 needs attention, 3 used.
std::vector<std::uint8_t> selector_frame(int frame) {
  canvas c(counter_size, counter_size, colour_black);
  switch (frame) {
    case 0:  // the red outline the prompts speak of
      frame_rect(c, 0, 0, 29, 29, colour_red);
      frame_rect(c, 1, 1, 28, 28, colour_red);
      break;
    case 1:
      frame_rect(c, 0, 0, 29, 29, colour_light_blue);
      frame_rect(c, 1, 1, 28, 28, colour_sea);
      break;
    case 2:  // the purple outline: red and blue pixels by turns, as the palette has no purple
      for (int x = 0; x < counter_size; ++x)
        for (int y = 0; y < counter_size; ++y) {
          const bool ring = x <= 1 || y <= 1 || x >= counter_size - 2 || y >= counter_size - 2;
          if (ring) c.plot(x, y, (x + y) % 2 ? colour_blue : colour_red);
        }
      break;
    default:
      fill_polygon(c, {{21, 0}, {29, 0}, {29, 8}}, colour_dark_red);
      draw_line(c, 21, 0, 29, 8, colour_white);
      break;
  }
  return packed_image(c);
}

// Hex marks, 10 x 9: 0 the step's target, 1 the second mark. The second
// mark marks the units a defender may give up, on counters of every colour:
// a dark rim keeps its yellow from melting into a British counter.
std::vector<std::uint8_t> hex_mark(int which) {
  canvas c(10, 9, colour_black);
  if (which == 0) {
    fill_disc(c, 5, 4.5, 4.5, colour_red);
    fill_disc(c, 5, 4.5, 2.5, colour_white);
    fill_disc(c, 5, 4.5, 1.2, colour_red);
  } else {
    fill_polygon(c, {{5, 0}, {10, 4.5}, {5, 9}, {0, 4.5}}, colour_dark_grey);
    fill_polygon(c, {{5, 0.8}, {9.2, 4.5}, {5, 8.2}, {0.8, 4.5}}, colour_yellow);
    fill_polygon(c, {{5, 2.5}, {7.5, 4.5}, {5, 6.5}, {2.5, 4.5}}, colour_blue);
  }
  return packed_image(c);
}

// Movement digits 0..6: one byte a row, the digit in the five left bits.
std::vector<std::uint8_t> movement_digit(int digit) {
  canvas c(8, 7, colour_black);
  draw_tiny_text(c, 0, 0, std::to_string(digit), colour_white);
  return bitmap_image(c, colour_white);
}

// Lend-Lease box digits, opaque blocks 18 x 37.
std::vector<std::uint8_t> box_digit(int digit) {
  canvas c(18, 37, colour_parchment);
  frame_rect(c, 0, 0, 17, 36, colour_dark_grey);
  draw_text(c, typeface::sans_bold, 30, 9, 29, std::to_string(digit), colour_black, align::centre);
  return packed_image(c);
}

// The construction panel's selector, 36 x 36: a frame round the chosen
// counter, open in the middle.
std::vector<std::uint8_t> build_selector() {
  canvas c(36, 36, colour_black);
  frame_rect(c, 0, 0, 35, 35, colour_dark_grey);
  frame_rect(c, 1, 1, 34, 34, colour_yellow);
  frame_rect(c, 2, 2, 33, 33, colour_red);
  return packed_image(c);
}

// Whole-map marks, 8 x 7 (the eighth column stays empty): row = group of
// nationalities, column = 0 air, 1 infantry, 2 armour, 3 airborne,
// 4 replacement, 5 naval, 6 air base.
void draw_small_symbol(canvas& c, int type, std::uint8_t ink) {
  switch (type) {
    case 0:
      draw_line(c, 3, 1, 3, 5, ink);
      draw_line(c, 1, 3, 5, 3, ink);
      draw_line(c, 2, 5, 4, 5, ink);
      break;
    case 1:
      draw_line(c, 1, 1, 5, 5, ink);
      draw_line(c, 1, 5, 5, 1, ink);
      break;
    case 2: frame_rect(c, 1, 2, 5, 4, ink); break;
    case 3:
      draw_line(c, 1, 2, 5, 6, ink);
      draw_line(c, 1, 6, 5, 2, ink);
      draw_line(c, 1, 0, 5, 0, ink);
      break;
    case 4: fill_rect(c, 2, 2, 4, 4, ink); break;
    case 5:
      draw_line(c, 0, 4, 6, 4, ink);
      draw_line(c, 1, 5, 5, 5, ink);
      draw_line(c, 3, 2, 3, 3, ink);
      break;
    default: frame_rect(c, 1, 1, 5, 5, ink); break;
  }
}

std::vector<std::uint8_t> whole_map_marks() {
  std::vector<std::vector<std::uint8_t>> marks;
  for (int group = 0; group < 8; ++group) {
    int counter_class = group < 6 ? group + 1 : group == 6 ? 7 : 8;
    for (int type = 0; type < 7; ++type) {
      canvas c(8, 7, colour_black);
      fill_rect(c, 0, 0, 6, 6, counter_class_colour(counter_class));
      draw_small_symbol(c, type, counter_class_ink(counter_class));
      marks.push_back(packed_image(c));
    }
  }
  return joined(marks);
}

// Small bridgehead marks: the whole map draws the first for the Axis and
// the second for the Allies.
std::vector<std::uint8_t> small_bridgehead(bool allied) {
  canvas c(8, 7, colour_black);
  fill_rect(c, 0, 0, 6, 6, allied ? colour_blue : colour_red);
  draw_line(c, 3, 1, 3, 5, colour_white);
  draw_line(c, 1, 2, 5, 2, colour_white);
  draw_line(c, 1, 4, 3, 5, colour_white);
  draw_line(c, 5, 4, 3, 5, colour_white);
  return packed_image(c);
}

// Strategic-warfare counters: 1 Allied ASW, 2 Allied bombers, 3 Axis
// interceptors, 4 Axis submarines.
std::vector<std::uint8_t> strategic_counter(int which) {
  int counter_class = which <= 2 ? 2 : 5;
  canvas c = counter_canvas(counter_class, which == 1 ? counter_naval : counter_air, 0, 0, 0);
  std::uint8_t face = counter_class_colour(counter_class), ink = counter_class_ink(counter_class);
  fill_rect(c, 0, 17, 28, 28, face);
  if (which == 2) {
    fill_rect(c, 1, 8, 28, 10, ink);
    fill_rect(c, 6, 6, 8, 12, ink);
    fill_rect(c, 21, 6, 23, 12, ink);
  }
  if (which == 4) {
    fill_rect(c, 0, 0, 28, 16, face);
    fill_polygon(c, {{2, 11}, {27, 11}, {24, 14}, {5, 14}}, ink);
    fill_rect(c, 12, 7, 17, 10, ink);
    draw_line(c, 15, 3, 15, 6, ink);
    for (int x = 3; x <= 26; x += 3) c.plot(x, 16, colour_sea);
  }
  const char* labels[] = {"ASW", "SAC", "INT", "SUB"};
  draw_tiny_text(c, 15 - tiny_text_width(labels[which - 1]) / 2, 19, labels[which - 1], ink);
  return packed_image(c);
}

}  // namespace

void generate_counter_pictures(const generator_context& ctx) {
  write_picture_file(ctx, "brhead.img",
                     joined({counter_picture(1, counter_bridgehead, 0, 0, 0), counter_picture(5, counter_bridgehead, 0, 0, 0)}),
                     900);
  write_picture_file(ctx, "smbrhead.img", joined({small_bridgehead(false), small_bridgehead(true)}), 56);
  write_picture_file(ctx, "bfleet.img", joined({builder_picture(0), builder_picture(1), builder_picture(2), builder_picture(3)}),
                     1800);
  std::vector<std::vector<std::uint8_t>> bases, frames, flags, digits, box_digits;
  for (int major = 1; major <= 6; ++major) bases.push_back(counter_picture(major, counter_air_base, 0, 0, 0));
  write_picture_file(ctx, "airbase.img", joined(bases), 2700);
  write_picture_file(ctx, "stack.img", stack_picture(), 450);
  for (int frame = 0; frame < 4; ++frame) frames.push_back(selector_frame(frame));
  write_picture_file(ctx, "selectr2.img", joined(frames), 1800);
  write_picture_file(ctx, "mark.img", joined({hex_mark(0), hex_mark(1)}), 90);
  for (int digit = 0; digit <= 6; ++digit) digits.push_back(movement_digit(digit));
  write_picture_file(ctx, "nums.map", joined(digits), 49);
  for (int digit = 0; digit <= 9; ++digit) box_digits.push_back(box_digit(digit));
  write_picture_file(ctx, "boxnums.img", joined(box_digits), 3330);
  for (int major = 1; major <= 6; ++major) flags.push_back(packed_image(flag_canvas(major)));
  write_picture_file(ctx, "flags.img", joined(flags), 6720);
  write_picture_file(ctx, "selector.img", build_selector(), 648);
  write_picture_file(ctx, "scounts.img", whole_map_marks(), 1568);
  write_picture_file(ctx, "swcounts.img",
                     joined({strategic_counter(1), strategic_counter(2), strategic_counter(3), strategic_counter(4)}), 1800);
}
