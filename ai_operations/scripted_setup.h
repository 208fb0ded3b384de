// The computer player's scripted deployment of Germany.
#pragma once

#include <cstdint>

// 1 while the scripted deployment of Germany places units, 0 otherwise.
extern std::int32_t scripted_setup_active;
