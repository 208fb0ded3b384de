// Whether a ship may pass from one hex's sea to another's in a strategic
// redeployment: the seas must join, or the strait between them must be held
// by the phasing side (the Danish straits, Gibraltar, the Suez and the
// Turkish straits).
#pragma once

#include "model/map/sea_gates.h"

constexpr int ISTANBUL_X = 29, ISTANBUL_Y = 25;
// suez_state while the Allies or the Axis may use the canal, and while a
// fleet of the Allies blockades it.
constexpr int SUEZ_OPEN_TO_ALLIES = 1, SUEZ_OPEN_TO_AXIS = 2, SUEZ_BLOCKADED = 5;

// The computer player passes a nation as well; the passage does not depend
// on it.
bool sea_passage_allowed(int x1, int y1, int x2, int y2, int nation = 0);
// Only the Atlantic-to-Mediterranean passage through Gibraltar.
bool west_med_passage_allowed(int x1, int y1, int x2, int y2);
// The four hexes of the Turkish straits are all held by the phasing side.
bool turkish_straits_held();
