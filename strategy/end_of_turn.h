// The end of a player turn.
#pragma once

// Done of strategic redeployment: the end-of-turn sequence.
void finish_redeployment();
