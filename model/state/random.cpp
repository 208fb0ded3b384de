/*
 * Holds one linear congruential generator in file-scope state and builds die rolls on it. roll_die
 * takes the next queued scripted value if there is one, else a generator draw. Manual mode may
 * then replace that value with a typed one, and display mode passes the final value to the
 * installed teller.
 */
#include "model/state/random.h"

#include <deque>

namespace {

std::uint32_t generator_state = 1;
std::deque<int> scripted_rolls;
die_value_asker ask_die = nullptr;
die_roll_teller tell_die = nullptr;

// One step of the generator: a value 0..32767 from bits 16..30 of the state.
int next_value() {
  generator_state = generator_state * 1103515245u + 12345u;
  return static_cast<int>((generator_state >> 16) & 0x7fff);
}

}  // namespace

void seed_random(std::uint32_t seed) { generator_state = seed; }

std::uint32_t random_state() { return generator_state; }

// Scales a 15-bit draw into 0..n-1. For example, a draw of 16384 with n = 6 gives 16384 * 6 /
// 32768 = 3.
int random_below(int n) { return static_cast<int>(static_cast<long>(next_value()) * n / 32768); }

std::uint8_t manual_die_rolls = 0;
std::uint8_t die_roll_display = 0;

void set_die_roll_prompts(die_value_asker ask, die_roll_teller tell) {
  ask_die = ask;
  tell_die = tell;
}

int roll_die() {
  int value;
  if (!scripted_rolls.empty()) {
    value = scripted_rolls.front();
    scripted_rolls.pop_front();
  } else {
    value = random_below(6) + 1;
  }
  // The script or generator is consumed before the player is asked, so a typed roll still advances
  // them. A typed value outside 1..6, such as 0, keeps the drawn value.
  if (manual_die_rolls && ask_die) {
    int typed = ask_die();
    if (typed >= 1 && typed <= 6) value = typed;
  }
  if (die_roll_display && tell_die) tell_die(value);
  return value;
}

void script_die_rolls(const int* values, int count) {
  for (int i = 0; i < count; ++i) scripted_rolls.push_back(values[i]);
}

void clear_scripted_rolls() { scripted_rolls.clear(); }
