#include "tests/support/game_dir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

const std::string& generated_game_dir() {
  static const std::string dir = [] {
    const char* env = std::getenv("MORVANE_GAME_DIR");
    return std::string(env && *env ? env : MORVANE_GAME_DIR);
  }();
  return dir;
}

namespace {

// Scratch directories are removed when the test program ends, so that runs
// of the suite do not fill the disk. Only the process that made them removes
// them: a forked child (a death test) that exits must leave its parent's.
std::vector<fs::path>& scratch_dirs() {
  static std::vector<fs::path> dirs;
  return dirs;
}

pid_t scratch_owner = 0;

void remove_scratch_dirs() {
  if (getpid() != scratch_owner) return;
  std::error_code ignored;
  for (const fs::path& dir : scratch_dirs()) fs::remove_all(dir, ignored);
}

}  // namespace

std::string enter_scratch_game_dir() {
  if (scratch_dirs().empty()) {
    scratch_owner = getpid();
    std::atexit(remove_scratch_dirs);
  }
  std::string pattern = (fs::temp_directory_path() / "morvane-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory");
  fs::path scratch = pattern;
  scratch_dirs().push_back(scratch);
  for (const auto& entry : fs::directory_iterator(generated_game_dir())) {
    if (entry.is_regular_file()) fs::copy_file(entry.path(), scratch / entry.path().filename());
  }
  fs::current_path(scratch);
  return scratch.string();
}
