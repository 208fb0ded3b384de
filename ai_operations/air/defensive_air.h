// The computer's defensive air support: the side not moving sends its air
// over the hexes its priorities hold where the attacker could win.
#pragma once

// Flies defensive air support over the objectives of the side not moving,
// from its top priority down.
void ai_defend_objectives_by_air();
// The attack factors that could reach the hex: ground units beside it
// (their sides in `mask`), ground-support air over it, airborne units in
// reach and a third of the attacker's fleets in it.
int hex_threat_strength(int x, int y, unsigned& mask);
// The air factors the hex needs against a threat T for the odds class
// (1: France's capital held at 1-2, 2: a capital or a hex under naval or
// air attack held at 1-1, 3: any hex held at 2-1); 0 when the class does
// not apply, the threat falls short, or the need is beyond three times
// the ground factors.
int hex_defence_need(int x, int y, int threat, unsigned mask, int odds_class);
// The side's plan lets its air leave the cover of a hex it supports.
bool plan_releases_cover(int side);
