#include "ai_planner/assignment/candidate_list.h"

#include <cstring>

#include "ai_planner/objectives/objective_seas.h"
#include "ai_planner/priorities/priorities.h"
#include "model/rules/hex_lists.h"
#include "model/state/hex_map.h"
#include "model/state/idle.h"

bool candidate_hex_list::contains(int hx, int hy) const {
  for (int i = 0; i < count; ++i)
    if (x[i] == hx && y[i] == hy) return true;
  return false;
}

namespace {

std::uint64_t mark_bit(int hex) { return std::uint64_t{1} << (hex % 64); }

}  // namespace

void candidate_hex_list::mark(int i) {
  if (!hex_in_grid(x[i], y[i])) return;
  const int hex = x[i] * MAP_ROWS + y[i];
  marks[hex / 64] |= mark_bit(hex);
}

void candidate_hex_list::follow_count() {
  if (count < marked_count) {
    for (auto& m : marks) m = 0;
    marked_count = 0;
  }
  for (; marked_count < count; ++marked_count) mark(marked_count);
}

bool candidate_hex_list::add(int hx, int hy) {
  follow_count();
  if (count >= CANDIDATE_HEXES) return false;
  const int hex = hx * MAP_ROWS + hy;
  const bool listed = hex_in_grid(hx, hy) ? (marks[hex / 64] & mark_bit(hex)) != 0 : contains(hx, hy);
  if (listed) return false;
  x[count] = hx;
  y[count] = hy;
  mark(count);
  marked_count = ++count;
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
    positions[count + 1 - precedence] = k;
  }
  return count;
}

namespace {

// Run `run` (1-based) of a list array: the entries after the (run-1)-th end
// entry up to the next one; an array never loaded holds no end entry and so
// no run past its first.
void append_run(candidate_hex_list& list, const std::uint8_t* xs, const std::uint8_t* ys, int size, int run) {
  // The runs before it are skipped end entry to end entry: the lists are
  // asked for many times a turn and the iops arrays hold 3000 entries.
  int i = 0;
  for (int ended = 1; ended < run && i < size; ++ended) {
    const void* end = std::memchr(xs + i, HEX_LIST_END, static_cast<std::size_t>(size - i));
    i = end ? static_cast<int>(static_cast<const std::uint8_t*>(end) - xs) + 1 : size;
  }
  for (; i < size && xs[i] != HEX_LIST_END; ++i) {
    idle_tick();
    if (hex_in_grid(xs[i], ys[i])) list.add(xs[i], ys[i]);
  }
}

}  // namespace

void append_objective_run(candidate_hex_list& list, ops_list_kind kind, int objective) {
  if (objective < 1) return;
  switch (kind) {
    case OPS_MOPS: append_run(list, mops_x, mops_y, MOPS_ENTRIES, objective); break;
    case OPS_AOPS: append_run(list, aops_x, aops_y, AOPS_ENTRIES, objective); break;
    case OPS_IOPS: append_run(list, iops_x, iops_y, IOPS_ENTRIES, objective); break;
  }
}

void append_sea_list(candidate_hex_list& list, int sea) {
  append_run(list, sea_area_x, sea_area_y, SEA_AREA_ENTRIES, sea + 1);
}

void collect_objective_hexes(candidate_hex_list& list, int objective) {
  list.count = 0;
  append_objective_run(list, OPS_MOPS, objective);
  append_objective_run(list, OPS_IOPS, objective);
  append_objective_run(list, OPS_AOPS, objective);
}

void collect_objective_sea_hexes(candidate_hex_list& list, int objective) {
  list.count = 0;
  const unsigned mask = objective_sea_areas(objective);
  if (mask & 1) append_sea_list(list, 0);
  if ((mask & 2) && objective_on_baltic(objective)) append_sea_list(list, 1);
  if (mask & 4) append_sea_list(list, 2);
  if ((mask & 2) && objective_on_black_sea(objective)) append_sea_list(list, 3);
}
