// The game's own files: every file of the game directory the data
// generator wrote, named one a line in the list it writes beside them. A
// saved game never replaces one of them: a 1939 game could not start again
// after a save written over its scenario file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos.h"

// The list of the game's own files, in the game directory, one name a line,
// its own name last.
inline constexpr const char* GAME_FILE_LIST = "gamefile.lst";

// True when `name`, or the file a link there names, is a file of the game
// directory (the current one) that its list names. Case is ignored, as the
// game ignores it when it reads its files. Nothing is the game's own where
// the list cannot be read.
bool is_game_file(const char* name);
// True when the current directory holds a list that can be read.
bool game_file_list_readable();
// Writes a saved game as write_file_atomically does, but never over one of
// the game's own files: that is refused, and left as it stands.
bool write_saved_game(const char* name, const std::vector<std::uint8_t>& bytes, write_failure* failure = nullptr,
                      write_links links = write_links::followed);
// Why a saved game could not be written at the name as things stand now:
// one of the game's own files, or what write_refused says; "" otherwise.
std::string saved_game_target_refused(const char* name);
