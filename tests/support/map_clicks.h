// Clicking a hex of the map as a person does: on the screen, where the map
// shows it.
#pragma once

// Clicks the middle of the hex: its cell of the whole map while that is
// shown, else its picture in the detailed view, scrolled into view first as
// a player would.
void click_hex_on_screen(int x, int y);
