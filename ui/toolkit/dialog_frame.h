// The frame every modal dialog runs in: the game's windows parked, the
// screen kept, the dialog's window 1 in the event loop until it is done, and
// everything put back. Frames nest: a dialog opened from inside a dialog
// keeps and restores its own screen and window list.
#pragma once

// Parks the window list, hides the mouse and keeps the whole screen.
void open_dialog_frame();
// Runs the event loop with dialog_mode set to `mode` until the dialog is
// done (or the computer's replay ran out of input).
void run_dialog(int mode);
// Puts the kept screen back without closing the frame (between the pages of
// a dialog).
void restore_dialog_screen();
// Puts the screen and the window list back (freeing window 1 and its
// buttons) and clears dialog_mode and dialog_done.
void close_dialog_frame();
// The top-left corner x of a dialog of width w centred on the screen.
inline int centred_left(int width) { return 320 - width / 2; }
