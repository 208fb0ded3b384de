// Whether a unit's goal already serves another objective, so that the
// planner does not send more units to it.
#pragma once

struct stack_rec;

bool goal_covers_objective(int goal, int objective);
// The unit's goal for the side (the Axis goal for side 2, else the Allied).
int unit_goal_for_side(const stack_rec* unit, int side);
