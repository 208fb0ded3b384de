// The computer's answer when a bridgehead must be placed and its side has
// none left in the pool: an old one is moved.
#pragma once

// Queues the click on the phasing side's bridgehead that is most easily
// given up (first in a hex without ground units, then with fewer than
// three, then off the beaches, then any), or Done when it has none.
void ai_choose_bridgehead_to_remove();
