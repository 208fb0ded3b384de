// The computer opponent's handicap by level, set when the set-up of a new
// game is complete: low levels weaken the computer's side and strengthen
// its opponent, high levels the reverse, Normal changes nothing.
#pragma once

#include <cstdint>

// v x factor truncated toward zero, held within the value's width.
std::int16_t scaled_brp_value(std::int16_t v, double factor);
std::uint8_t scaled_percentage(std::uint8_t v, double factor);

// Applies the Allied computer level's row, then the Axis one's.
void apply_level_handicap();
