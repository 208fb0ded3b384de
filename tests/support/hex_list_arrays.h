// Reading the computer player's hex lists back out of their arrays, as the
// planner finds them: list j after the (j-1)-th end entry.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

std::vector<std::pair<int, int>> hex_list_entries(const std::uint8_t* x, const std::uint8_t* y, int size, int j);
int hex_list_end_entries(const std::uint8_t* x, int size);
