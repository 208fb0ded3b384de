/*
 * Keeps a bounded list of distinct candidate hexes and turns a side's priority table into a
 * top-first order of objectives.
 */
#include "ai_planner/candidate_list.h"

#include "ai_planner/priorities.h"
#include "model/idle.h"

bool candidate_hex_list::contains(int hx, int hy) const {
  for (int i = 0; i < count; ++i)
    if (x[i] == hx && y[i] == hy) return true;
  return false;
}

bool candidate_hex_list::add(int hx, int hy) {
  // A full list or a repeated hex is refused and reported as false.
  if (count >= CANDIDATE_HEXES || contains(hx, hy)) return false;
  x[count] = hx;
  y[count] = hy;
  ++count;
  return true;
}

void clear_hex_list(candidate_hex_list& list) {
  for (int i = 0; i < CANDIDATE_HEXES; ++i) {
    list.x[i] = 0;
    list.y[i] = 0;
    idle_tick();
  }
  list.count = 0;
}

int objectives_by_precedence(int side, int positions[43]) {
  const priority_rec* t = priority_table(side);
  int count = priority_count(side);
  if (count < 0) count = 0;
  if (count > 42) count = 42;
  for (int p = 0; p <= 42; ++p) positions[p] = 0;
  // Higher-numbered objectives come later and so take a shared position.
  for (int k = 1; k < PRIORITY_ENTRIES; ++k) {
    const int precedence = t[k].precedence;
    if (precedence < 1 || precedence > count) continue;
    // The highest precedence goes to position 1 and precedence 1 to the last: with count 5,
    // precedence 5 lands at 1 and precedence 1 at 5.
    positions[count + 1 - precedence] = k;
  }
  return count;
}
