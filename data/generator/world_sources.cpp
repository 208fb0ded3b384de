/*
 * Reads the world generator's text sources from the source folder into source_line records: the
 * file, the 1-based line number, the text and its blank-separated words. read_source cuts each
 * line at its first '#' and drops lines left with no words. read_grid_lines keeps the whole text
 * and skips only blank lines and lines whose first non-blank character is '#'. read_character_grid
 * builds on read_grid_lines to check a map grid of MAP_ROWS rows by MAP_COLUMNS cells. Every parse
 * helper checks its numbers against a range and reports through source_fail, which puts
 * "file:line: " before the message.
 */
#include "generator/world_sources.h"

#include <fstream>
#include <sstream>

#include "model/state/hex_map.h"

namespace world_data {

namespace {

// Stream extraction treats any run of spaces, tabs or a trailing '\r' as one break, so no word is
// ever empty.
std::vector<std::string> split_words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The whole file is read before any parsing, so each line's index can later give its line number.
std::vector<std::string> read_lines(const generator_context& ctx, const std::string& path) {
  std::ifstream in(ctx.source_dir + "/" + path);
  if (!in) generator_fail("cannot read the source " + path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<source_line> read_source(const generator_context& ctx, const std::string& path) {
  std::vector<source_line> result;
  std::vector<std::string> lines = read_lines(ctx, path);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // With no '#', find returns npos and substr(0, npos) keeps the whole line; "3 4 # note"
    // becomes "3 4 ".
    std::string text = lines[i].substr(0, lines[i].find('#'));
    std::vector<std::string> words = split_words(text);
    if (words.empty()) continue;
    // Numbers start at 1 so that failures name the line as an editor shows it.
    result.push_back({path, static_cast<int>(i + 1), text, words});
  }
  return result;
}

std::vector<source_line> read_grid_lines(const generator_context& ctx, const std::string& path) {
  std::vector<source_line> result;
  std::vector<std::string> lines = read_lines(ctx, path);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& text = lines[i];
    std::size_t first = text.find_first_not_of(" \t\r");
    // Only a '#' in first position marks a comment, so grid cells further along may be '#'.
    if (first == std::string::npos || text[first] == '#') continue;
    result.push_back({path, static_cast<int>(i + 1), text, split_words(text)});
  }
  return result;
}

std::vector<grid_row> read_character_grid(const generator_context& ctx, const std::string& path) {
  std::vector<source_line> lines = read_grid_lines(ctx, path);
  // The row count is checked first, so lines[y] below is always in range.
  if (lines.size() != MAP_ROWS) generator_fail(path + " must have 40 rows");
  std::vector<grid_row> rows;
  for (int y = 0; y < MAP_ROWS; ++y) {
    const source_line& line = lines[y];
    if (line.words.size() < 2) source_fail(line, "a row has its number and 51 hexes");
    // The range y..y makes each row carry its own index, so the fifth row must begin with 4.
    parse_number(line, line.words[0], y, y);
    std::string cells;
    // Joining the words lets cells be written with or without spaces: ". . #" and ".#." both give
    // three cells.
    for (std::size_t i = 1; i < line.words.size(); ++i) cells += line.words[i];
    if (cells.size() != MAP_COLUMNS) source_fail(line, "a row has 51 hexes");
    rows.push_back({line, cells});
  }
  return rows;
}

void source_fail(const source_line& line, const std::string& message) {
  generator_fail(line.file + ":" + std::to_string(line.number) + ": " + message);
}

int parse_number(const source_line& line, const std::string& word, int low, int high) {
  std::size_t used = 0;
  int value = 0;
  try {
    // stoi skips leading blanks and stops at the first non-digit, and it throws on text that is
    // not a number or on overflow. A throw leaves used at 0, so both cases fall into the same
    // refusal.
    value = std::stoi(word, &used);
  } catch (...) {
    used = 0;
  }
  // A partial read is refused: for "12x", used is 2 and the word has 3 characters.
  if (used == 0 || used != word.size()) source_fail(line, "'" + word + "' is not a number");
  if (value < low || value > high)
    source_fail(line, word + " is outside " + std::to_string(low) + ".." + std::to_string(high));
  return value;
}

void parse_pair(const source_line& line, const std::string& word, int& a, int low_a, int high_a, int& b,
                int low_b, int high_b) {
  std::size_t colon = word.find(':');
  // Only the first colon splits, so in "1:2:3" the second half is "2:3", which parse_number
  // refuses.
  if (colon == std::string::npos) source_fail(line, "'" + word + "' should read a:b");
  a = parse_number(line, word.substr(0, colon), low_a, high_a);
  b = parse_number(line, word.substr(colon + 1), low_b, high_b);
}

void parse_hex(const source_line& line, const std::string& word, int& x, int& y) {
  std::size_t comma = word.find(',');
  if (comma == std::string::npos) source_fail(line, "'" + word + "' should read x,y");
  // The bounds 0..50 and 0..39 are the columns and rows of the 51 x 40 map.
  x = parse_number(line, word.substr(0, comma), 0, 50);
  y = parse_number(line, word.substr(comma + 1), 0, 39);
}

}  // namespace world_data
