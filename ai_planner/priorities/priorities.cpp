/*
 * Keeps each side's priority ranking as precedences 1..count in its table, with the top priority
 * holding the count. Each operation first checks its precondition through holds. It then moves one
 * contiguous block of ranks by one with shift_ranks, so the ranks stay a gap-free run without
 * repeats. The count changes only when an objective enters or leaves the ranking.
 */
#include "ai_planner/priorities/priorities.h"

#include <cassert>
#include <utility>

#include "model/state/codes.h"

priority_rec allied_priorities[PRIORITY_ENTRIES];
priority_rec axis_priorities[PRIORITY_ENTRIES];
std::int32_t allied_priority_count = 0;
std::int32_t axis_priority_count = 0;

priority_rec* priority_table(int side) { return side == SIDE_ALLIES ? allied_priorities : axis_priorities; }
std::int32_t& priority_count(int side) { return side == SIDE_ALLIES ? allied_priority_count : axis_priority_count; }

namespace {

// Entry 0 never qualifies, so it can never be ranked or moved.
bool objective(int o) { return o >= 1 && o < PRIORITY_ENTRIES; }
bool ranked(int side, int o) { return objective(o) && priority_table(side)[o].precedence > 0; }
bool unranked(int side, int o) { return objective(o) && priority_table(side)[o].precedence == 0; }

// A table operation asked to break the ranking is a fault of the planner:
// caught under test, and refused in play so that the table stays whole.
bool holds(bool precondition) {
  // The assert fires only in builds without NDEBUG. Returning the condition lets release builds
  // refuse the operation instead.
  assert(precondition);
  return precondition;
}

// Adds `by` to the precedence of every ranked objective whose precedence
// lies in [low, high].
void shift_ranks(int side, int low, int high, int by) {
  priority_rec* t = priority_table(side);
  for (int k = 1; k < PRIORITY_ENTRIES; ++k)
    if (t[k].precedence > 0 && t[k].precedence >= low && t[k].precedence <= high) t[k].precedence += by;
}

}  // namespace

void add_priority_at_top(int side, int o) {
  if (!holds(unranked(side, o))) return;
  priority_table(side)[o].precedence = ++priority_count(side);
}

void move_priority_to_top(int side, int o) {
  if (!holds(ranked(side, o))) return;
  // For example, with count 5 and o at 2, ranks 3..5 become 2..4 and o takes 5.
  shift_ranks(side, priority_table(side)[o].precedence + 1, priority_count(side), -1);
  priority_table(side)[o].precedence = priority_count(side);
}

void add_priority_at_bottom(int side, int o) {
  if (!holds(unranked(side, o))) return;
  // Every rank moves up one to free rank 1, and the count grows to match.
  shift_ranks(side, 1, priority_count(side), 1);
  priority_table(side)[o].precedence = 1;
  ++priority_count(side);
}

void drop_priority_to_bottom(int side, int o) {
  if (!holds(ranked(side, o))) return;
  // Only ranks below o rise, so the ranks above o keep theirs and the count is unchanged.
  shift_ranks(side, 1, priority_table(side)[o].precedence - 1, 1);
  priority_table(side)[o].precedence = 1;
}

void remove_priority(int side, int o) {
  if (!holds(ranked(side, o))) return;
  priority_rec& r = priority_table(side)[o];
  shift_ranks(side, r.precedence + 1, priority_count(side), -1);
  // Kind and first_sweep are cleared as well, but the factors and posture stay.
  r.precedence = r.kind = r.first_sweep = 0;
  --priority_count(side);
}

void place_priority_above(int side, int o, int a) {
  if (!holds(ranked(side, a) && objective(o) && o != a)) return;
  priority_rec* t = priority_table(side);
  // An unranked o first enters at the bottom, so it moves up from rank 1.
  if (t[o].precedence == 0) add_priority_at_bottom(side, o);
  const int from = t[o].precedence, anchor = t[a].precedence;
  // With o at 2 and a at 5, ranks 3..5 become 2..4 and o takes 5, just above a at 4. With o at 6
  // and a at 3, ranks 4..5 become 5..6 and o takes 4. If o is already at a's rank + 1, nothing
  // shifts.
  if (from < anchor) {
    shift_ranks(side, from + 1, anchor, -1);
  } else if (from > anchor + 1) {
    shift_ranks(side, anchor + 1, from - 1, 1);
  }
  t[o].precedence = t[a].precedence + 1;
}

void insert_priority_below(int side, int o, int a) {
  if (!holds(unranked(side, o) && ranked(side, a))) return;
  priority_rec* t = priority_table(side);
  const int anchor = t[a].precedence;
  // With a at 3 and count 5, ranks 3..5 become 4..6, o takes 3 directly below a, and the count
  // becomes 6.
  shift_ranks(side, anchor, priority_count(side), 1);
  t[o].precedence = anchor;
  ++priority_count(side);
}

void swap_priority_ranks(int side, int o, int p) {
  if (!holds(ranked(side, o) && ranked(side, p))) return;
  priority_rec* t = priority_table(side);
  std::swap(t[o].precedence, t[p].precedence);
}

void clear_priority_ranks(int side) {
  priority_rec* t = priority_table(side);
  // The count, entry 0, and all factors and postures are left as they are.
  for (int k = 1; k < PRIORITY_ENTRIES; ++k) t[k].precedence = t[k].kind = t[k].first_sweep = 0;
}
