// Which of the computer's units may take part in an attack on a hex, and
// which hexes serve an objective.
#pragma once

struct stack_rec;

// The ground unit standing in (hx, hy) may attack (tx, ty): the phasing
// side's (or the sub-turn minor's), at war with the holder, on the
// Offensive there, not used, and beside the target across land or a
// crossing unless `anywhere` (a unit carried by sea).
bool unit_can_reach_hex(const stack_rec* unit, int tx, int ty, int hx, int hy, bool anywhere);
// The air unit standing in (hx, hy) may fly a mission over (tx, ty).
bool air_unit_may_reach(const stack_rec* unit, int tx, int ty, int hx, int hy);
// The hex is empty, the objective's own, or holds a ground unit serving it.
bool hex_serves_objective(int x, int y, int objective);
// A neighbour across land or a crossing is held by an enemy major.
bool hex_borders_enemy_major(int side, int x, int y);
// The unit's goal for the phasing side covers the objective.
bool goals_match(const stack_rec* unit, int objective);
// The unit's Allied or Axis goal covers the objective.
bool either_goal_covers(const stack_rec* unit, int objective);
