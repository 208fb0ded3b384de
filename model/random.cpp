/*
 * Keeps one linear congruential state and a queue of scripted die rolls. roll_die empties the
 * queue before it draws, so a test can fix some rolls while the seed still decides every later
 * draw.
 */
#include "model/random.h"

#include <deque>

namespace {

std::uint32_t generator_state = 1;
std::deque<int> scripted_rolls;

// One step of the generator: a value 0..32767 from bits 16..30 of the state.
int next_value() {
  generator_state = generator_state * 1103515245u + 12345u;
  return static_cast<int>((generator_state >> 16) & 0x7fff);
}

}  // namespace

void seed_random(std::uint32_t seed) { generator_state = seed; }

std::uint32_t random_state() { return generator_state; }

// Scales rather than taking a remainder, so 16384 with n 6 gives 16384 * 6 / 32768 = 3.
int random_below(int n) { return static_cast<int>(static_cast<long>(next_value()) * n / 32768); }

int roll_die() {
  if (!scripted_rolls.empty()) {
    int value = scripted_rolls.front();
    scripted_rolls.pop_front();
    return value;
  }
  return random_below(6) + 1;
}

void script_die_rolls(const int* values, int count) {
  for (int i = 0; i < count; ++i) scripted_rolls.push_back(values[i]);
}

void clear_scripted_rolls() { scripted_rolls.clear(); }
