// The names of the nations ("names.txt") and their adjectives
// ("names2.txt"), one line for each of nations 1..42.
#pragma once

// Fills nation_names and nation_adjectives (model/state/game_state.h). A missing
// file is fatal 10; a file of fewer than 42 lines stops the game with a
// message naming it. Line ends (LF or CR LF) are not kept and a line longer
// than its entry is cut.
void read_nation_names();
