// The save and load dialogs of the game: choosing a file, typing its
// description, writing it, and loading a saved game over a fresh map.
#pragma once

#include <string>
#include <vector>

// The whole save dialog and the writing; says in every case how it ended.
void save_game();
// Rebuilds the game from the file over freshly loaded map and catalogue;
// a file that cannot be opened stops the game with fatal 58, a damaged or
// foreign one with a message naming what is wrong.
void load_game(const char* file_name);
// Reads a saved-game file and checks it whole without touching the game;
// false with the reason when it cannot be loaded. Loads the counter
// catalogue for the check when it is not loaded, and releases it again.
bool saved_game_file_acceptable(const char* file_name, std::string& error);
// The saved games the save list and the Load list both show: every
// "mvsave*.mvg" of the current folder (at most 100) whose name the game
// keeps whole, so that a game loaded from one saves back to it.
std::vector<std::string> saved_game_files();
// The file chooser: "newfile", a file name, or "" when nothing was chosen.
void choose_save_file(char* name, int size);
