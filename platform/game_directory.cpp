/*
 * Finds the game directory by looking for the list file in the current directory, then in "game"
 * beside the executable, then in the executable's own folder, and changes into the first one that
 * holds it. Filesystem errors come back as error codes rather than exceptions.
 */
#include "platform/game_directory.h"

#include <filesystem>
#include <system_error>

#include "platform/dos.h"

namespace fs = std::filesystem;

bool current_directory_holds(std::initializer_list<const char*> names) {
  // The name may be spelt in another case there.
  std::error_code error;
  for (const char* name : names)
    if (fs::is_regular_file(dos_resolve_name(name), error)) return true;
  return false;
}

std::string enter_game_directory(const std::string& executable, const char* list) {
  if (current_directory_holds({list})) return "";
  std::error_code error;
  // With no executable path, nothing is searched and no directory is changed; the reported folder
  // is "game" under the current one.
  if (executable.empty()) return (fs::current_path(error) / "game").string();
  fs::path beside = fs::absolute(fs::path(executable), error).parent_path();
  fs::path candidates[] = {beside / "game", beside};
  for (const fs::path& folder : candidates) {
    if (!fs::is_regular_file(folder / list, error)) continue;
    // If the change fails, the loop moves on to the next candidate.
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
  // Reads the /proc/self/exe link (a Linux path); any error gives an empty string.
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.string();
}
