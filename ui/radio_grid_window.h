// The radio grid drawn inside a game-screen window (the front options).
#pragma once

void draw_radio_grid_window(int window_id, int x0, int y0);
