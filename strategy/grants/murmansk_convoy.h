// The Murmansk convoy: the fleets escorting BRPs to the USSR wait in the
// convoy box and, when the grant step ends, sail past the German fleets and
// aircraft of the Murmansk box and the submarines there.
#pragma once

// Where the convoy's escorts gather; the German forces that threaten it
// stand in the Murmansk box (model/map/stacking.h).
constexpr int CONVOY_BOX_X = 4, CONVOY_BOX_Y = 1;

// Band 0..4 of the ratio of German naval factors to escort factors:
// below 1/3, 1/2, 1, 1.5, and above.
int band_of_ratio(double ratio);
// Sails the convoy booked in this step and delivers what gets through.
void murmansk_convoy_resolve();
