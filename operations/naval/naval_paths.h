// The plotted sea moves of task forces: one record per path, kept in the
// movement work record's path list from the fleet's arrival until the
// interceptions are resolved, when the fleets travel them again.
#pragma once

#include <cstdint>

#include "model/state/naval_path_records.h"

struct stack_rec;

constexpr int KIEL_X = 18, KIEL_Y = 9;  // entered through both ocean-side sets

// Path side-set flags: the last step entered its hex through a side of the
// first (second) ocean-side set.
enum : std::uint8_t { PATH_FIRST_SET = 1, PATH_SECOND_SET = 2 };

// The flags of a path starting in (x, y): the first set, both at Kiel.
std::uint8_t start_side_set_flags(int x, int y);
// The flags of a fleet that entered (x, y) by a step in `direction`.
std::uint8_t entry_side_set_flags(int x, int y, int direction);
// A fleet holding `flags` in (x, y) may leave it in `direction`: it keeps
// to the set it entered by.
bool step_keeps_side_set(int flags, int x, int y, int direction);

// A fleet on the path may pass through (x, y): its waters connect with the
// seas the path's start and destination share.
bool path_sea_area_allows(const naval_path_rec* path, int x, int y);

// A new path from the selected fleet's hex toward the destination (x, y):
// one point, the fleet's nation and mission; fatal 40 when memory is exhausted.
naval_path_rec* new_naval_path(int x, int y);
// Numbers the path and puts it at the end of the list.
void append_naval_path(naval_path_rec*& list, naval_path_rec* path);
// Unlinks the path with that id from the work record's list and frees it.
void free_naval_path(int id);

// Sets (clears) the step mark on every point of the path and redraws them.
void mark_path_hexes(const naval_path_rec* path);
void unmark_path_hexes(const naval_path_rec* path);

// Moves the units of hex 1 whose movement word is the id, top first and in
// their order, to the top of hex 2, and redraws both hexes.
void move_path_units(int id, int x1, int y1, int x2, int y2);
void move_path_units_to_end(int x, int y, const naval_path_rec* path);
// Links the unit on top of the hex.
void place_unit_in_hex(stack_rec* unit, int x, int y);

// A fleet the nation controls stands on the map.
bool nation_has_fleet_on_map(int nation);
