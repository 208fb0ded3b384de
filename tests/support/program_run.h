// Running the whole program in a test, as a player at the machine would:
// input is given as the program asks for it (on each pump of the headless
// host), and the run ends where the program ends (its exit), with the status
// and the console text it gave.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct program_end {
  bool ended = false;  // false: the program returned without exiting
  int status = 0;
  std::string printed;
};

// Calls run_program with the arguments after the program's name.
[[noreturn]] void run_program_with(const std::vector<std::string>& args);
// Runs run_program with the arguments after the program's name; `on_pump` is
// called on every pump until the program ends. Afterwards the game data is
// released and the turn state cleared, so the next run starts afresh.
program_end run_whole_program(const std::vector<std::string>& args, std::function<void()> on_pump);
// Runs any part of the game the same way (start_game, end_game, ...).
program_end run_game_part(const std::function<void()>& body, std::function<void()> on_pump);

// Input, given only when the program has taken the last input given.
bool input_pending();
void click_at(int x, int y);
void press_key(unsigned char ascii);
// Answers whatever dialog is up as a player who wants to go on: No to a
// question (Yes to naval and ground movement's "finished?", to the questions
// of combat, to the end of redeployment and of the supply phase), Ok to a
// message, none in a number chooser unless factors are owed (then all);
// with no dialog up, Done of the current step, after placing the forces of
// the nation being set up. Where a step needs a pick first it makes the
// first legal one: Germany's Eastern Offensive in its opening turn and
// Attrition while Poland stands, the attack on Poland when due, the
// defender's attrition losses, the German air given to the interceptors.
void answer_or_press_done();
// The person hands both sides to the computer: Q for the Allies, W for the
// Axis.
void hand_both_sides_to_computer();
// The game asks whether to save it, as a player turn ends.
bool save_question_up();
// In the computer's player turn the person at the machine reads its notices
// (full-screen ones too), says no to its questions (saving the game), gives
// up the attrition losses owed on its fronts (the units that must retreat
// are given up), and ends its defensive air support with Done; it presses no
// other Done.
void answer_in_computer_turn();

// Screen points of the set-up screen's buttons.
struct screen_point {
  int x, y;
};
screen_point setup_scenario_box(int scenario_number);  // 1..4
screen_point setup_button(unsigned id);                 // the screen's button ids 5..19

// In the first combat after Germany declared war on Poland, the test player
// attacks the first Polish-held hex next to German ground units with every
// such neighbour, on a six; true when it gave input.
bool attack_poland_when_due();

// The set-up screen stands (its Exit Game button is there).
bool setup_screen_up();
// Presses the set-up screen's button while the screen stands with no dialog
// over it; false, pressing nothing, otherwise.
bool press_setup_button_when_up(unsigned id);
// Gives the clicks one by one while the set-up screen is up, then runs
// `in_game` on every later pump.
std::function<void()> setup_then(std::vector<screen_point> clicks, std::function<void()> in_game);
