// The computer player's fallback at set-up: whatever its scripts left in the
// pool is placed on the first hex, in map order, that the placement rules
// accept, so that the nation's Done goes through.
#pragma once

// Places the rest of the handled nation's pool by replayed picks and clicks.
void ai_place_remaining_forces();
