// The core of Vichy France, which its creation keeps and the maps outline.
#pragma once

// The hexes around Vichy: x 13-14 with y 18-21, x 11-12 with y 17-20, and
// (10,19).
bool is_vichy_core_hex(int x, int y);
