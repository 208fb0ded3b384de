// Naval movement: fleets sail from port to port along paths plotted hex by
// hex, or to a distant hex by the automatic route; fleets leaving one port
// for the same destination sail as one task force.
#pragma once

#include <cstdint>

// 1 when the moving side (or minor ally) has no fleet to move or plotted no
// path: the step's Done asks nothing and the interceptions resolve at once.
extern std::int32_t no_fleet_to_move;

// A click in naval movement (button 1 the left button; any other shows the hex).
void naval_move_click(int x, int y, int mouse_button);
// Done of naval movement.
void finish_naval_movement();
