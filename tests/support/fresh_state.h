// Every test of a test program starts as it would in a program of its own:
// the game's globals at the values the program starts with, no game data,
// windows, dialog, queued input, hooks, scripted rolls or timer events, the
// virtual clock at zero, and the directory the program started in.
#pragma once

// Keeps the starting values; called once, before the first test.
void remember_fresh_state();
// Puts back what a test changed; called after each test (the directory
// after each suite, whose fixture may work in a scratch directory of its
// own for all its tests).
void restore_fresh_state();
void restore_start_directory();
