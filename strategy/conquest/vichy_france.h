// Vichy France after its creation: Germany's attempts to activate it,
// Britain's to deactivate it, and the hexes that make up its core.
#pragma once

// At the end of a construction step: the phasing side's attempt, if any.
void offer_vichy_attempts();
// Vichy France leaves the game: its units and fleets off the map, its
// hexes French-owned and German-held, the rest to whoever stands there.
void deactivate_vichy();
// The die modifier of both attempts (positive favours Germany).
int vichy_attempt_modifier();
bool axis_presence_in_north_africa();
bool allied_units_near_vichy();
bool hex_has_air_unit(int x, int y);
