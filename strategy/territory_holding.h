// Whether a nation holds any of another nation's territory.
#pragma once

// 1 when the nation controls a hex owned by the territory nation, or owned
// by a nation occupied with the territory nation as its controlling major,
// or has a unit of its nationality in a hex the territory nation owns (for
// East Europe: any special-area hex).
int nation_holds_territory_of(int nation, int territory);
