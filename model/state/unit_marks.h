// Marks the computer player looks for on the units of the map.
#pragma once

// Some air unit on the map is outlined (selected or committed).
bool any_air_unit_marked();
