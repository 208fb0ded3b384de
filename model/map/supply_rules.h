// The supply test of a hex and the rules around it that other steps and
// the path search ask: the French sources before turn 12, a unit's quick
// supply test, and path tests between two hexes.
#pragma once

// The scratch map of the path search for one supply check, path_marks
// (fatal 42), cleared.
void supply_scratch_alloc();
void supply_scratch_free();

// 1 when the hex is in supply for a unit of that nationality controlled by
// that nation; with built-ins the fortresses, island forts, the US Box and
// the islands of nation 11 count as supplied. Coordinates off the grid: 0.
int supply_test(int x, int y, int nation, int nationality, bool built_ins);
// supply_test with and without built-in sources, the scratch maps
// allocated around it.
int hex_in_supply(int x, int y, int nation, int nationality);

// While one stands, nothing on the map may change: hex_in_supply answers a
// hex, nation and nationality it was asked before from memory instead of
// searching again (the computer's build placement asks the same candidate
// hexes under each of its front tests).
class kept_supply_answers {
 public:
  kept_supply_answers();
  ~kept_supply_answers();
  kept_supply_answers(const kept_supply_answers&) = delete;
  kept_supply_answers& operator=(const kept_supply_answers&) = delete;
};
int hex_has_supply_path(int x, int y, int nation, int nationality);
int supply_path_between(int x1, int y1, int x2, int y2, int nation, int nationality);
int safe_path_between(int x1, int y1, int x2, int y2, int nation, int nationality);

// Before turn 12, while Paris is not Axis-held, France traces supply only
// to the French sources (and by fleet only along a path to one of them).
int french_supply_source_ok(int x, int y, int nation);
int french_supply_path_ok(int x, int y, int nation);

// 1 at once when the hex or a neighbour is held by the nation or its allies
// (or holds one of their ground units that are not airborne); otherwise a
// full search for this one unit.
int unit_may_trace_supply(int x, int y, int nation, int nationality);
