// The units that a ground combat destroys, and the outlines of the attack
// cleared once it is over.
#pragma once

// Every defending unit of the hex: its ground units and its air units on
// ground support (not the attacker's units standing in it, not fleets, air
// bases, bridgeheads or builders).
void eliminate_defenders(int x, int y);
// Every outlined unit in the hex and its neighbours, and the attacker's air
// units in the hex.
void eliminate_attackers(int x, int y);
// Every unit of the hex (attrition).
void eliminate_hex_units(int x, int y);
// Every out-of-supply unit of the hex; the hex is brought into view when
// one was.
void remove_unsupplied_units_in_hex(int x, int y);

// The attackers across the record's attack sides and in the hex lose their
// outline; with mark_used they count as used this turn.
void clear_attack_outlines(int x, int y, bool mark_used);
void clear_attack_outlines_used(int x, int y);
void clear_attack_outlines_only(int x, int y);
