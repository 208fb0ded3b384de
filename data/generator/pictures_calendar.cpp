// The calendar window's pictures: seasons, year numerals, the side digit
// and the waving banners of the nations; and the year plates of the
// "nation falls" notice.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "generator/counter_pictures.h"
#include "generator/picture_files.h"
#include "generator/picture_text.h"
#include "generator/pictures.h"
#include "generator/tiny_font.h"

namespace {

const char* const season_names[] = {"Spring", "Summer", "Fall", "Winter"};

// 70 x 47 at (424, 368)..(493, 414). The side digit goes in the top-left
// corner (12 x 11) and the year numerals in black on the plate at
// x 30..61, y 24..38.
canvas season_picture(int season) {
  static const std::uint8_t sky[] = {colour_light_blue, colour_light_blue, colour_light_grey, colour_light_grey};
  static const std::uint8_t ground[] = {colour_italian, colour_yellow, colour_neutral, colour_white};
  canvas c(70, 47, sky[season]);
  fill_polygon(c, {{0, 30}, {25, 26}, {50, 29}, {70, 25}, {70, 47}, {0, 47}}, ground[season]);
  switch (season) {
    case 0:
      for (int k = 0; k < 6; ++k) {
        int x = 4 + k * 11, y = 36 + (k % 2) * 5;
        c.plot(x, y, colour_red), c.plot(x + 1, y, colour_yellow), c.plot(x - 1, y, colour_yellow);
        c.plot(x, y - 1, colour_yellow), c.plot(x, y + 1, colour_yellow);
      }
      break;
    case 1:
      fill_disc(c, 22, 9, 5, colour_yellow);
      for (int x = 3; x < 70; x += 5) draw_line(c, x, 44, x + 1, 40, colour_neutral);
      break;
    case 2:
      fill_rect(c, 8, 20, 9, 33, colour_dark_grey);
      fill_disc(c, 9, 16, 7, colour_soviet);
      fill_disc(c, 6, 13, 4, colour_neutral);
      for (int k = 0; k < 5; ++k) c.plot(14 + k * 3, 34 + k % 2 * 4, colour_soviet);
      break;
    default:
      for (int k = 0; k < 14; ++k) c.plot((k * 23) % 68 + 1, (k * 13) % 22 + 1, colour_white);
      fill_polygon(c, {{46, 25}, {54, 8}, {62, 25}}, colour_dark_grey);
      fill_polygon(c, {{51, 14}, {54, 8}, {57, 14}}, colour_white);
      break;
  }
  fill_rect(c, 28, 22, 63, 40, colour_parchment);
  frame_rect(c, 28, 22, 63, 40, colour_dark_grey);
  draw_text(c, typeface::sans_bold, 10, 69, 10, season_names[season], colour_black, align::right);
  return c;
}

// 32 x 15, one bit a pixel, drawn in black.
std::vector<std::uint8_t> year_numerals(int year) {
  canvas c(32, 15, colour_white);
  draw_text(c, typeface::sans_bold, 13, 16, 13, std::to_string(year), colour_black, align::centre);
  return bitmap_image(c, colour_black);
}

// 12 x 11: which of the game turn's two player turns it is.
std::vector<std::uint8_t> side_digit(int digit) {
  canvas c(12, 11, colour_black);
  fill_rect(c, 0, 0, 11, 10, colour_dark_red);
  draw_line(c, 0, 0, 11, 0, colour_red);
  draw_tiny_text(c, 4, 2, std::to_string(digit), colour_white);
  return packed_image(c);
}

// One frame of a flag waving on its pole, 70 x 44 opaque, on the calendar
// window's grey.
canvas banner_frame(const canvas& flag, int frame) {
  canvas c(70, 44, colour_light_grey);
  fill_rect(c, 4, 2, 5, 43, colour_dark_grey);
  fill_disc(c, 5, 2, 2, colour_yellow);
  const int width = 58, height = 32, left = 7, top = 4;
  for (int x = 0; x < width; ++x) {
    double wave = 2.5 * std::sin(x / 9.0 - frame * M_PI / 3) * x / width;
    double shade = std::cos(x / 9.0 - frame * M_PI / 3);
    for (int y = 0; y < height; ++y) {
      std::uint8_t colour = flag.at(x * flag.width / width, y * flag.height / height);
      if (shade < -0.8 && colour == colour_white) colour = colour_light_grey;
      c.plot(left + x, top + y + static_cast<int>(std::lround(wave)), colour);
    }
  }
  return c;
}

std::vector<std::uint8_t> banner(const canvas& flag) {
  std::vector<std::vector<std::uint8_t>> frames;
  for (int frame = 0; frame < 6; ++frame) frames.push_back(packed_image(banner_frame(flag, frame)));
  return joined(frames);
}

// The pennant of a nation that is not a major power: its counters' colour
// and its name.
canvas pennant(int nation, const std::string& name) {
  bool axis_minor = nation == 8 || nation == 10 || nation == 12 || nation == 16;
  std::uint8_t face = nation == 40 || nation == 41 ? colour_light_blue : counter_class_colour(axis_minor ? 8 : 7);
  canvas c(56, 40, face);
  fill_rect(c, 0, 0, 55, 5, colour_white);
  fill_rect(c, 0, 34, 55, 39, colour_white);
  std::string label = name;
  while (label.size() > 1 && text_width(typeface::sans, 9, label) > 54) label.pop_back();
  draw_text(c, typeface::sans, 9, 28, 24, label, colour_black, align::centre);
  return c;
}

// The year on the "nation falls" notice, 64 x 40.
canvas year_plate(int year) {
  canvas c(64, 40, colour_parchment);
  frame_rect(c, 0, 0, 63, 39, colour_black);
  frame_rect(c, 2, 2, 61, 37, colour_dark_red);
  draw_text(c, typeface::serif_bold, 18, 32, 28, std::to_string(year), colour_black, align::centre);
  return c;
}

}  // namespace

void generate_calendar_pictures(const generator_context& ctx) {
  for (int season = 0; season < 4; ++season)
    write_picture_file(ctx, "cal" + std::to_string(season + 1) + ".img", packed_image(season_picture(season)), 1645);
  // Years 1939 to 1947: the game ends by 1946, one more is a margin.
  for (int k = 1; k <= 9; ++k) {
    write_picture_file(ctx, "date" + std::to_string(k) + ".imm", year_numerals(1938 + k), 60);
    write_game_file(ctx, "cal" + std::to_string(k) + ".pcx", pcx_file(year_plate(1938 + k)));
  }
  write_picture_file(ctx, "one.img", side_digit(1), 66);
  write_picture_file(ctx, "two.img", side_digit(2), 66);
  const char* major_banners[] = {"allies3.tur", "allies1.tur", "allies2.tur", "allies4.tur", "axis.tur", "axis2.tur"};
  for (int major = 1; major <= 6; ++major) write_picture_file(ctx, major_banners[major - 1], banner(flag_canvas(major)), 9240);
  std::vector<std::string> names = read_nation_names(ctx);
  for (int nation = 6; nation <= 41; ++nation) {
    canvas flag = nation == 6 ? flag_canvas(6)
                              : pennant(nation, nation <= static_cast<int>(names.size()) && !names[nation - 1].empty()
                                                    ? names[nation - 1]
                                                    : "Nation " + std::to_string(nation));
    write_picture_file(ctx, "neut" + std::to_string(nation) + ".tur", banner(flag), 9240);
  }
}
