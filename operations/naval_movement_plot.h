// The plotting of a fleet's path, one step or one automatic route a click.
#pragma once

struct movement_work_rec;

// A click on (x, y) while the selected fleet's path is being plotted and
// the hex is not the path's present end.
void plot_naval_step(movement_work_rec* work, int x, int y);
// "Select another Axis (Allied) fleet to move, or press Done."
void show_fleet_moved_prompt();
