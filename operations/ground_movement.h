// Ground and air movement.
#pragma once

// The start of ground and air movement, after the interceptions.
void start_ground_movement();
// A click in ground and air movement (and sea transport, exploitation).
void ground_air_move_click(int x, int y);
