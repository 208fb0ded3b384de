// The one event loop of the game screen, every modal dialog and the
// computer opponent's replayed input.
//
// Each pass runs the computer's dispatcher when the step has changed (and no
// dialog is up), takes one queued event or else the mouse and the keyboard,
// hands clicks to the window under them, runs the game keys, keeps the
// phase caption up to date and does the idle work. Handlers may run the
// loop again (every dialog does, until its own button sets dialog_done), and
// the computer may run it with replaying_input set until the queue is empty.
#pragma once

#include <cstdint>

// Passes without user input; 999999 shows "Waiting for user input!!!" once
// and the count then rests at 1000000.
extern std::int32_t idle_count;
// Set on the first entry into an event loop.
extern std::uint8_t have_mouse;
// Passes spent at the bottom edge since the last scroll (0..3).
extern std::int32_t edge_scroll_count;

// Both sides are run by the computer: nobody is at the machine to close a
// notice or answer a question, so a dialog that waits for a person takes its
// default after a moment (a notice its Ok, a question No, a chooser its Done
// with the value shown, a grid its Okay).
bool nobody_at_machine();

// Esc, or F1 (ASCII 0, extended 59): the keys that ask whether to exit.
bool is_exit_key(int ascii, int extended);

// What the loop hands on to the floors above the screen: the game's key
// commands and the computer opponent's dispatcher. The game (its keys) and
// the computer opponent (its dispatcher) put their routines here as the
// program starts; without them a key does nothing and the computer takes no
// step.
struct event_loop_calls {
  void (*run_key_command)(int ascii, int extended);
  void (*computer_step)();
};
extern event_loop_calls loop_calls;

// Runs passes until dialog_done is set or, while replaying_input is 1, until
// the input queue is empty and the exit question is not up. It leaves
// dialog_done set; the dialog that set it clears it.
void run_event_loop();
// Enters a picking mode (push_mode) and runs the event loop until its click
// handler pops it; a replay that runs dry returns with the mode still up.
void run_picking_mode(int mode);
// The indicator at the top-left corner: state 1 busy (a circle in colour 1,
// and the idle count starts again), 0 waiting (colour 3); others draw nothing.
// Drawn only while the game screen's message line is made (not on the
// set-up screen).
void draw_input_indicator(int x, int y, int state);
