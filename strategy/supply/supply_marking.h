// Marking the supply state of the units of a hex, and the small steps the
// supply checks share.
#pragma once

// Marks of mark_stack_supply: in supply, out of supply, supplied only by
// the limited sea route to Africa.
enum { MARK_SUPPLIED = 0, MARK_UNSUPPLIED = 1, MARK_AFRICA_ROUTE = 2 };

// The two extra sources (Germany's at (24,9), Italy's at (23,26)) stop for
// good once they trace supply by ordinary means.
void update_extra_supply_sources();
// Gives the ground units and air bases of the hex the mark (a German
// unit that is not Italian takes the Africa route mark, the others are
// supplied); with MARK_SUPPLIED the unused fleets are offered for supply
// runs (outlined).
void mark_stack_supply(int x, int y, int mark);
// The hex traces supply again: its unsupplied ground units and air bases
// are supplied when the last of them was unsupplied.
void resupply_stack(int x, int y);
// Brings the first outlined unit of the hex to the top.
void raise_outlined_unit(int x, int y);
// Outlined fleets standing where they themselves cannot trace supply
// cannot carry it.
void unoutline_unsupplied_fleets();
// The first (or last) hex, by x then y, holding an out-of-supply unit (a
// ground unit only with the flag).
bool find_unsupplied_hex(int& x, int& y, bool ground_only, bool last);
// Brings into view the first hex holding an out-of-supply ground unit.
void show_first_unsupplied_unit();
// A unit's supply state is settled by another step (airdrops, combat) and
// left alone by the supply checks.
bool supply_settled_elsewhere(int supply);
