// Enemy units that cannot stay in a captured hex: air bases, bridgeheads,
// fleets, air units and the builder counters of fleets under construction.
#pragma once

struct stack_rec;
struct fleet_build_rec;

// Set when a displacement moved or eliminated a unit; ground movement
// clears it before a step and reads it after.
extern int units_displaced;

// Whether a unit in a hex the phasing side takes has to leave it: the
// phasing side's own units (and a minor's in its own sub-turn) stay.
bool must_leave(const stack_rec* unit);
// Displaces the enemy units of the hex, kind by kind.
void displace_units_from_hex(int x, int y);
// Displaces the enemy units of one kind; the number of units visited plus one.
int displace_units_of_kind(int kind, int x, int y);
// A fleet or air unit with no port or air base to go to is eliminated,
// with a notice unless the side moving is computer-run.
void eliminate_homeless_unit(int x, int y, stack_rec* unit);
// Cancels the fleet the builder counter at (x, y) stands for: the fleet goes
// back to its force pool. The cancelled record, or null.
fleet_build_rec* cancel_fleet_construction(const stack_rec* builder, int x, int y);
