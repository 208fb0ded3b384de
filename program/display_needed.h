// The game shown in a window: without a display nobody would see it or
// could answer it, so the program says so and stops instead of playing on
// unseen. MORVANE_HOST=headless asks for no window and is never refused.
#pragma once

// Opens the window; with no display to open it on, says so on the error
// output and ends the program with status 1.
void stop_without_display();
