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
// The two switches of the die: the player types every roll; every roll is shown.
extern std::uint8_t manual_die_rolls;
extern std::uint8_t die_roll_display;
// How a roll meets the player; the interface installs both at game start.
// The asker returns the typed value 1..6, or 0 for "roll it for me".
using die_value_asker = int (*)();
using die_roll_teller = void (*)(int value);
void set_die_roll_prompts(die_value_asker ask, die_roll_teller tell);
// A die roll 1..6: the next scripted value when a script is pending, else
// random_below (6) + 1; under manual rolls the typed value replaces it.
int roll_die();
// Makes the next `count` die rolls return `values` in order (each 1..6).
void script_die_rolls(const int* values, int count);
// Drops any scripted die rolls not yet used.
void clear_scripted_rolls();
