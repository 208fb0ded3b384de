// Ground and air movement.
#pragma once

// A click in ground and air movement (and sea transport, exploitation).
void ground_air_move_click(int x, int y);
