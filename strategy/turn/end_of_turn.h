// The end of a player turn.
#pragma once

// Done of strategic redeployment: the end-of-turn sequence.
void finish_redeployment();
// The end of the elimination of overstacked units.
void finish_overstack_elimination();
