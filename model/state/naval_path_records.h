// The record of one plotted sea move of a task force, kept in the movement
// work record's path list from the fleet's arrival until the interceptions
// are resolved.
#pragma once

#include <cstdint>

struct stack_rec;

constexpr int NAVAL_PATH_POINTS = 200;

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

// The interception number of the route with that task-force id, 0 when no
// route has the id.
int interception_of_path(int id);
// Frees a path that was never appended.
void delete_naval_path(naval_path_rec* path);
// Frees every path of a list.
void free_naval_path_list(naval_path_rec* list);
