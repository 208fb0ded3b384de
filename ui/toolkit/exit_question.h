// The question asked before the player leaves a game that is not saved
// (keys Esc and F1, the Exit command).
#pragma once

// 1 while the question is up: queued input then waits and the mouse is read,
// so the question stays answerable while the computer replays its input.
extern int exit_question_up;

// Asks "If you exit now, the game will not be saved. Do you wish to exit?".
// Yes ends the program: the start-up video mode, the game data and the work
// buffers released, "Exiting Morvane..." printed, status -1. No goes on.
void ask_exit_question();

// The question itself, as the Exit command asks it: yes ends the program as
// above; no returns false.
bool confirm_exit_unsaved();
// Called on yes before anything is released, while the game still stands
// (the computer-game runner ends its game there, as closed); nothing until
// it is set.
void set_exit_confirmed_hook(void (*on_yes)());
