// Saved games "mvsave%02d.mvg".
#pragma once

// Asks for a title and a slot and writes the game.
void save_game();
// Reads the named saved game into the game state.
void load_game(const char* file_name);
// The minor allies' units go back to the control of their majors.
void restore_minor_control();
