// The runner's check of the game's own saves (--keep-saves <folder>): where
// a player turn ends and the game asks whether to save, the save a player
// would write there is taken, kept in the folder as "tTT-sS-NNN.mvg" (turn,
// side and the count of saves) and checked as the loader checks a file, so that a game of any
// scenario and levels shows every save it offers loading back. Each is
// written as --save writes a game, except that a link at its name is
// refused like a pipe or a folder there: nothing outside the folder is written.
#pragma once

#include <string>

// True while the game asks whether to save, as a player turn ends.
bool turn_end_save_offered();
// Empty when the saves can be kept in the folder; otherwise why not: there
// is no such folder, it is not a folder, or the game may not write in it.
std::string folder_refused_for_saves(const char* folder);
// Arms the check in a folder folder_refused_for_saves accepts.
void keep_turn_saves(const char* folder);
// On every pump: takes the save once a player turn's save question is up.
void take_turn_save();
// "saves kept=N refused=M" (nothing when not armed): N saves written and
// accepted by the loader's check, M not written or refused by it, each told
// on the error output as it happened.
void print_turn_saves();
