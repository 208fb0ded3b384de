// Where the computer may place a build: its own hexes, by the class of the
// counter and the search, near the front or behind it.
#pragma once

// Build classes: the planner's categories of the counters placed.
enum : int {
  BUILD_CLASS_AIR = 0,
  BUILD_CLASS_INFANTRY = 1,
  BUILD_CLASS_ARMOR = 2,
  BUILD_CLASS_REPLACEMENT = 3,
  BUILD_CLASS_AIRBORNE = 4,
  BUILD_CLASS_FLEET = 5
};
// How a build's hex is searched for.
enum : int {
  BUILD_SEARCH_FRONT = 1,
  BUILD_SEARCH_EMPTY_EITHER = 2,
  BUILD_SEARCH_FIRST_HEX = 3,
  BUILD_SEARCH_AIR = 4,
  BUILD_SEARCH_PORT = 5,
  BUILD_SEARCH_REAR = 6,
  BUILD_SEARCH_QUIET_EMPTY = 7,
  BUILD_SEARCH_EMPTY = 8
};

// The nation may place a counter of the class in the hex for the objective
// under the search code.
bool build_hex_acceptable(int x, int y, int nation, int objective, int side, int code, int build_class);
bool build_hex_on_front(int x, int y, int nation, int objective);
bool build_hex_near_front(int x, int y, int nation, int objective);
bool build_hex_behind_front(int x, int y, int nation, int objective);
bool build_hex_exposed(int x, int y, int nation, int objective);
// Moves (x, y) to the acceptable hex within 8 that has air room, lies
// within 12 of the objective's key hex and is nearest the enemy while
// still more than 4 hexes from it; unchanged when none.
void nearest_build_hex(int& x, int& y, int nation, int objective, int side, int code, int build_class);

