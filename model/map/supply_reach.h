// While a supply sweep stands nothing on the map changes, so which hexes
// reach a source is found for a nation at once, by one flood outward from
// its sources over the hexes its supply may pass, instead of a search for
// every unit.
#pragma once

#include "model/state/hex_bitset.h"

// Whether the hex traces supply for a unit of that nation and nationality,
// as its own search would answer: 1 or 0, setting supply_route_limited
// where that search would have marked the route limited; -1 where only
// find_path can tell (the scratch map holds marks of an earlier search).
int swept_supply_answer(int nation, int nationality, int x, int y);
// Drops the floods and what the searches learned when the sweep ends.
void forget_supply_reach();

// A search for any source that started on a clear scratch map and found
// none lends the hexes it reached to the later searches of the same nation
// and nationality: one that starts among them, outside the zones of enemy
// armour (which only a start may step out of), can reach no others and
// finds no source either, so it is not made again.
bool swept_sourceless(int nation, int nationality, int x, int y);
void remember_swept_sourceless(int nation, int nationality, const hex_bitset& reached);
