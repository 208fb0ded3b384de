// Units arriving in the force pools: the majors' scheduled build sets,
// fleets completing their year of construction, and single pool units.
#pragma once

struct stack_rec;

// Delivers build set `set` (0..2) of the major into its force pool, with its
// air and naval allowances; a set already delivered, or a nation that is not
// a major, gets nothing.
void deliver_arrivals(int major, int set);
// The nation's fleets under construction: a builder counter not yet due
// moves on a stage; a fleet whose completion turn has come takes its
// builder's place in the hex.
void complete_fleet_construction(int nation);
// One new unit of the major's counter slot pushed on its pool list; null
// for a nation or slot outside the catalogue.
stack_rec* make_pool_unit(int nation, int slot);
