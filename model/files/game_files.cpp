/*
 * Decides whether a name refers to one of the game's own files. The name is resolved, links
 * followed, to a file in the current directory, and its file name is compared, ignoring case, with
 * each line of "gamefile.lst". The list is read again on every call. write_saved_game refuses such
 * a target before writing anything, and saved_game_target_refused reports the same refusal ahead
 * of what write_refused says.
 */
#include "model/files/game_files.h"

#include <strings.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Far more than the game's few hundred names.
constexpr std::size_t GAME_FILE_LIST_MOST_BYTES = 64u << 10;
const char* const GAME_FILE_REFUSAL = "it is one of the game's own files";

// The names of the list, which is whole when it ends with its own name.
bool read_game_file_list(std::vector<std::string>& names) {
  std::vector<std::uint8_t> bytes;
  // Any result other than a full read, such as a missing or over-long list, counts as unreadable.
  if (dos_read_whole_file(GAME_FILE_LIST, &bytes, GAME_FILE_LIST_MOST_BYTES) != file_read::read) return false;
  std::string name;
  // Lines end at "\n". CRs are dropped and blank lines skipped, and a last line without a newline
  // still counts.
  for (std::uint8_t byte : bytes) {
    if (byte == '\n') {
      if (!name.empty()) names.push_back(name);
      name.clear();
    } else if (byte != '\r') {
      name += static_cast<char>(byte);
    }
  }
  if (!name.empty()) names.push_back(name);
  // A list whose last name is not its own counts as cut short and is treated as unreadable. This
  // particular comparison is case-sensitive.
  return !names.empty() && names.back() == GAME_FILE_LIST;
}

// The file `name` names, links followed, when it lies in the current
// directory; empty otherwise.
fs::path file_in_current_directory(const char* name) {
  std::error_code error;
  // The same error code carries over from absolute to weakly_canonical, so a failure at either
  // step yields an empty path.
  const fs::path real = fs::weakly_canonical(fs::absolute(fs::path(name), error), error);
  if (error) return {};
  const fs::path here = fs::canonical(fs::current_path(error), error);
  // Only the file name is returned for matching against the list. A file in any other directory
  // gives an empty path.
  return !error && real.parent_path() == here ? real.filename() : fs::path();
}

}  // namespace

bool game_file_list_readable() {
  std::vector<std::string> names;
  return read_game_file_list(names);
}

bool is_game_file(const char* name) {
  // An empty name gives an empty file, which is never one of the game's files.
  const std::string file = *name ? file_in_current_directory(name).string() : "";
  std::vector<std::string> names;
  if (file.empty() || !read_game_file_list(names)) return false;
  for (const std::string& listed : names)
    if (strcasecmp(listed.c_str(), file.c_str()) == 0) return true;
  return false;
}

bool write_saved_game(const char* name, const std::vector<std::uint8_t>& bytes, write_failure* failure,
                      write_links links) {
  if (!is_game_file(name)) return write_file_atomically(name, bytes.data(), bytes.size(), failure, links);
  if (failure) *failure = {true, false, GAME_FILE_REFUSAL};
  return false;
}

std::string saved_game_target_refused(const char* name) {
  return is_game_file(name) ? GAME_FILE_REFUSAL : write_refused(name);
}
