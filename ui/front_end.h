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

// Builds the set-up screen and runs it until one of its action buttons ends it.
void run_front_end();
void run_front_end_loop();
// The label of a saved game in the list: "Sc1942: Sum42 - title".
void saved_game_label(int scenario_number, int turn, const char* title, char* out, int size);
// The same label read from a saved game's bytes (a short file gives an
// unknown scenario and turn 0).
void saved_game_file_label(const std::vector<std::uint8_t>& bytes, char* out, int size);
// Lists the saved games; the chosen file's name, or "" for Done.
void choose_saved_game(char* out_name, int size);
