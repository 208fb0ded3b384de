// The US force pool placed straight into the US Box.
#pragma once

void place_us_forces();
