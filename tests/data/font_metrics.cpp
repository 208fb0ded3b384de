/*
 * Reads the font file into memory, loads it through the game's font code, measures the text, then
 * unloads it, so each call reads the file afresh.
 */
#include "tests/data/font_metrics.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/font.h"
#include "tests/support/game_dir.h"

int generated_text_width(const std::string& font_file, const std::string& text) {
  std::ifstream in(std::filesystem::path(generated_game_dir()) / font_file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int handle = font_load_memory(bytes.data(), bytes.size());
  // A zero handle counts as a failed load; throwing stops the calling test instead of returning a
  // width.
  if (handle == 0) throw std::runtime_error("cannot load " + font_file);
  int width = font_text_width(text.c_str(), static_cast<int>(text.size()));
  // Unloading here keeps no handle past the call.
  font_unload(handle);
  return width;
}
