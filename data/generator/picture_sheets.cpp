/*
 * Builds PNG sheets for inspection from files in the game directory. write_picture_sheets creates
 * the folder, runs the four sheet writers in turn, then converts the .tab tables. Each writer
 * reads raw files through game_file and decodes them with the unpack_ readers. It then either lays
 * the pictures out with sheet_writer, which places scaled pictures left to right in rows under
 * captions on a grey 1100 x 1600 canvas, or composes a canvas directly, as write_screen_sheet does
 * for the game screen.
 */
#include "generator/picture_sheets.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "generator/counter_catalogue.h"
#include "generator/picture_files.h"
#include "generator/picture_text.h"

namespace {

// Reads the whole file as bytes; a file that cannot be opened stops the generator with a message
// naming it.
std::vector<std::uint8_t> game_file(const generator_context& ctx, const std::string& name) {
  std::ifstream in(std::filesystem::path(ctx.game_dir) / name, std::ios::binary);
  if (!in) generator_fail("the sheets need " + name + " in the game directory");
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Nearest-neighbour enlargement: each source pixel becomes a k x k block.
canvas scaled(const canvas& c, int k) {
  canvas out(c.width * k, c.height * k);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.plot(x, y, c.at(x / k, y / k));
  return out;
}

// Lays pictures out in rows on a grey sheet, each row under a caption.
struct sheet_writer {
  canvas sheet{1100, 1600, colour_light_grey};
  // x and y mark the top-left corner for the next picture. row_height is the tallest picture in
  // the current row, and it sets how far new_row moves down.
  int x = 10, y = 10, row_height = 0;

  // Starts a fresh row, draws the text with its baseline 12 pixels below y, and reserves 18 pixels
  // for it above the pictures.
  void caption(const std::string& text) {
    new_row();
    draw_text(sheet, typeface::sans_bold, 12, 10, y + 12, text, colour_black);
    y += 18;
  }
  void new_row() {
    // Moves past the current row plus an 8-pixel gap; when the row is still empty, y stays put, so
    // repeated new_row calls add no blank space.
    y += row_height + (row_height ? 8 : 0);
    x = 10;
    row_height = 0;
  }
  // The picture moves to a new row when it would pass the 10-pixel right margin, and a 6-pixel gap
  // follows it. A picture wider than the sheet still goes in, clipped by paste.
  void add(const canvas& picture, int scale = 2) {
    canvas big = scaled(picture, scale);
    if (x + big.width > sheet.width - 10) new_row();
    paste(sheet, big, x, y);
    x += big.width + 6;
    row_height = std::max(row_height, big.height);
  }
  // Treats bytes as a run of packed pictures of width / 2 * height bytes each (450 for 30 x 30)
  // and adds every complete one; a trailing partial picture is skipped.
  void add_all(const std::vector<std::uint8_t>& bytes, int width, int height, int scale = 2) {
    std::size_t size = static_cast<std::size_t>(width / 2) * height;
    for (std::size_t offset = 0; offset + size <= bytes.size(); offset += size) add(unpack_image(bytes, offset, width, height), scale);
  }
  // Crops the sheet to 10 pixels below the last row, at most 1600 rows.
  canvas finished() {
    new_row();
    canvas out(sheet.width, std::min(sheet.height, y + 10));
    paste(out, sheet, 0, 0);
    return out;
  }
};

// Every counter picture of "counter.bin", class by class.
void add_catalogue(sheet_writer& sheet, const std::vector<catalogue_counter>& entries) {
  // A caption is drawn whenever an entry's class differs from the one before, starting from 0.
  int shown_class = 0;
  for (const catalogue_counter& e : entries) {
    if (e.counter_class != shown_class) sheet.caption("Catalogue class " + std::to_string(shown_class = e.counter_class));
    sheet.add(e.picture);
  }
}

void write_counter_sheet(const generator_context& ctx, const std::string& folder) {
  sheet_writer sheet;
  add_catalogue(sheet, read_catalogue_counters(ctx));
  sheet.caption("Bridgeheads, fleets being built, air bases, stack, strategic warfare");
  sheet.add_all(game_file(ctx, "brhead.img"), 30, 30);
  sheet.add_all(game_file(ctx, "bfleet.img"), 30, 30);
  sheet.add_all(game_file(ctx, "airbase.img"), 30, 30);
  sheet.add_all(game_file(ctx, "stack.img"), 30, 30);
  sheet.add_all(game_file(ctx, "swcounts.img"), 30, 30);
  sheet.caption("Frames (on black), marks, movement digits, box digits, build selector");
  sheet.add_all(game_file(ctx, "selectr2.img"), 30, 30);
  sheet.add_all(game_file(ctx, "mark.img"), 10, 9, 3);
  // nums.map holds seven bytes per digit, one byte per row of an 8-pixel-wide bitmap with the most
  // significant bit left. Row 0 is drawn at the bottom (y = 6 - row). Set bits are drawn black on
  // colour_soviet.
  std::vector<std::uint8_t> digits = game_file(ctx, "nums.map");
  for (std::size_t d = 0; d + 7 <= digits.size(); d += 7) {
    canvas c(8, 7, colour_soviet);
    for (int row = 0; row < 7; ++row)
      for (int bit = 0; bit < 8; ++bit)
        if (digits[d + row] & (0x80 >> bit)) c.plot(bit, 6 - row, colour_black);
    sheet.add(c, 3);
  }
  sheet.add_all(game_file(ctx, "boxnums.img"), 18, 37);
  sheet.add_all(game_file(ctx, "selector.img"), 36, 36);
  sheet.caption("Flags");
  sheet.add_all(game_file(ctx, "flags.img"), 56, 40);
  sheet.caption("Whole-map marks (rows: France, Britain, USA, USSR, Germany, Italy, minors, Axis minors) and bridgeheads");
  std::vector<std::uint8_t> marks = game_file(ctx, "scounts.img");
  // scounts.img holds 8 rows of 7 pictures, each 8 x 7 packed, or 28 bytes. Picture (row, col)
  // starts at byte 28 * (7 * row + col), and each row starts a new sheet row.
  for (int row = 0; row < 8; ++row) {
    sheet.new_row();
    for (int col = 0; col < 7; ++col) sheet.add(unpack_image(marks, static_cast<std::size_t>(28 * (7 * row + col)), 8, 7), 4);
  }
  sheet.new_row();
  sheet.add_all(game_file(ctx, "smbrhead.img"), 8, 7, 4);
  write_png(folder + "/counters.png", sheet.finished());
}

// A piece of the detailed map at full size, as the map window shows it.
canvas map_section(const generator_context& ctx, const std::string& name, int left, int top, int width, int height) {
  // The planar file has width / 2 = 1380 bytes a row, so only rows top to top + height - 1 are
  // decoded. The band spans the full width, and columns left to left + width - 1 are copied out.
  std::vector<std::uint8_t> bytes = game_file(ctx, name);
  std::vector<std::uint8_t> rows(bytes.begin() + static_cast<std::ptrdiff_t>(top) * 1380,
                                 bytes.begin() + static_cast<std::ptrdiff_t>(top + height) * 1380);
  canvas band = unpack_planar(rows, 2760, height);
  canvas out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.plot(x, y, band.at(left + x, y));
  return out;
}

// Point-samples the pixel near the centre of each k x k block, so the 2760 x 1927 map halves to
// 1380 x 963.
canvas shrunk(const canvas& c, int k) {
  canvas out(c.width / k, c.height / k);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.plot(x, y, c.at(x * k + k / 2, y * k + k / 2));
  return out;
}

void write_map_sheets(const generator_context& ctx, const std::string& folder) {
  // The relief and plain maps are cut at the same place, 600 pixels in and 423 rows down, so the
  // two line up.
  write_png(folder + "/map_section_relief.png", map_section(ctx, "relifmap.jsf", 8 * 75, 47 * 9, 624, 376));
  write_png(folder + "/map_section_plain.png", map_section(ctx, "fullmap.jsf", 8 * 75, 47 * 9, 624, 376));
  write_png(folder + "/map_section_south_relief.png", map_section(ctx, "relifmap.jsf", 8 * 110, 47 * 20, 624, 376));
  write_png(folder + "/detailed_map_relief.png", shrunk(unpack_planar(game_file(ctx, "relifmap.jsf"), 2760, 1927), 2));
  // The whole maps are 624 x 344 planar pictures, doubled in size.
  write_png(folder + "/whole_map_plain.png", scaled(unpack_planar(game_file(ctx, "storig.jsf"), 624, 344), 2));
  write_png(folder + "/whole_map_relief.png", scaled(unpack_planar(game_file(ctx, "strelif.jsf"), 624, 344), 2));
  sheet_writer sheet;
  sheet.caption("Small maps, US Box, zoom mask");
  sheet.add(unpack_image(game_file(ctx, "smallmap.img"), 0, 138, 95));
  sheet.add(unpack_image(game_file(ctx, "relief.img"), 0, 138, 95));
  sheet.add(unpack_image(game_file(ctx, "washdc1.img"), 0, 56, 63));
  sheet.add(unpack_image(game_file(ctx, "washdc2.img"), 0, 56, 63));
  // Each overlay file is cut into 56 x 64 packed pictures (1792 bytes each), under its own
  // caption.
  for (const char* name : {"1white.img", "2white.img", "3white.img", "1wvichy.img", "2wvichy.img", "1green.img",
                           "2green.img", "3green.img", "1gvichy.img", "2gvichy.img"}) {
    sheet.caption(std::string("Overlays ") + name);
    sheet.add_all(game_file(ctx, name), 56, 64);
  }
  write_png(folder + "/map_pieces.png", sheet.finished());
}

// Puts a picture with its lower-left corner at (x, y), as the game does.
void put_lower_left(canvas& screen, const canvas& picture, int x, int y, bool transparent) {
  paste(screen, picture, x, y - picture.height + 1, transparent);
}

// The game screen as the game composes it from these files, with a few
// counters standing in the hex panel.
void write_screen_sheet(const generator_context& ctx, const std::string& folder) {
  // Composes a 640 x 480 screen in drawing order, later parts covering earlier ones: the map view
  // at (8, 17), the message line above it, inter3.pcx from row 364, then the pieces placed on top.
  // The result is doubled before writing.
  canvas screen(640, 480, colour_black);
  canvas view = map_section(ctx, "relifmap.jsf", 8 * 75, 47 * 9, 624, 344);
  paste(screen, view, 8, 17);
  fill_rect(screen, 15, 0, 639, 13, colour_yellow);
  draw_text(screen, typeface::sans_bold, 11, 20, 11, "Axis Ground and Air Movement Phase", colour_black);
  paste(screen, unpack_pcx(game_file(ctx, "inter3.pcx")), 0, 364);
  put_lower_left(screen, unpack_image(game_file(ctx, "relief.img"), 0, 138, 95), 499, 462, false);
  put_lower_left(screen, unpack_image(game_file(ctx, "cal2.img"), 0, 70, 47), 424, 414, false);
  // date4.imm is read as 15 rows of 32 pixels, 4 bytes a row with the most significant bit left.
  // Row 0 is plotted at y 406 and later rows go upward.
  std::vector<std::uint8_t> year = game_file(ctx, "date4.imm");
  for (int row = 0; row < 15; ++row)
    for (int bit = 0; bit < 32; ++bit)
      if (year[static_cast<std::size_t>(row * 4 + bit / 8)] & (0x80 >> (bit % 8))) screen.plot(454 + bit, 406 - row, colour_black);
  put_lower_left(screen, unpack_image(game_file(ctx, "one.img"), 0, 12, 11), 425, 379, true);
  // Offset 1540 skips one 70 x 44 packed picture (35 * 44 bytes), so the second picture is shown.
  put_lower_left(screen, unpack_image(game_file(ctx, "axis.tur"), 1540, 70, 44), 424, 462, false);
  fill_rect(screen, 69, 368, 124, 430, colour_black);
  put_lower_left(screen, unpack_image(game_file(ctx, "washdc2.img"), 0, 56, 63), 69, 430, true);
  fill_rect(screen, 69, 466, 493, 476, colour_yellow);
  fill_rect(screen, 499, 466, 636, 476, colour_yellow);
  draw_text(screen, typeface::sans, 9, 567, 475, "Movement", colour_black, align::centre);
  // Nine direction buttons in a 3 x 3 grid of 21 x 22 cells starting at (2, 366); the k-th sits at
  // column k % 3 and row k / 3, with its 18 x 18 picture inset 2 pixels.
  const char* rosette[] = {"ul.img", "um.img", "ur.img", "ml.img", "m.img", "mr.img", "ll.img", "lm.img", "lr.img"};
  for (int k = 0; k < 9; ++k) {
    int x0 = 2 + (k % 3) * 21, y0 = 366 + (k / 3) * 22;
    bevel_box(screen, x0, y0, x0 + 20, y0 + 21, colour_black);
    put_lower_left(screen, unpack_image(game_file(ctx, rosette[k]), 0, 18, 18), x0 + 2, y0 + 19, true);
  }
  struct button {
    const char* label;
    int x0, y0, x1, y1;
  };
  // Button rectangles are relative to (2, 432). Labels are centred, with the baseline 3 pixels
  // below the rectangle's middle.
  for (const button& b : {button{"Done", 0, 0, 63, 21}, button{"Tables", 0, 21, 34, 34}, button{"Status", 34, 21, 63, 34},
                          button{"Actions", 0, 34, 34, 46}, button{"Exit", 34, 34, 63, 46}}) {
    bevel_box(screen, 2 + b.x0, 432 + b.y0, 2 + b.x1, 432 + b.y1, colour_yellow);
    draw_text(screen, typeface::sans, 8, 2 + (b.x0 + b.x1) / 2, 432 + (b.y0 + b.y1) / 2 + 3, b.label, colour_black, align::centre);
  }
  // The first six 30 x 30 pictures of airbase.img (450 bytes each) stand on black squares 32
  // pixels apart, with bottoms on row 397.
  std::vector<std::uint8_t> flags = game_file(ctx, "airbase.img");
  for (int k = 0; k < 6; ++k) {
    int x = 217 + 32 * k, y = 397;
    fill_rect(screen, x, y - 29, x + 29, y, colour_black);
    put_lower_left(screen, unpack_image(flags, static_cast<std::size_t>(450 * k), 30, 30), x, y, true);
  }
  write_png(folder + "/screen.png", scaled(screen, 2));
}

void write_notice_sheet(const generator_context& ctx, const std::string& folder) {
  sheet_writer sheet;
  sheet.caption("Set-up background, scenario pictures, buttons");
  sheet.add(unpack_pcx(game_file(ctx, "intro.pcx")), 1);
  sheet.add_all(game_file(ctx, "scenpic.img"), 226, 120, 1);
  // Files whose names start with 'c' hold 16 x 16 pictures; the others hold 18 x 18.
  for (const char* name : {"checksel.img", "checkse2.img", "plusbut.img", "minbut.img"}) sheet.add_all(game_file(ctx, name), name[0] == 'c' ? 16 : 18, name[0] == 'c' ? 16 : 18, 3);
  sheet.add_all(game_file(ctx, "leftar.img"), 20, 19, 3);
  sheet.add_all(game_file(ctx, "rightar.img"), 20, 19, 3);
  sheet.add_all(game_file(ctx, "lsbut.img"), 6, 6, 4);
  sheet.add_all(game_file(ctx, "rsbut.img"), 6, 6, 4);
  sheet.caption("Seasons, banners (one frame of each file)");
  for (int season = 1; season <= 4; ++season) sheet.add_all(game_file(ctx, "cal" + std::to_string(season) + ".img"), 70, 47);
  // Offset 1540 * 2 takes the third 70 x 44 picture of each file.
  for (const char* name : {"allies1.tur", "allies2.tur", "allies3.tur", "allies4.tur", "axis.tur", "axis2.tur", "neut8.tur", "neut40.tur"})
    sheet.add(unpack_image(game_file(ctx, name), 1540 * 2, 70, 44), 1);
  sheet.caption("Notices and game over");
  sheet.add(unpack_pcx(game_file(ctx, "gmantemp.pcx")), 1);
  sheet.add(unpack_pcx(game_file(ctx, "alistemp.pcx")), 1);
  sheet.add(unpack_pcx(game_file(ctx, "cal1.pcx")), 1);
  sheet.add(unpack_pcx(game_file(ctx, "vic_alli.pcx")), 1);
  sheet.add(unpack_pcx(game_file(ctx, "nazi.pcx")), 1);
  sheet.add(unpack_pcx(game_file(ctx, "wall.pcx")), 1);
  write_png(folder + "/screens_and_notices.png", sheet.finished());
}

}  // namespace

void write_picture_sheets(const generator_context& ctx, const std::string& folder) {
  // The folder must exist before write_png opens files in it.
  std::filesystem::create_directories(folder);
  write_counter_sheet(ctx, folder);
  write_map_sheets(ctx, folder);
  write_screen_sheet(ctx, folder);
  write_notice_sheet(ctx, folder);
  // Each .tab file is decoded as PCX and written under its own name.
  for (const char* name : {"table1", "table2", "table3", "table5", "table6", "table7", "table8", "table8a", "table9", "table10", "table11"})
    write_png(folder + "/" + name + ".png", unpack_pcx(game_file(ctx, std::string(name) + ".tab")));
}
