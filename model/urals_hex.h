// Choosing a hex beyond the Urals when Soviet units must leave the map's
// eastern edge.
#pragma once

// A click choosing the hex.
void pick_urals_hex_click(int x, int y);
