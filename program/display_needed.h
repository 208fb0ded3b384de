// The game shown in a window: without a display nobody would see it or
// could answer it, so the program says so and stops instead of playing on
// unseen. MORVANE_HOST=headless asks for no window: only the computer game
// (or a test that gives the input) plays there.
#pragma once

// Opens the window; with no display to open it on, says so on the error
// output and ends the program with status 1.
void stop_without_display();
// Under the headless host with nothing to give the game its input, says
// that nobody could answer the set-up screen and ends the program with
// status 1, rather than waiting for ever.
void stop_when_nobody_can_answer();
