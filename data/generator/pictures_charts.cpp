// The rules charts of the Tables menu ("table%d.tab", PCX pictures shown in
// the middle of the screen), drawn from the game's own tables.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "generator/counter_catalogue.h"
#include "generator/counter_pictures.h"
#include "generator/map_drawing.h"
#include "generator/picture_files.h"
#include "generator/picture_text.h"
#include "generator/pictures.h"
#include "platform/byte_io.h"

namespace {

using row = std::vector<std::string>;

// A chart: a title bar, then blocks of text and tables from the top down.
struct chart {
  // The chart's picture. The methods draw on it directly, and callers such as counter_legend_chart
  // also paste into it and then move y themselves.
  canvas c;
  // Top of the next block. It starts at 40, below the title bar that ends on row 30. Each method
  // draws at y and then advances it, so blocks appear in call order. The chart's height must leave
  // room for the last block.
  int y = 40;

  // Draws a black outer frame and a dark red inner frame two pixels in, then fills rows 3..30 with
  // the title bar. The title is centred in white on baseline 24.
  chart(int width, int height, const std::string& title) : c(width, height, colour_parchment) {
    frame_rect(c, 0, 0, width - 1, height - 1, colour_black);
    frame_rect(c, 2, 2, width - 3, height - 3, colour_dark_red);
    fill_rect(c, 3, 3, width - 4, 30, colour_dark_red);
    draw_text(c, typeface::serif_bold, 18, width / 2, 24, title, colour_white, align::centre);
  }
  // Leaves 4 pixels above, draws the text with its baseline 11 pixels lower, and advances 20
  // pixels in all.
  void heading(const std::string& text) {
    y += 4;
    draw_text(c, typeface::sans_bold, 12, 14, y + 11, text, colour_dark_red);
    y += 16;
  }
  // One line of body text on a 14-pixel pitch, with its baseline 10 pixels below y. The indent is
  // added to the 14-pixel left margin.
  void line(const std::string& text, int indent = 0) {
    draw_text(c, typeface::sans, 11, 14 + indent, y + 10, text, colour_black);
    y += 14;
  }
  void gap(int pixels = 6) { y += pixels; }
  // Columns of equal width after a wider first column.
  void table(const row& header, const std::vector<row>& rows, int first_width, int width) {
    // The header sets the column count. Row cells past it are ignored, and short rows leave their
    // last columns blank.
    int columns = static_cast<int>(header.size());
    // The remaining width is split evenly, and std::max guards a one-column table against dividing
    // by zero. Example: the attrition table (width 530, first 60, 8 columns) gives 470 / 7 = 67,
    // leaving one pixel unused at the right.
    int other = (width - first_width) / std::max(1, columns - 1);
    // Left edge of column k. Continuing that example, column 2 starts at 14 + 60 + 67 = 141. Text
    // is centred at column_x + column_w / 2.
    auto column_x = [&](int k) { return 14 + (k == 0 ? 0 : first_width + (k - 1) * other); };
    auto column_w = [&](int k) { return k == 0 ? first_width : other; };
    // The header band is 16 rows tall (y..y+15), with white bold text on baseline y + 12.
    fill_rect(c, 14, y, 14 + width - 1, y + 15, colour_dark_grey);
    for (int k = 0; k < columns; ++k)
      draw_text(c, typeface::sans_bold, 11, column_x(k) + column_w(k) / 2, y + 12, header[k], colour_white, align::centre);
    y += 16;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      // Each body row is 15 rows tall. Rows alternate white (even r) and parchment (odd r),
      // starting with white.
      fill_rect(c, 14, y, 14 + width - 1, y + 14, r % 2 ? colour_parchment : colour_white);
      for (int k = 0; k < columns && k < static_cast<int>(rows[r].size()); ++k)
        draw_text(c, k == 0 ? typeface::sans_bold : typeface::sans, 11, column_x(k) + column_w(k) / 2, y + 11,
                  rows[r][k], colour_black, align::centre);
      y += 15;
    }
    // Reaches back over the header and every row: for 6 rows the frame starts 6 * 15 + 16 = 106
    // rows above the current y. The vertical rules then mark each column's left edge except the
    // first.
    frame_rect(c, 14, y - 15 * static_cast<int>(rows.size()) - 16, 14 + width - 1, y, colour_black);
    for (int k = 1; k < columns; ++k)
      draw_line(c, column_x(k), y - 15 * static_cast<int>(rows.size()) - 16, column_x(k), y, colour_dark_grey);
    // A 6-pixel margin below the table before the next block.
    y += 6;
  }
  std::vector<std::uint8_t> file() const { return pcx_file(c); }
};

// The eight odds columns, in the same order as the columns of combat_results.
const char* const odds_names[] = {"1-4", "1-3", "1-2", "1-1", "2-1", "3-1", "4-1", "5-1"};

// The ground combat results, die 1..6 by odds column.
const int combat_results[6][8] = {
    {3, 3, 3, 3, 3, 3, 3, 3}, {1, 3, 3, 4, 6, 6, 7, 2}, {1, 1, 4, 4, 6, 7, 2, 2},
    {1, 1, 1, 3, 5, 2, 2, 2}, {1, 1, 1, 1, 2, 2, 2, 2}, {1, 1, 1, 2, 2, 2, 2, 2},
};
// Indexed by the codes in combat_results, which run 1..7. Example: die 2 at 1-1 odds (column 3)
// holds 4, which prints "CA".
const char* const result_names[] = {"", "AE", "DE", "EX", "CA", "CA 1-1", "CA 1-2", "CA 1-3"};

// Rows are die 1..6. Columns are the seven factor bands of attrition_chart's header (1-10 up to
// 61+).
const int attrition_hexes[6][7] = {
    {0, 1, 2, 3, 4, 4, 4}, {0, 0, 1, 2, 3, 3, 3}, {0, 1, 0, 1, 2, 2, 2},
    {0, 0, 1, 1, 1, 2, 2}, {0, 0, 0, 0, 1, 1, 2}, {0, 0, 0, 0, 0, 1, 2},
};
// The same layout as attrition_hexes, giving ground units lost instead of hexes.
const int attrition_units[6][7] = {
    {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}, {0, 1, 3, 4, 5, 6, 7},
    {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 3, 4, 5}, {0, 0, 1, 2, 3, 4, 4},
};

std::vector<std::uint8_t> air_combat_chart() {
  chart ch(560, 420, "Air Combat Modifiers");
  ch.heading("Air against air (counter-air, defensive air support)");
  ch.line("The side with more air factors adds the difference to its die (the defender on a tie).");
  ch.line("Each side adds the worst modifier among its units:");
  // A 330-pixel first column inside 460 leaves one 130-pixel column for the modifier.
  ch.table({"Nationality", "Modifier"}, {{"Britain, United States, Germany", "0"}, {"France, USSR, Italy", "-1"}, {"Any other", "-2"}},
           330, 460);
  ch.line("Score = bonus + modifier + one die. The lower score loses the difference in factors,");
  ch.line("the winner half of that. Equal scores: each side loses a die roll's worth (at most its factors).");
  ch.line("An attacker with fewer factors that does not out-score the defender is turned back.");
  ch.heading("Air against fleets");
  ch.line("Each attacking air factor rolls one die:");
  // The 80-pixel die column leaves 380 pixels, split into two columns of 190.
  ch.table({"Die", "At sea", "In port"},
           {{"1", "sinks 1 naval factor", "sinks 1 naval factor"}, {"2", "-", "sinks 1 naval factor"},
            {"3, 4", "-", "-"}, {"5", "-", "loses 1 air factor"}, {"6", "loses 1 air factor", "loses 1 air factor"}},
           80, 460);
  return ch.file();
}

std::vector<std::uint8_t> attrition_chart() {
  chart ch(560, 360, "Attrition Table");
  ch.line("Roll one die in the column of the attacking factors.");
  row bands = {"Die", "1-10", "11-20", "21-30", "31-40", "41-50", "51-60", "61+"};
  std::vector<row> hexes, units;
  // Both tables are built from the arrays, with the die number (d + 1) as each row's first cell.
  for (int d = 0; d < 6; ++d) {
    row h = {std::to_string(d + 1)}, u = {std::to_string(d + 1)};
    for (int b = 0; b < 7; ++b) h.push_back(std::to_string(attrition_hexes[d][b])), u.push_back(std::to_string(attrition_units[d][b]));
    hexes.push_back(h);
    units.push_back(u);
  }
  ch.heading("Hexes the defender loses");
  // Eight columns: 60 for the die, then 470 / 7 = 67 for each band.
  ch.table(bands, hexes, 60, 530);
  ch.heading("Ground units the defender loses");
  ch.table(bands, units, 60, 530);
  return ch.file();
}

std::vector<std::uint8_t> brp_cost_chart() {
  chart ch(520, 300, "BRP Cost Chart");
  ch.line("A unit costs its factors times the rate of its kind.");
  ch.table({"Unit", "BRPs a factor", "Example"},
           {{"Infantry", "1", "4-3 infantry: 4"}, {"Armour", "2", "3-5 armour: 6"}, {"Replacement", "1", "1 replacement: 1"},
            {"Airborne", "3", "2-3 airborne: 6"}, {"Air", "3", "5-4 air: 15"}, {"Fleet", "3", "9 fleet: 27"},
            {"Air base, bridgehead", "0", "-"}},
           180, 490);
  ch.line("A fleet is laid down and takes several turns to build.");
  return ch.file();
}

std::vector<std::uint8_t> combat_results_chart() {
  chart ch(600, 420, "Combat Results Table");
  // "Die" plus the eight odds names make nine columns. With 50 for the first, each other column
  // gets 520 / 8 = 65.
  row header = {"Die"};
  for (const char* odds : odds_names) header.push_back(odds);
  std::vector<row> rows;
  for (int d = 0; d < 6; ++d) {
    row r = {std::to_string(d + 1)};
    // Each cell turns a result code into its name through result_names.
    for (int col = 0; col < 8; ++col) r.push_back(result_names[combat_results[d][col]]);
    rows.push_back(r);
  }
  ch.table(header, rows, 50, 570);
  ch.line("Odds below 1-4: the attacker is eliminated (the defender when it has no strength).");
  ch.heading("Results");
  ch.line("AE  Attacker eliminated.        DE  Defender eliminated; the attacker may take the hex.");
  ch.line("EX  Exchange: the weaker side is eliminated, the other loses as many factors.");
  ch.line("CA  Counter-attack: the other side rolls at the reversed odds (CA 1-1, 1-2, 1-3: at");
  ch.line("      those odds); rolls go back and forth until one ends in AE, DE or EX.");
  ch.heading("Strengths");
  ch.line("Attack: ground factors + supporting air (at most 3 per ground factor) + bombardment.");
  ch.line("Defence: ground factors x terrain multiplier (see the Terrain Effects Chart)");
  ch.line("            + defensive air support (at most 3 per ground factor).");
  return ch.file();
}

// The catalogue's picture of a counter type like this one, or one drawn
// here when the catalogue has none.
canvas legend_counter(const std::vector<catalogue_counter>& catalogue, int counter_class, int kind, int factors,
                      int movement, int category) {
  // The first catalogue entry of the same class and kind wins. For ground counters the category
  // must match as well, so infantry and armour of one class are told apart.
  for (const catalogue_counter& e : catalogue)
    if (e.counter_class == counter_class && e.kind == kind && (kind != counter_ground || e.category == category))
      return e.picture;
  // Without a match the counter is drawn from the sample's own factors and movement.
  return counter_canvas(counter_class, kind, factors, movement, category);
}

// Counters of every kind in one nation's colours, with their meanings.
std::vector<std::uint8_t> counter_legend_chart(const std::vector<catalogue_counter>& catalogue) {
  chart ch(600, 440, "Counter Legend");
  struct sample {
    int kind, factors, movement, category;
    const char* text;
  };
  const sample samples[] = {
      {counter_ground, 4, 3, category_infantry, "Infantry: factors-movement"},
      {counter_ground, 3, 5, category_armor, "Armour"},
      {counter_ground, 2, 3, category_airborne, "Airborne"},
      {counter_ground, 1, 0, category_replacement, "Replacement: factors"},
      {counter_air, 5, 4, 0, "Air: factors-range"},
      {counter_naval, 9, 0, 0, "Fleet: naval factors"},
      {counter_air_base, 0, 0, 0, "Air base"},
      {counter_bridgehead, 0, 0, 0, "Bridgehead (Allied blue, Axis red)"},
  };
  // top remembers where the samples begin. They are pasted directly, so the chart's y does not
  // move until set after the loop.
  int x = 14, top = ch.y;
  for (int k = 0; k < 8; ++k) {
    const sample& s = samples[k];
    // Two columns 290 pixels apart and four rows 40 apart. Example: k = 5 lands at x 304, top +
    // 80.
    int px = x + (k % 2) * 290, py = top + (k / 2) * 40;
    // Air bases and bridgeheads are always drawn rather than looked up. The bridgehead uses class
    // 1, every other sample class 5.
    bool catalogued = s.kind != counter_air_base && s.kind != counter_bridgehead;
    paste(ch.c, catalogued ? legend_counter(catalogue, 5, s.kind, s.factors, s.movement, s.category)
                           : counter_canvas(s.kind == counter_bridgehead ? 1 : 5, s.kind, s.factors, s.movement, s.category),
          px, py);
    draw_text(ch.c, typeface::sans, 11, px + 40, py + 19, s.text, colour_black);
  }
  // Moves y past the four sample rows plus a 4-pixel gap.
  ch.y = top + 4 * 40 + 4;
  ch.heading("Colours");
  const char* nations[] = {"France", "Britain", "USA", "USSR", "Germany", "Italy", "Minors", "Axis minors"};
  for (int k = 0; k < 8; ++k) {
    // Four columns 145 apart and two rows 36 apart. Entry k shows class k + 1, so classes 1..8
    // line up with the eight names.
    int px = 14 + (k % 4) * 145, py = ch.y + (k / 4) * 36;
    paste(ch.c, legend_counter(catalogue, k + 1, counter_ground, 3, 3, category_infantry), px, py);
    draw_text(ch.c, typeface::sans, 11, px + 36, py + 19, nations[k], colour_black);
  }
  ch.y += 2 * 36 + 4;
  ch.heading("Frames");
  ch.line("Red: selected, or to be chosen (the red-outlined units).  Blue: has moved.");
  ch.line("Purple: needs attention (out of supply, or a sea-transported unit still to move).");
  ch.line("Dark red corner: the air unit or fleet has acted this turn.");
  return ch.file();
}

std::vector<std::uint8_t> interception_chart() {
  chart ch(500, 300, "Interception Table");
  ch.line("Count the hexes of the intercepting route (the Suez Canal hex counts twice).");
  ch.line("The interception succeeds on a die roll at or below:");
  ch.table({"Route length", "Succeeds on"},
           {{"1 hex", "always"}, {"2 to 10", "1-5"}, {"11 to 18", "1-4"}, {"19 to 24", "1-3"}, {"25 to 30", "1-2"}, {"31 or more", "1"}},
           200, 400);
  ch.line("A group that fails returns to port and may not try again this turn.");
  return ch.file();
}

// Sample hexes of every kind of map feature, cut from a small map drawn
// the way the real one is.
std::vector<std::uint8_t> map_legend_chart(map_style style) {
  // A whole world map, used only to hold sample hexes that are cut out of its rendering
  // afterwards.
  world_map sample;
  struct feature {
    int form;
    std::uint32_t extra;
    const char* text;
  };
  const feature features[] = {
      {land_clear, 0, "Clear"},          {land_mountain, 0, "Mountain"},        {land_swamp, 0, "Swamp"},
      {land_beach, 0, "Beach"},          {land_fortress, 0, "Fortress"},        {land_island, 0, "Island"},
      {land_quattera, 0, "Quattara"},    {land_ocean, 0, "Sea"},                {land_clear, 1u << 25, "City"},
      {land_clear, 3u << 25, "Double city"}, {land_clear, (1u << 22) | (1u << 25), "Capital"},
      {land_clear, (1u << 23) | (1u << 25), "Objective"},
  };
  for (int x = 0; x < map_columns; ++x)
    for (int y = 0; y < map_rows; ++y) sample.hexes[x][y].terrain_word = static_cast<std::uint32_t>(land_ocean) << 28;
  const int n = sizeof features / sizeof features[0];
  for (int k = 0; k < n; ++k) {
    // Features sit every third hex from (4, 4), four to a row. Example: k = 5 goes to (7, 7).
    map_hex& h = sample.hexes[4 + 3 * (k % 4)][4 + 3 * (k / 4)];
    // The form, the feature's extra bits and the low six bits are combined into one word.
    h.terrain_word = (static_cast<std::uint32_t>(features[k].form) << 28) | features[k].extra | 0x3f;
  }
  // Column 20 is clear of the feature grid (which reaches column 13) and holds the samples cut out
  // below as Port, River and Border.
  sample.hexes[20][4].terrain_word = (static_cast<std::uint32_t>(land_clear) << 28) | 0x3f | (1u << 24);
  sample.hexes[20][5].terrain_word = (static_cast<std::uint32_t>(land_clear) << 28) | 0x3f | (1u << 17);
  sample.hexes[21][5].terrain_word = (static_cast<std::uint32_t>(land_clear) << 28) | 0x3f | (1u << 20);
  sample.hexes[20][8].terrain_word = static_cast<std::uint32_t>(land_clear) << 28 | 0x3f;
  // The two neighbouring hexes get different owner values, which is what the Border cut shows.
  sample.hexes[20][8].owner_word = 1;
  sample.hexes[21][8].terrain_word = static_cast<std::uint32_t>(land_clear) << 28 | 0x3f;
  sample.hexes[21][8].owner_word = 5;
  canvas map = draw_detailed_map(sample, {}, style, {true, false});
  chart ch(600, 460, style == map_style::plain ? "Map Legend" : "Map Legend (relief)");
  // Copies a block width pixels wide and 64 tall, starting at the hex's corner on the rendered
  // map, to (dx, dy) on the chart.
  auto cut = [&](int hx, int hy, int width, int dx, int dy) {
    hex_position corner = detailed_hex_corner(hx, hy);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < width; ++x) ch.c.plot(dx + x, dy + y, map.at(corner.x + x, corner.y + y));
  };
  for (int k = 0; k < n; ++k) {
    // Four columns 145 apart, with rows 72 apart starting at row 42 just under the title bar. The
    // twelve features fill three rows, leaving the fourth row (py = 258) for the extra samples.
    int px = 20 + (k % 4) * 145, py = 42 + (k / 4) * 72;
    cut(4 + 3 * (k % 4), 4 + 3 * (k / 4), 55, px, py);
    draw_text(ch.c, typeface::sans, 11, px + 62, py + 36, features[k].text, colour_black);
  }
  int py = 42 + 3 * 72;
  cut(20, 4, 55, 20, py);
  draw_text(ch.c, typeface::sans, 11, 82, py + 36, "Port", colour_black);
  hex_position a = detailed_hex_corner(20, 5);
  // The River cut is 82 pixels wide, enough to take in the second hex at (21, 5).
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 82; ++x) ch.c.plot(165 + x, py + y, map.at(a.x + x, a.y + y));
  draw_text(ch.c, typeface::sans, 11, 252, py + 36, "River", colour_black);
  hex_position b = detailed_hex_corner(20, 8);
  // The Border cut is 109 pixels wide, spanning both owners' hexes.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 109; ++x) ch.c.plot(310 + x, py + y, map.at(b.x + x, b.y + y));
  draw_text(ch.c, typeface::sans, 11, 424, py + 36, "Border", colour_black);
  // Resumes text flow 10 rows below the 64-row cuts.
  ch.y = py + 74;
  ch.line("Red lines across hexsides: fronts and pacts. Dashed dark red: the Vichy France line.");
  ch.line("Boxes at the map's edge hold units off the map (the US Box, the Murmansk box).");
  return ch.file();
}

// One minor country's forces as the campaign scenario gives them.
struct minor_forces {
  int nation = 0;
  int counter_class = 0;
  // Slots are held zero-based, the way unit_text compares them with the catalogue.
  std::vector<std::pair<int, int>> pool;  // (slot, number of units)
  int air = 0, naval = 0;
};

// The nation blocks of a scenario file (values as the scenario loader
// reads them); only what the chart shows is kept.
std::vector<minor_forces> read_minor_forces(const generator_context& ctx, const char* scenario) {
  std::ifstream in(std::filesystem::path(ctx.game_dir) / scenario, std::ios::binary);
  // Reads the whole file. Every field after this is a signed 16-bit value read through
  // byte_reader.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  byte_reader r(bytes);
  auto value = [&r] { return static_cast<int>(r.s16()); };
  // Skips the header: two values, then a count followed by twice that many values, then two lists
  // each prefixed with its length.
  value();
  value();
  int setup = value();
  for (int k = 0; k < 2 * setup; ++k) value();
  for (int lists = 0; lists < 2; ++lists) {
    int count = value();
    for (int k = 0; k < count; ++k) value();
  }
  // Skips the at-war block: one entry per count, each with a value, an enemy count and that many
  // enemies.
  int at_war = value();
  for (int k = 0; k < at_war && r.ok(); ++k) {
    value();
    int enemies = value();
    for (int e = 0; e < enemies; ++e) value();
  }
  std::vector<minor_forces> out;
  // Nation blocks follow until fewer than two bytes remain or the reader fails.
  while (r.ok() && r.remaining() >= 2) {
    minor_forces f;
    f.nation = value();
    f.counter_class = value();
    int pool = value();
    f.air = value();
    f.naval = value();
    // The first set size comes straight after air and naval. Each further set has four values, of
    // which the second is its size.
    std::vector<int> set_sizes = {value()};
    value();
    value();
    int sets = value();
    for (int k = 0; k < sets; ++k) {
      value();
      set_sizes.push_back(value());
      value();
      value();
    }
    for (int k = 0; k < pool; ++k) {
      // The file stores slots one above the catalogue's numbering.
      int slot = value() - 1, number = value();
      f.pool.push_back({slot, number});
    }
    // After the pool, each set takes twice its size in values, then comes a length-prefixed list.
    for (int size : set_sizes)
      for (int k = 0; k < 2 * size; ++k) value();
    int listed = value();
    for (int k = 0; k < listed; ++k) value();
    // A block cut short by the end of the data is dropped.
    if (!r.ok()) break;
    // Only nations 7 to 39 are kept for the chart.
    if (f.nation > 6 && f.nation < 40) out.push_back(f);
  }
  return out;
}

std::string unit_text(const std::vector<catalogue_counter>& catalogue, int counter_class, int slot) {
  for (const catalogue_counter& e : catalogue)
    if (e.counter_class == counter_class && e.slot == slot) {
      static const char* const categories[] = {"", "inf", "arm", "repl", "abn"};
      std::string fm = std::to_string(e.factors) + "-" + std::to_string(e.movement);
      // Ground units show a category abbreviation and factors-movement, for example "inf 4-3".
      // Replacements show only their factors ("repl 1"). The category is clamped to 0..4 so that
      // it always indexes the array.
      if (e.kind == counter_ground) return e.category == category_replacement ? "repl " + std::to_string(e.factors) : std::string(categories[std::clamp(e.category, 0, 4)]) + " " + fm;
      if (e.kind == counter_air) return "air " + fm;
      if (e.kind == counter_naval) return "fleet " + std::to_string(e.factors);
    }
  return "?";
}

// Each minor country's units in the campaign, from the scenario and the
// catalogue the world step wrote.
std::vector<std::uint8_t> minor_forces_chart(const generator_context& ctx, const std::vector<catalogue_counter>& catalogue) {
  std::vector<std::string> names = read_nation_names(ctx);
  std::vector<row> rows;
  for (const minor_forces& f : read_minor_forces(ctx, "campscen.bin")) {
    std::string units;
    for (auto [slot, number] : f.pool)
      units += (units.empty() ? "" : ", ") + std::to_string(number) + " x " + unit_text(catalogue, f.counter_class, slot);
    if (f.air) units += (units.empty() ? "" : "; ") + std::to_string(f.air) + " air factors";
    if (f.naval) units += (units.empty() ? "" : "; ") + std::to_string(f.naval) + " naval factors";
    // A nation past the end of names.txt is called "Nation n". The filter above keeps f.nation at
    // 7 or more, so the index stays in range.
    std::string name = f.nation <= static_cast<int>(names.size()) ? names[f.nation - 1] : "Nation " + std::to_string(f.nation);
    rows.push_back({name, units});
  }
  // At most 24 rows. The height then follows them: 40 for the title, 14 for the line, a gap of 2,
  // a 16-row header, 15 per row and a 6-pixel margin, within 100 + 15 per row. Example: 24 rows
  // gives 460.
  if (rows.size() > 24) rows.resize(24);
  chart ch(620, 100 + 15 * static_cast<int>(rows.size()), "Minor Country Forces Table");
  ch.line("Units each minor country sets up when it joins a side or is invaded (campaign game).");
  ch.gap(2);
  ch.table({"Country", "Units (factors-movement)"}, rows, 130, 590);
  return ch.file();
}

std::vector<std::uint8_t> naval_combat_chart() {
  chart ch(560, 440, "Naval Combat Modifiers");
  ch.heading("Factor ratio (larger : smaller), bonus to the larger force");
  // A one-row table of seven columns, 80 for the first and 450 / 6 = 75 for each bonus.
  ch.table({"Ratio", "under 1.33", "to 1.67", "to 2", "to 3", "to 4", "4 or more"}, {{"Bonus", "0", "1", "2", "3", "4", "5"}}, 80, 530);
  ch.heading("Nationality (worst in the force)");
  ch.table({"Nationality", "Modifier"},
           {{"Germany", "+2"}, {"Britain, United States", "+1"}, {"France", "0"},
            {"Italy in the Mediterranean", "-1"}, {"Italy in northern waters", "-2"}, {"Any other", "-2"}},
           340, 460);
  ch.heading("Result");
  ch.line("Score = bonus + modifier + one die. Equal scores: no losses, the move is stopped.");
  ch.line("The lower score loses the difference in factors, the winner half that; against a");
  ch.line("force of more than 9 factors the loss grows by one time for every 9 factors.");
  ch.line("An interceptor that wins may break off without losses; one that loses and");
  ch.line("breaks off takes half losses.");
  return ch.file();
}

std::vector<std::uint8_t> terrain_effects_chart() {
  chart ch(560, 400, "Terrain Effects Chart");
  ch.heading("Defence multiplier of the defending ground factors");
  ch.table({"Terrain", "Multiplier"},
           {{"Clear, Quattara Depression", "x2"}, {"Mountain, Swamp", "x3"}, {"Island, Beach", "x2 (x3 against invasion)"},
            {"Fortress, Island fortress", "x4"}},
           260, 460);
  ch.line("Clear terrain attacked only across rivers or crossings: x3 (x2 against airborne).");
  ch.line("Russian Winter: a Soviet hex held by the Axis defends at x1.");
  ch.heading("Movement");
  ch.line("Every hex entered costs 1 movement point, whatever its terrain.");
  ch.line("Leaving a hex in the zone of control of enemy armour costs 3 (never in a fortress).");
  ch.line("Ground units cross only land hexsides; a crossing (yellow causeway) links land");
  ch.line("across water where the rules allow it. Heavy black hexsides cannot be crossed.");
  return ch.file();
}

}  // namespace

void generate_chart_pictures(const generator_context& ctx) {
  // The catalogue is read once and shared by the counter legend and the minor forces chart.
  std::vector<catalogue_counter> catalogue = read_catalogue_counters(ctx);
  write_game_file(ctx, "table1.tab", air_combat_chart());
  write_game_file(ctx, "table2.tab", attrition_chart());
  write_game_file(ctx, "table3.tab", brp_cost_chart());
  write_game_file(ctx, "table5.tab", combat_results_chart());
  write_game_file(ctx, "table6.tab", counter_legend_chart(catalogue));
  write_game_file(ctx, "table7.tab", interception_chart());
  // The map legend is drawn twice, in the plain and relief styles, as table8 and table8a.
  write_game_file(ctx, "table8.tab", map_legend_chart(map_style::plain));
  write_game_file(ctx, "table8a.tab", map_legend_chart(map_style::relief));
  write_game_file(ctx, "table9.tab", minor_forces_chart(ctx, catalogue));
  write_game_file(ctx, "table10.tab", naval_combat_chart());
  write_game_file(ctx, "table11.tab", terrain_effects_chart());
}
