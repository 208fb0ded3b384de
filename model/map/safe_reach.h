// The computer's redeployment asks whether a safe path leads from one hex
// to each of many others (the unit to every port, the port to every
// escort). While a safe_reach_scope stands nothing on the map changes, so
// the hexes a safe path reaches from a start are found once, by one sweep,
// and every later question from that start is read from it.
#pragma once

// While one stands (they nest), the sweeps made are kept; the last one to
// go forgets them.
class safe_reach_scope {
 public:
  safe_reach_scope();
  ~safe_reach_scope();
  safe_reach_scope(const safe_reach_scope&) = delete;
  safe_reach_scope& operator=(const safe_reach_scope&) = delete;
};

// The answer of safe_path_between; within a scope, from the start's sweep.
bool safe_path_from(int x1, int y1, int x2, int y2, int nation, int nationality);
// Drops the kept sweeps when something changed on the map within a scope.
void forget_safe_reach();
