// The game's one random generator: a 32-bit linear congruential state,
// seeded once at game start. Tests may seed it or script the die.
#pragma once

#include <cstdint>

// Sets the generator state.
void seed_random(std::uint32_t seed);
// The generator state (for tests and the game start).
std::uint32_t random_state();
// A pseudo-random integer 0..n-1 for 1 <= n <= 32767.
int random_below(int n);
// A die roll 1..6: the next scripted value when a script is pending, else
// random_below (6) + 1.
int roll_die();
// Makes the next `count` die rolls return `values` in order (each 1..6).
void script_die_rolls(const int* values, int count);
// Drops any scripted die rolls not yet used.
void clear_scripted_rolls();
