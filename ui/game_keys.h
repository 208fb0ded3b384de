// The keyboard commands of the game screen and of the dialogs, as the event
// loop runs them for a key typed or a key the computer queued.
#pragma once

// Esc, or F1 (ASCII 0, extended 59): the keys that ask whether to exit.
bool is_exit_key(int ascii, int extended);
// Runs the command of one key (ASCII code, or 0 and an extended code).
void run_key_command(int ascii, int extended);
