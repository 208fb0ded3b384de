// Reorganising counters with the force pool: breaking an air unit up into
// smaller ones, combining two air units or two partial fleets of one
// nationality in one hex into fewer larger ones, placing an air base and
// removing an own bridgehead. The factors on the map never change; only
// their split into counters does.
//
// Each player action is a pushed step of MODE_UNIT_DIALOG, begun from the
// Actions menu or a key, answered by map clicks and ended by Done (or by a
// completed click).
#pragma once

struct stack_rec;

// The first and the second unit chosen for combining.
extern stack_rec* reorg_units[2];

// Key B.
void begin_remove_bridgehead();
// Key F4, "Split Air Unit".
void begin_break_up_air();
// Key F5, "Combine Air Units".
void begin_combine_air();
// "Combine Naval Units".
void begin_combine_naval();
// Key F6, "Place Airbase".
void begin_place_airbase();

void break_up_air_click(int x, int y);
void combine_air_click(int x, int y);
void place_airbase_click(int x, int y);
void combine_naval_click(int x, int y);
void remove_bridgehead_click(int x, int y);
// Done of each action.
void end_break_up_air();
void end_combine_air();
void end_place_airbase();
void end_combine_naval();
void end_remove_bridgehead();

// Combines the air units reorg_units[0] and reorg_units[1], both standing
// in the hex (pick_x, pick_y) and of one nationality, into counters of that
// nationality's force pool with the same total factors (the largest first;
// there is no 4-factor air counter). The two go back to their pool lists
// and the new counters stand on top of the hex with their merged state;
// reorg_units is cleared. When the pool cannot make the total without
// giving back a counter as large as the larger unit, nothing changes (with
// a message line, or a beep when the search ran dry). Construction calls
// it outside the action to pair a newly built air unit.
void combine_air_units();
// Combines the fleets reorg_units[0] and reorg_units[1] likewise (fleet
// counters of 9, 8, 6, 4, 2 and 1 factors); ends the action.
void combine_naval_units();

// Copies the turn state of a unit to a counter that replaces it: used
// flag, orders (a copy), mission, movement used, step state, origin,
// controller and the computer player's goals.
void copy_unit_state(const stack_rec* source, stack_rec* target);
// The state of a counter made from two combined units.
void merge_unit_state(const stack_rec* first, const stack_rec* second, stack_rec* target);
// Puts every unit of the list back on its nation's force-pool list.
void return_units_to_pool(stack_rec* list);
// The first force-pool slot of the nation whose head unit is an air unit
// (a fleet) of exactly that many factors; 99 when there is none.
constexpr int NO_EXACT_POOL_SLOT = 99;
int pool_air_slot(int nation, int factors);
int pool_naval_slot(int nation, int factors);

// The computer player's break-up: every major's air unit of more than one
// factor whose nation has that alignment (ORDER_*) becomes 1-factor
// counters.
void break_up_side_air(int alignment);
// Breaks the top unit of the hex, a major's air unit, into 1-factor
// counters with its state; false (with the message box "Counters not
// available") when the pool has too few of them.
bool break_air_into_ones(int x, int y);

// The nation behind entry `index` (1-based) of the list of nations that may
// place an air base now.
int airbase_nation_of_choice(int index);
