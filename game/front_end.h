// The set-up screen: scenario, who plays each side, the computer levels and
// the set-up preference; New Game, Load Game and Exit Game.
#pragma once

#include <cstdint>
#include <vector>

// Choices of the set-up screen (scenario itself is the game's global).
extern int axis_opponent;    // 0 human, 1 computer
extern int allied_opponent;
extern int axis_level;       // 1..8
extern int allied_level;
extern int allied_setup_preference;  // 0 Manual, 1 File
extern int axis_setup_preference;
extern const char* const level_names[9];
// The set-up screen's font ("message.fgf"), 0 while the screen is not up.
extern int front_end_font;

// Builds the set-up screen and runs it until one of its action buttons ends it.
void run_front_end();
void run_front_end_loop();
// The label of a saved game in the list: "Sc1942: Sum42 - title".
void saved_game_label(int scenario_number, int turn, const char* title, char* out, int size);
// The same label read from a saved game's bytes (a short file gives an
// unknown scenario and turn 0).
void saved_game_file_label(const std::vector<std::uint8_t>& bytes, char* out, int size);
// The set-up screen's list chooser: pages of at most ten entries, the screen
// kept in "mvscr.tmp" meanwhile. The 1-based entry chosen, 0 for Done, -1
// when the screen could not be kept (the player is told). first and last
// hold the page shown last.
int front_end_choose_from_list(const char* title, const char* const* entries, int count, std::int16_t* first,
                               std::int16_t* last);
// Lists the saved games; the chosen file's name, or "" for Done.
void choose_saved_game(char* out_name, int size);
