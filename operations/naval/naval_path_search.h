// The automatic route of a fleet to a distant hex: a depth-first search
// over the sea, nearest-to-the-goal first, run from both ends, whose result
// is queued as hex clicks that the naval click handler replays one by one,
// so that every hex of it passes the checks of a hand-plotted step.
#pragma once

// The search's entry point for a fleet of the nation whose route ends at
// (x1, y1) and that was clicked to (x2, y2): 1 when a route was found and
// queued, 0 when none (nothing queued, apart from a step out of the US Box,
// which is replayed at once).
int plot_naval_path(int nation, int x1, int y1, int x2, int y2);
// One search from (x1, y1) to (x2, y2) into the route buffer (at most
// NAVAL_PATH_POINTS hexes, the start first); backward searches run from the
// clicked hex to the fleet. 0 when the hexes are equal or no route exists.
int naval_path_search_from(int nation, int x1, int y1, int x2, int y2, int* xs, int* ys, int* length,
                           int backward);
// One level of the search from the route's last hex, entered by a step in
// entry_direction (0 at the start); goal_direction, when not 0, is the
// direction by which the fleet entered the goal.
int naval_path_search(int nation, int sx, int sy, int entry_direction, int gx, int gy, int* xs, int* ys,
                      int* length, int goal_direction);
// Orders the candidate steps, nearest to the goal first.
void order_steps_by_distance(int count, int* xs, int* ys, int* directions, int gx, int gy);
// A fleet in (x, y) that entered it by a step in entry_direction (0 on the
// fleet's first step) may step on in `direction` toward the goal (gx, gy).
bool naval_step_legal(int x, int y, int direction, int entry_direction, int gx, int gy, int nation);
// Replays the queued input at once through the game's handlers, as the
// computer's input is replayed: the clicks of an automatic route.
void replay_queued_clicks();
// True while a route's clicks are being replayed; a step of it that is
// refused refuses the rest of the route, which is never searched again.
bool route_being_replayed();
void refuse_rest_of_route();
bool rest_of_route_refused();
