// The plotted sea moves of task forces: one record per path, kept in the
// movement work record's path list from the fleet's arrival until the
// interceptions are resolved, when the fleets travel them again.
#pragma once

#include <cstdint>

struct stack_rec;

constexpr int NAVAL_PATH_POINTS = 200;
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

struct naval_path_rec;
// A fleet on the path may pass through (x, y): its waters connect with the
// seas the path's start and destination share.
bool path_sea_area_allows(const naval_path_rec* path, int x, int y);

struct naval_point {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
};

struct naval_path_rec {
  std::int32_t id = 0;      // 1 for the first path of a list, else the last id + 1
  std::int32_t fleets = 0;  // fleets sailing on it
  std::int32_t point_count = 0;
  std::int32_t interception_number = 0;  // of the interception that sailed it
  naval_point points[NAVAL_PATH_POINTS];  // point 0 the start, the last the fleet's end
  std::int32_t nation = 0;                // controller of the fleet that opened it
  naval_path_rec* next = nullptr;
  std::int32_t interception_barred = 0;  // no more interceptions against it this step
  std::int32_t mission = 0;              // MISSION_SEA_TRANSPORT, MISSION_INVASION or 0
  stack_rec* carried_units = nullptr;    // ground and air units aboard
  std::int32_t naval_factors = 0;
  std::int32_t carried_factors = 0;
  std::int32_t air_aboard = 0;
  std::uint8_t common_areas = 0;    // water fronts of both the start and the destination
  std::uint8_t side_set_flags = 0;  // PATH_FIRST_SET, PATH_SECOND_SET
};

// A new path from the selected fleet's hex toward the destination (x, y):
// one point, the fleet's nation and mission; fatal 40 when memory is exhausted.
naval_path_rec* new_naval_path(int x, int y);
// Numbers the path and puts it at the end of the list.
void append_naval_path(naval_path_rec*& list, naval_path_rec* path);
// Unlinks the path with that id from the work record's list and frees it.
void free_naval_path(int id);
// Frees a path that was never appended.
void delete_naval_path(naval_path_rec* path);
// Frees every path of a list.
void free_naval_path_list(naval_path_rec* list);

// Sets (clears) the step mark on every point of the path and redraws them.
void mark_path_hexes(const naval_path_rec* path);
void unmark_path_hexes(const naval_path_rec* path);

// Moves the units of hex 1 whose movement word is the id, top first and in
// their order, to the top of hex 2, and redraws both hexes.
void move_path_units(int id, int x1, int y1, int x2, int y2);
void move_path_units_to_end(int x, int y, const naval_path_rec* path);
// Links the unit on top of the hex.
void place_unit_in_hex(stack_rec* unit, int x, int y);

// The interception number of the route with that task-force id, 0 when no
// route has the id.
int interception_of_path(int id);
// A fleet the nation controls stands on the map.
bool nation_has_fleet_on_map(int nation);
