// While a supply sweep stands nothing on the map changes, so which hexes
// reach a source is found for a nation at once, by one flood outward from
// its sources over the hexes its supply may pass, instead of a search for
// every unit.
#pragma once

// Whether the hex traces supply for a unit of that nation and nationality,
// as its own search would answer: 1 or 0, or -1 where the flood cannot
// tell, because that search may come near the Axis sea-lane sources and
// mark the unit's route limited on its way.
int swept_supply_answer(int nation, int nationality, int x, int y);
// Drops the floods when the sweep ends.
void forget_supply_reach();
