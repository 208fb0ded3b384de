#include "tests/support/game_dir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

const std::string& generated_game_dir() {
  static const std::string dir = [] {
    const char* env = std::getenv("MORVANE_GAME_DIR");
    return std::string(env && *env ? env : MORVANE_GAME_DIR);
  }();
  return dir;
}

std::string enter_scratch_game_dir() {
  std::string pattern = (fs::temp_directory_path() / "morvane-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory");
  fs::path scratch = pattern;
  for (const auto& entry : fs::directory_iterator(generated_game_dir())) {
    if (entry.is_regular_file()) fs::copy_file(entry.path(), scratch / entry.path().filename());
  }
  fs::current_path(scratch);
  return scratch.string();
}
