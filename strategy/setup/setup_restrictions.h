// The garrison rules of each scenario's opening set-up, tested when a
// nation presses Done: which units must stand where, and how many factors
// may or must stand in given areas. They count units on the map only.
#pragma once

// 1 when one of the nation's rules fails (its hex brought into view and its
// message shown), 0 when all pass or the nation has none. The campaign uses
// the rules of 1939.
int check_setup_restrictions(int nation);

// Counts over one hex: the units of the nation's counter slot (any kind),
// and the factors of its air units, ground units and both.
int count_slot_units(int x, int y, int nation, int slot);
int air_factors_in_hex(int x, int y, int nation);
int ground_factors_in_hex(int x, int y, int nation);
int ground_air_factors_in_hex(int x, int y, int nation);
// A neighbour of the hex on the map is owned by Poland.
bool hex_next_to_poland(int x, int y);
// 1942: fewer than 6 Soviet ground factors in and around Leningrad (29, 3)
// or in and around Moscow (34, 7).
bool soviet_capitals_weak();
