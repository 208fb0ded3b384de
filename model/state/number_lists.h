// Whether a number is one of a short list written where a rule asks it: a
// nation among those the rule names, an objective, a step of play.
#pragma once

#include <initializer_list>

inline bool one_of(int value, std::initializer_list<int> values) {
  for (int v : values)
    if (v == value) return true;
  return false;
}
