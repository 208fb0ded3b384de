// The two tables that turn a player's input into step actions, by (mode,
// sub-mode): the Done routine of each step and the map-click handler of each
// step. finish_step and dispatch_hex_click run them, and the screen reaches
// these through step_dispatch (model/rules/mode_machine.h); they are data so
// that the game's steps can be read off in one place.
#pragma once

constexpr int ANY_SUB_MODE = -1;

// Which buttons reach a click handler.
enum class click_buttons {
  left_runs,   // the left button runs the handler; another shows the hex
  any_button,  // the handler gets every button itself
  left_only,   // no handler: the left button does nothing, another shows the hex
};

// A step's click handler takes one of three forms; one of them is set.
struct step_click_row {
  int mode;
  int first_sub_mode;  // ANY_SUB_MODE: every sub-mode of the mode
  int last_sub_mode;
  click_buttons buttons;
  void (*at_hex)(int x, int y);
  void (*with_button)(int x, int y, int mouse_button);
  void (*with_selection)(int selection, int x, int y, int mouse_button);
  bool redraws_odds;  // window 8 is redrawn after every click, whatever the button
};

struct step_done_row {
  int mode;
  int first_sub_mode;  // ANY_SUB_MODE: every sub-mode of the mode
  int last_sub_mode;
  void (*routine)();
  void (*then)();  // a second routine run after the first, or null
};

// The row for the pair, or null when the pair has none (clicks are then
// ignored, Done does nothing).
step_click_row* find_step_click_row(int mode, int sub_mode);
step_done_row* find_step_done_row(int mode, int sub_mode);

// Runs the routine that ends the step of the pair (the Done button; callers
// pass the current pair).
void finish_step(int mode, int sub_mode);
// Runs the current step's map-click handler for hex (x, y); button 1 is the
// left button. `selection` goes to the unit-placement handlers only.
void dispatch_hex_click(int selection, int x, int y, int button);
// The computer player's end of a choice made by clicks (the attrition hexes
// it takes); nothing in a step without such a choice.
void dispatch_end_choice();
