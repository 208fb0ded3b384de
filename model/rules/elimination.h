// Units leaving play: a unit is never simply freed but goes back to the list
// that holds it out of play (its nation's force pool, the air-base list,
// its side's bridgehead pool, the builder list) with its turn state wiped.
// Naval and air losses are taken in factors, making change from the pool.
#pragma once

struct stack_rec;

// Set around each elimination of a list of destroyed units; while it is
// set, an elimination never destroys an airborne unit.
extern int eliminating_listed_units;

// Clears the unit's turn state and goals, gives it back to its nationality
// (unless that is an activated minor ally) and frees its orders.
void reset_unit_state(stack_rec* unit);
// Eliminates the unit at a 1-based position of a list (nothing past the
// end); this form also returns the unit's air or naval factors to its
// nation's count still to be placed.
void eliminate_unit_at(stack_rec*& list, int position);
// Eliminates that unit of the list (nothing when it is not in it).
void eliminate_unit(stack_rec*& list, stack_rec* unit);

// Take exactly that many naval (air) factors from a list of fleets (air
// units): the smallest whole units first, then the smallest left is broken
// and change comes back from its nation's force pool.
void take_fleet_losses(stack_rec*& list, int factors);
void take_air_losses(stack_rec*& list, int factors);
// Air losses taken first from the units not used this turn; the factors
// actually removed.
int take_air_losses_split(stack_rec*& list, int factors);
// Moves the head unit of a force-pool slot onto the list with the given
// state and lowers the nation's factors still to be placed.
void take_pool_unit_into_list(stack_rec*& list, int nation, int slot, int movement_used, int used, int origin_x,
                              int origin_y, int mission);
// Takes the unit out of the hex's list without any other change.
void unlink_from_hex(int x, int y, stack_rec* unit);

// Every French, Free French and Vichy fleet on the map becomes Vichy's and
// goes to Vichy's force pool.
void eliminate_french_fleets();
// A conquered nation's units leave the map (Italy hands some fleets to
// Germany); bridgeheads stay.
void remove_conquered_units(int nation);

// Moves the units of a hex list that match to the head of `out` (which
// then holds them in reverse order); the rest keep their order.
void extract_units_on_mission(stack_rec*& list, stack_rec*& out, int mission);
void extract_task_force(int task_force, int x, int y, stack_rec*& out);
void extract_friendly_fleets(int nation, int x, int y, stack_rec*& out);
// The fleets of the intercepting groups of one interception (their route
// carries its number).
void extract_intercepting_fleets(int interception, int x, int y, stack_rec*& out);
// By task-force id with the flag, else by interception number.
void extract_hex_fleets(int x, int y, stack_rec*& out, int key, bool by_task_force);
