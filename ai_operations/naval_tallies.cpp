#include "ai_operations/naval_tallies.h"

// not built yet: nothing is tallied.
void tally_naval_factors() {}
