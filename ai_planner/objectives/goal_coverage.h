// Whether a unit's goal already serves another objective, so that the
// planner does not send more units to it.
#pragma once

bool goal_covers_objective(int goal, int objective);
