// Whether a hex touches a hex friendly to a nation.
#pragma once

bool has_friendly_neighbour(int nation, int x, int y, int kind);
