// The mode machine: the state of play is the pair (current_mode,
// current_sub_mode) (model/state/game_state.h), and it moves on only through these
// calls. The flow of play's dispatchers (step_dispatch) turn the player's
// input into step actions: Done and a click on the map.
#pragma once

// A value of 0 (or less) keeps that element of the pair. Refused with a note
// on the message line once the game is over; fatal 61 while a pushed pair
// is pending.
void set_mode(int mode, int sub_mode);
// Enters a modal picking pair, keeping the current one to come back to.
void push_mode(int mode, int sub_mode);
// Back to the pair kept by push_mode; nothing when none is kept.
void pop_mode();

// What the screen and the mode machine hand on to the flow of play, which
// knows each step's routines (game/step_dispatch.h). The flow puts its
// dispatchers here as the program starts; without it Done and clicks on the
// map do nothing.
struct step_dispatch_calls {
  // Runs the routine that ends the step of the pair (the Done button;
  // callers pass the current pair).
  void (*finish_step)(int mode, int sub_mode);
  // Runs the current step's map-click handler for hex (x, y); button 1 is
  // the left button. `selection` goes to the unit-placement handlers only.
  void (*hex_click)(int selection, int x, int y, int button);
  // The computer player's end of a choice made by clicks (the attrition
  // hexes it takes); nothing in a step without such a choice.
  void (*end_choice)();
};
extern step_dispatch_calls step_dispatch;

// What a change of step asks of the screen: the message line, the counter
// panel letting go of its hex before the change, and the unit panel closing
// after it where the new step has no use for it. The screen puts its
// routines here as the program starts; without a screen nothing is shown.
struct mode_screen_calls {
  void (*show_line)(const char* text);
  void (*leaving_step)();
  void (*step_changed)();
};
extern mode_screen_calls mode_screen;
