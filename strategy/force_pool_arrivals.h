// Units arriving in the force pools on their turn.
#pragma once

// Delivers build set `set` (0..2) of the major.
void deliver_arrivals(int major, int set);
