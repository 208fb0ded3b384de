// Both sides' naval factors by sea area.
#pragma once

void tally_naval_factors();
