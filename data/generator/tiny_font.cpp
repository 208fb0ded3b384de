/*
 * Draws short strings onto a canvas with a built-in 5 x 7 bitmap font, in which each glyph is
 * seven row strings and '#' marks a lit pixel. A map from character to glyph rows, built on first
 * use, serves every lookup. tiny_text_width and draw_tiny_text advance by the same glyph width
 * plus one blank column, so a width measured first matches the span then drawn.
 */
#include "generator/tiny_font.h"

#include <map>

namespace {

using glyph = const char*[tiny_glyph_height];

// The glyph arrays and the table are function-local statics, built on the first call and kept for
// the rest of the run. The map stores pointers to their row arrays, which stay valid because the
// arrays are static too. Only the digits, '-' and the capitals A B C I N R S T U W have entries,
// and lowercase letters are not mapped to them.
const std::map<char, const char* const*>& glyphs() {
  static glyph zero = {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."};
  static glyph one = {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."};
  static glyph two = {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"};
  static glyph three = {"####.", "....#", "....#", ".###.", "....#", "....#", "####."};
  static glyph four = {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."};
  static glyph five = {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."};
  static glyph six = {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."};
  static glyph seven = {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."};
  static glyph eight = {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."};
  static glyph nine = {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."};
  static glyph dash = {".....", ".....", ".....", ".###.", ".....", ".....", "....."};
  static glyph letter_a = {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
  static glyph letter_b = {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."};
  static glyph letter_r = {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"};
  static glyph letter_s = {".####", "#....", "#....", ".###.", "....#", "....#", "####."};
  static glyph letter_w = {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"};
  static glyph letter_c = {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."};
  static glyph letter_u = {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
  static glyph letter_i = {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."};
  static glyph letter_n = {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"};
  static glyph letter_t = {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."};
  static const std::map<char, const char* const*> table = {
      {'0', zero},     {'1', one},      {'2', two},      {'3', three},    {'4', four},     {'5', five},
      {'6', six},      {'7', seven},    {'8', eight},    {'9', nine},     {'-', dash},     {'A', letter_a},
      {'B', letter_b}, {'R', letter_r}, {'S', letter_s}, {'W', letter_w}, {'C', letter_c}, {'U', letter_u},
      {'I', letter_i}, {'N', letter_n}, {'T', letter_t},
  };
  return table;
}

}  // namespace

int tiny_text_width(const std::string& text) {
  // Each character takes 6 columns and the last trailing blank is dropped: "12" gives 2 * 6 - 1 =
  // 11, one character gives 5, and empty text gives 0 rather than -1. Characters without a glyph
  // still count.
  return text.empty() ? 0 : static_cast<int>(text.size()) * (tiny_glyph_width + 1) - 1;
}

void draw_tiny_text(canvas& c, int x, int y, const std::string& text, std::uint8_t colour) {
  for (char ch : text) {
    // Both calls return the same static map, so comparing against its end() is valid.
    auto found = glyphs().find(ch);
    if (found != glyphs().end())
      for (int row = 0; row < tiny_glyph_height; ++row)
        for (int col = 0; col < tiny_glyph_width; ++col)
          if (found->second[row][col] == '#') c.plot(x + col, y + row, colour);
    // The pen advances past characters without a glyph as well, leaving a 6-column gap, which
    // matches tiny_text_width.
    x += tiny_glyph_width + 1;
  }
}
