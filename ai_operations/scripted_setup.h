// The computer player's scripted deployment of Germany.
#pragma once

#include <cstdint>

// 1 while the scripted deployment of Germany places units, 0 otherwise.
extern std::int32_t scripted_setup_active;
// Goals the computer player gives the units it places while it deploys;
// every unit placed at set-up takes their low 16 bits.
extern std::int32_t ai_placement_goal_allied;
extern std::int32_t ai_placement_goal_axis;
