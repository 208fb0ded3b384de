// The keyboard commands of the game screen and of the dialogs, as the event
// loop runs them for a key typed or a key the computer queued.
#pragma once

// Runs the command of one key (ASCII code, or 0 and an extended code).
void run_key_command(int ascii, int extended);
