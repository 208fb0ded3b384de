// Where a nation stands: its units on the map and in its force pool, the
// German garrisons in a country, and the territory a nation holds.
#pragma once

// Some unit on the map is controlled by the nation.
bool nation_has_units_on_map(int nation);
// One of the nation's force-pool lists holds a unit.
bool nation_has_pool_units(int nation);
// A unit controlled by an Axis major stands in a hex the nation owns. Each
// stack is read from its top down to the first air-base counter.
bool has_german_garrison(int nation);
// The nation controls a hex of the territory nation (or of a country
// occupied with the territory nation as its controlling major), or a unit
// of its nationality stands in the territory; East Europe's territory is
// every hex of the special area.
bool nation_holds_territory_of(int nation, int territory);
