// Naval movement: fleets sail from port to port along paths plotted hex by
// hex, or to a distant hex by the automatic route; fleets leaving one port
// for the same destination sail as one task force.
#pragma once

#include <cstdint>

struct movement_work_rec;
struct stack_rec;

// 1 when the moving side (or minor ally) has no fleet to move or plotted no
// path: the step's Done asks nothing and the interceptions resolve at once.
extern std::int32_t no_fleet_to_move;

// A click in naval movement (button 1 the left button; any other shows the hex).
void naval_move_click(int x, int y, int mouse_button);
// The fleet whose path is being plotted goes back to its port and the path
// is dropped unnumbered; the fleet, deselected.
stack_rec* return_plotted_fleet(movement_work_rec* work);
// Done of naval movement.
void finish_naval_movement();
