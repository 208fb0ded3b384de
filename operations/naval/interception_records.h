// The records of naval interceptions: one per designated or implemented
// interception, with the intercepting fleets and air units lifted off the
// map into its forces; the die roll that decides whether an intercepting
// group reaches its point; and the small questions the designation and the
// resolution ask of routes, fleets and points.
#pragma once

#include <cstdint>

struct stack_rec;
struct naval_path_rec;

constexpr int NO_POINT = 999;  // no interception point chosen yet

struct interception_rec {
  std::int32_t number = 0;  // 1 for the first implemented one, else the last number + 1
  std::int32_t side = 0;    // the side that intercepts
  std::int32_t target_id = 0;
  std::int32_t own_path_id = 0;  // route of the last intercepting fleet that reached the point
  std::int32_t point = NO_POINT;  // index of the interception point on the target route
  naval_path_rec* target = nullptr;
  stack_rec* naval_force = nullptr;  // intercepting fleets, off the map
  stack_rec* air_force = nullptr;    // intercepting air units, off the map
  interception_rec* next = nullptr;
};

// A new record; fatal 41 when memory is exhausted.
interception_rec* new_interception();
// Numbers the record and puts it at the end of the list.
void append_interception(interception_rec*& list, interception_rec* record);
// Releases the record (its forces must be empty).
void delete_interception(interception_rec* record);

// A group whose route has n points reaches its point: always for one point,
// else on a die of at most 5 up to 10 points, 4 up to 18, 3 up to 24, 2 up
// to 30, 1 beyond.
bool interception_succeeds_by_length(int n);
// The roll for the route with that id in the list, every point at Suez
// counting twice; false when there is no such route.
bool interception_succeeds(const naval_path_rec* list, int id);

// Writes the n values ascending into out (point indexes 0..199).
void sort_small_ints(const int* in, int* out, int n);

// The route with that id in the work record's list; null when none.
naval_path_rec* find_naval_path(int id);
// Index of the hex among the route's points; NO_POINT when absent.
int path_point_index(const naval_path_rec* route, int x, int y);
// The unit's controller and the nation are at war both ways.
bool unit_at_war_with(const stack_rec* unit, int nation);
// A fleet of the hex sails on a route carrying that interception number.
bool hex_has_intercepting_fleet(int x, int y, int number);
// Every fleet of the hex not yet refused an interception this turn is
// committed to the one sailing from it; with x = 199 every committed fleet
// on the map is free again.
void mark_port_fleets_committed(int x, int y);
// Lifts the unit out of the hex into the record's naval (fleets) or air
// force.
void add_unit_to_force(interception_rec* record, stack_rec* unit, int x, int y);
