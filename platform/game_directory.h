// Finding the game's files when the program is started from another folder.
#pragma once

#include <string>

// Makes the game directory current. It is the current directory when that
// holds `marker`; else "game" beside the executable, or the executable's own
// folder, when one of them holds it. Returns "" when the game directory is
// current, else the folder it looked for last (for the player's message).
std::string enter_game_directory(const std::string& executable, const char* marker);
// The path of the running program, "" when unknown.
std::string running_executable();
