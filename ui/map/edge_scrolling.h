// Scrolling the detailed map by the mouse at the screen's edges and by the
// cursor keys, which press the buttons of the scroll rosette.
#pragma once

// Once a pass of the event loop: scrolls when the mouse rests at an edge
// (top every pass, bottom every fourth pass, left above the panels, right),
// and keeps the mouse hidden over the calendar's banner. true while the
// mouse rests at an edge that scrolls.
bool scroll_at_screen_edge();
// Presses button n of the scroll rosette (window 2) with the left button;
// nothing when the window or the button is missing.
void press_scroll_button(int n);
