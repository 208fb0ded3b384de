#include "program/program_files.h"

#include <filesystem>
#include <system_error>

#include "game/save_dialog.h"
#include "platform/game_directory.h"

namespace fs = std::filesystem;

std::string program_file_refusal(const char* name) {
  std::error_code error;
  const fs::path target = fs::canonical(name, error);
  if (error) return "";
  // The same disk and the same file number, whatever the names (a link, a
  // second name) that lead to it.
  if (fs::equivalent(target, "/proc/self/exe", error)) return "it is the running program";
  const fs::path program = running_executable();
  // Only saves made here before (a game saved again at the same name) are
  // replaced beside the program; a new name is free.
  std::string why_not_a_save;
  if (program.empty() || !fs::equivalent(target.parent_path(), program.parent_path(), error) ||
      saved_game_file_acceptable(target.c_str(), why_not_a_save))
    return "";
  return "it is a file beside the running program, not a saved game: only a saved game is replaced there";
}
