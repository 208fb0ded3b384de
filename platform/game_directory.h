// Finding the game's files when the program is started from another folder.
#pragma once

#include <initializer_list>
#include <string>

// Makes the game directory current: the folder where `list`, the list of
// the game's own files, stands. It is the current directory when that holds
// the list (in any case); else "game" beside the executable, or the
// executable's own folder, when one of them holds it. Returns "" when the
// game directory is current, else the folder it looked for last (for the
// player's message).
std::string enter_game_directory(const std::string& executable, const char* list);
// True when the current directory holds one of the files, in any case.
bool current_directory_holds(std::initializer_list<const char*> names);
// False when the folder the program was started in has been deleted since:
// it has no path, and nothing could be read from or saved in it.
bool current_directory_exists();
// The path of the running program, "" when unknown.
std::string running_executable();
