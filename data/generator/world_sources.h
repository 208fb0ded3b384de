// Reading the world's readable sources: lines of words with '#' comments,
// numbers checked as they are read, and failures that name file and line.
#pragma once

#include <string>
#include <vector>

#include "generator/generator.h"

// The world generator's own names, kept apart from the picture step's.
namespace world_data {

struct source_line {
  std::string file;
  int number = 0;
  std::string text;                // the line without its comment
  std::vector<std::string> words;  // the text split at blanks
};

// The non-blank lines of a source file (path relative to the data folder),
// comments removed. A missing file stops the build.
std::vector<source_line> read_source(const generator_context& ctx, const std::string& path);

// The raw lines of a grid file: every line that does not start with '#',
// with its line number; the text is kept whole (a grid may use '#').
std::vector<source_line> read_grid_lines(const generator_context& ctx, const std::string& path);

// A grid of one character a hex: 40 rows, each its row number then 51
// characters (spaces between them are for the eye); the build stops on any
// other shape.
struct grid_row {
  source_line line;
  std::string cells;
};
std::vector<grid_row> read_character_grid(const generator_context& ctx, const std::string& path);

[[noreturn]] void source_fail(const source_line& line, const std::string& message);

// A whole decimal number in [low, high], or the build stops.
int parse_number(const source_line& line, const std::string& word, int low, int high);

// "a:b" into two numbers, each checked against its range.
void parse_pair(const source_line& line, const std::string& word, int& a, int low_a, int high_a, int& b,
                int low_b, int high_b);

// "x,y" into a hex on the 51 x 40 map.
void parse_hex(const source_line& line, const std::string& word, int& x, int& y);

}  // namespace world_data
