// Saved set-ups of one side: a text file of unit lines that a later game of
// the same scenario places from the force pools instead of a hand set-up.
#pragma once

#include <cstddef>
#include <string>

constexpr int SETUP_NAME_CHARS = 100;  // the name line of a setup file
// No setup file is longer: its name line and a short line for every counter
// of the game, many times over.
constexpr std::size_t SETUP_SCRIPT_MOST_BYTES = 1u << 20;
// Room for a setup file name ("script%d.%d").
constexpr int SETUP_FILE_NAME_BYTES = 32;

// Writes the name line and a line per unit of the side (SIDE_*) on the map;
// false when the file could not be written (the old file is then kept).
bool write_setup_script(const char* file_name, int side, const char* name);
// What loading a scenario and placing a set-up ask of the screen: the banner
// of the nation set up first, the player's choice of a saved set-up, a
// message box for a file that cannot be read or written, and a redraw of
// the hex information window. The screen puts its routines here as the
// program starts; without it nothing is shown and no saved set-up is chosen.
struct setup_screen_calls {
  void (*show_nation_banner)(int nation);
  // Lets the player pick a setup of that scenario and side; writes the
  // chosen file name into `name` (SETUP_FILE_NAME_BYTES at least; "" when
  // cancelled, unchanged when there is none).
  void (*choose_setup_script)(char* name, int scenario_number, int side);
  void (*show_message_box)(const char* text);
};
extern setup_screen_calls setup_screen;

// Places the units of a setup script.
void run_setup_script(const char* file_name);
// Places one unit named by a script line; false when nothing was placed.
bool place_script_unit(int nation, int kind, int category, int factors, const char* letters, const char* number);
// A map label to coordinates; false when it names no hex of the grid.
bool parse_hex_label(const char* letters, const char* number, int& y, int& x);
// The three-digit code of a side's setups in a scenario (139 .. 250).
int setup_script_code(int scenario_number, int side);
// Makes the palette of "palette.pcx" current (drawn on the hidden page).
void reload_palette();
