// The plotting of a fleet's path, one step or one automatic route a click.
#pragma once

struct movement_work_rec;
struct naval_path_rec;
struct stack_rec;

// A click on (x, y) while the selected fleet's path is being plotted and
// the hex is not the path's present end.
void plot_naval_step(movement_work_rec* work, int x, int y);
// "Select another Axis (Allied) fleet to move, or press Done."
void show_fleet_moved_prompt();
// The fleet's path ends at (x, y): numbered into the step's list, the
// fleet's move done; an intercepting fleet joins its interception.
void finish_naval_path(movement_work_rec* work, naval_path_rec* path, stack_rec* fleet, int x, int y);
// The step designates naval interceptions: the movement phase's interception
// step, or the combat phase's interception and air-support steps.
bool in_interception_step();
