// How many error lines the game has shown: the refusals met, which the
// computer-game runner reports.
#pragma once

#include <cstdint>

// Error lines shown since the program started.
extern std::int32_t error_lines_shown;
