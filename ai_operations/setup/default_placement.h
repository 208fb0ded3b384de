// The computer player's fallback at set-up: whatever its scripts left in the
// pool is placed on the first hex, in map order, that the placement rules
// accept, so that the nation's Done goes through.
#pragma once

#include <vector>

// The handled nation's force-pool slots of air counters, the largest
// counters first: the air factors to place go on large counters before
// small ones, so that none are left over that no counter in the pool fits.
std::vector<int> air_slots_largest_first();

// Places the rest of the handled nation's pool by replayed picks and clicks,
// the air largest counters first.
void ai_place_remaining_forces();
