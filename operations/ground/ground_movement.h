// Ground and air movement: a unit is selected, then moved one hex a click
// (ground) or flown in one click (air); a click on its own hex ends its move.
#pragma once

// A click in ground and air movement (and in the sea-transport moves and
// exploitation, which move units the same way).
void ground_air_move_click(int x, int y);
// The start of ground and air movement, once the naval interceptions are
// over: supply is checked, the control logs emptied and the control of
// every hex noted.
void start_ground_movement();
