// Starting a game from the set-up screen's choices.
#pragma once

// Start modes: a saved game, or a new game.
constexpr int START_LOAD = 2;
constexpr int START_NEW = 8;

extern int allied_computer_level;
extern int axis_computer_level;

// Mode START_LOAD loads the named saved game; 7 and START_NEW start a new
// game with the choices; any other mode reads them from "info.bin". Never
// returns: the game runs in the event loop until the program ends.
[[noreturn]] void start_game(int mode, const char* saved_game, int scenario_choice, int control_mask,
                             int axis_level, int allied_level, int allied_preset, int axis_preset);
// start_game in its two parts: what every game starts with whatever is
// played (the dice seeded from the clock, the game's screen mode, the map
// window with its pictures), and the game loaded or set up on that screen.
// A fuzz target opens the screen once and plays many saves on copies of it.
void open_game_screen();
[[noreturn]] void start_game_on_open_screen(int mode, const char* saved_game, int scenario_choice, int control_mask,
                                            int axis_level, int allied_level, int allied_preset, int axis_preset);
// The computer mode of a level: human for 0, low for 1..3, high for 4..8,
// -1 above.
int computer_mode_of_level(int level);
// 1 when the scenario, the control mask and the two computer modes agree.
int new_game_choices_valid(int scenario_choice, int control_mask, int allied_mode, int axis_mode);
// "info.bin": the scenario and the computer-run sides, read once and
// deleted; missing, short or out of range is fatal 48.
void read_info_file();
