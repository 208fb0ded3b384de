// The full-screen information pictures (charts and status screens): the
// screen kept aside while one is up, and the wait for the player to look
// at it. None of them changes the game.
#pragma once

// Throws away a key already waiting, hides the mouse, keeps the screen and
// rests the side banner, which would draw over the full-screen picture.
void open_info_screen();
// Shows the mouse and waits for a left press or a key (the key is read and
// thrown away); with `idle`, the game's idle work goes on meanwhile.
void wait_on_info_screen(bool idle);
// Hides the mouse, puts the kept screen back, lets the banner move again and
// shows the mouse.
void close_info_screen();
