// The computer player's goals of the units standing on the map.
#pragma once

// Sets both goals of every unit on the map to the owner nation of its hex.
void stamp_units_with_home_objective();
