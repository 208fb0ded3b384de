#include "platform/game_directory.h"

#include <filesystem>
#include <system_error>

#include "platform/dos.h"

namespace fs = std::filesystem;

namespace {

bool holds(const fs::path& folder, std::initializer_list<const char*> markers) {
  std::error_code error;
  for (const char* marker : markers)
    if (fs::is_regular_file(folder / marker, error)) return true;
  return false;
}

bool current_holds(std::initializer_list<const char*> markers) {
  // The name may be spelt in another case there.
  std::error_code error;
  fs::path here = fs::current_path(error);
  if (error) return false;
  for (const char* marker : markers)
    if (holds(here, {dos_resolve_name(marker).c_str()})) return true;
  return false;
}

}  // namespace

std::string enter_game_directory(const std::string& executable, std::initializer_list<const char*> markers) {
  if (current_holds(markers)) return "";
  std::error_code error;
  if (executable.empty()) return (fs::current_path(error) / "game").string();
  fs::path beside = fs::absolute(fs::path(executable), error).parent_path();
  fs::path candidates[] = {beside / "game", beside};
  for (const fs::path& folder : candidates) {
    if (!holds(folder, markers)) continue;
    fs::current_path(folder, error);
    if (!error) return "";
  }
  return candidates[0].string();
}

bool current_directory_exists() {
  std::error_code error;
  return !fs::current_path(error).empty() && !error;
}

std::string running_executable() {
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.string();
}
