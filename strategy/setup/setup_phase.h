// The Done of every nation-by-nation step (the set-up of a new game, the
// set-up of minor allies, construction): the checks that keep a nation at
// its set-up, the next nation of the queue, and the end of each step.
#pragma once

// Done of one nation's set-up or construction: on to the next nation, or
// the nation stays current with the reason shown.
void next_setup_nation();
// Map click of the pushed mode after Germany's 1944 set-up: the port that
// takes the 6-factor Italian fleet.
void place_italian_fleet_click(int x, int y);
