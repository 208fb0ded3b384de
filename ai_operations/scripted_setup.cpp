#include "ai_operations/scripted_setup.h"

// not built yet: the scripted deployments set it while they place units.
std::int32_t scripted_setup_active = 0;
std::int32_t ai_placement_goal_allied = 0;
std::int32_t ai_placement_goal_axis = 0;
