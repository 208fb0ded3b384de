/*
 * Reads generated game files as raw bytes and splits them two ways: into pieces capped at a
 * length, as a limited line reader returns them, or into whole lines without their ends.
 */
#include "tests/data/text_files.h"

#include <fstream>
#include <sstream>

#include "tests/support/game_dir.h"

std::string read_game_file(const std::string& name) {
  std::ifstream in(generated_game_dir() + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> read_limited_lines(const std::string& name, std::size_t limit) {
  std::string text = read_game_file(name);
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    std::size_t length = end == std::string::npos ? text.size() - at : end - at + 1;
    // A 250-character line plus its '\n', read with a limit of 100, gives pieces of 100, 100 and
    // 51 characters.
    if (length > limit) length = limit;
    lines.push_back(text.substr(at, length));
    at += length;
  }
  return lines;
}

std::vector<std::string> read_whole_lines(const std::string& name) {
  std::istringstream in(read_game_file(name));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}
