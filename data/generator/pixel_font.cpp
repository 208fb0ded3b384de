// Reads a pixel font drawn in a text source: a few settings ("height N",
// "ascent N", "spacing N"), then one block per character: a line "= c" (or
// "= space"), then its rows of '#' (ink) and '.' (blank), top row first.
#include <sstream>

#include "generator/font_design.h"
#include "generator/generator.h"

namespace {

// Holds the reader's state across lines: the source name and line count used in messages, the font
// being filled, the spacing now in force, and which printable characters (index c - 32) have been
// drawn.
struct pixel_font_reader {
  std::string source;
  int line_number = 0;
  font_design font;
  int spacing = 0;
  bool seen[96] = {};

  [[noreturn]] void fail(const std::string& what) const {
    generator_fail(source + ":" + std::to_string(line_number) + ": " + what);
  }

  static bool is_row(const std::string& line) {
    return !line.empty() && line.find_first_not_of(".#") == std::string::npos;
  }

  void setting(const std::string& line) {
    std::istringstream in(line);
    std::string key;
    int value = -1;
    in >> key >> value;
    // Every setting takes a value from 0 to 64, and the range is checked before the key is
    // recognised.
    if (value < 0 || value > 64) fail("bad setting: " + line);
    if (key == "height") font.height = value;
    else if (key == "ascent") font.ascent = value;
    else if (key == "spacing") spacing = value;
    else fail("unknown setting: " + key);
  }

  // Reads what follows "= ": "space" names character 32; otherwise exactly one character from 33
  // to 126 is accepted.
  int character(const std::string& line) const {
    std::string name = line.substr(2);
    if (name == "space") return ' ';
    if (name.size() != 1 || name[0] < 33 || name[0] > 126) fail("bad character: " + line);
    return name[0];
  }

  void finish_glyph(int c, const std::vector<std::string>& rows) {
    if (rows.empty()) fail("no rows for character " + std::string(1, static_cast<char>(c)));
    // Rows are placed from the top, so a glyph with fewer rows than the height keeps its lower
    // rows as blank_glyph made them.
    if (static_cast<int>(rows.size()) > font.height) fail("too many rows");
    int ink_width = static_cast<int>(rows[0].size());
    // The spacing in force when the block closes becomes blank columns on the right: 5 ink columns
    // with spacing 1 make a glyph 6 wide.
    font_glyph g = blank_glyph(ink_width + spacing, font.height);
    for (std::size_t y = 0; y < rows.size(); ++y) {
      if (static_cast<int>(rows[y].size()) != ink_width) fail("rows of unequal length");
      for (int x = 0; x < ink_width; ++x)
        g.ink[y * static_cast<std::size_t>(g.width) + static_cast<std::size_t>(x)] = rows[y][static_cast<std::size_t>(x)] == '#';
    }
    if (seen[c - 32]) fail("character drawn twice");
    seen[c - 32] = true;
    font.glyphs[static_cast<std::size_t>(c - 32)] = g;
  }

  void read(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int current = 0;
    std::vector<std::string> rows;
    while (std::getline(in, line)) {
      ++line_number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // A line of only '.' and '#' continues the open glyph; any other line, a '#' note included,
      // closes the glyph before it is handled.
      if (current && is_row(line)) {
        rows.push_back(line);
        continue;
      }
      if (current) finish_glyph(current, rows);
      current = 0;
      rows.clear();
      if (line.empty() || line[0] == '#') continue;
      if (line.rfind("= ", 0) == 0) {
        // Height and ascent must already be set, with ascent between 1 and height, before any
        // glyph header.
        if (font.height < 1 || font.ascent < 1 || font.ascent > font.height) fail("height and ascent must come first");
        current = character(line);
      } else {
        setting(line);
      }
    }
    if (current) finish_glyph(current, rows);
    for (int c = 32; c < 127; ++c)
      if (!seen[c - 32]) generator_fail(source + ": character " + std::to_string(c) + " is not drawn");
    // Slot 95 lies past the printable characters; it gets a box as wide as the digit zero.
    font.glyphs[95] = box_glyph(font.glyph('0').width, font.height);
  }
};

}  // namespace

font_design read_pixel_font(const std::string& text, const std::string& source) {
  pixel_font_reader reader;
  reader.source = source;
  reader.read(text);
  return reader.font;
}
