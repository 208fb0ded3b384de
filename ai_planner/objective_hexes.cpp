#include "ai_planner/objective_hexes.h"

#include "ai_planner/candidate_list.h"
#include "ai_planner/hex_lists.h"
#include "model/idle.h"

namespace {

constexpr int OBJECTIVES = 42;

// Appends objective j's run of one list kind: the run after the (j-1)-th
// end entry, up to the next end entry or the end of the arrays.
void append_run(candidate_hex_list& list, const std::uint8_t* xs, const std::uint8_t* ys, int size, int j) {
  if (j < 1 || j > OBJECTIVES) return;
  int i = 0;
  for (int skipped = 0; skipped < j - 1 && i < size; ++i)
    if (xs[i] == HEX_LIST_END) ++skipped;
  for (; i < size && xs[i] != HEX_LIST_END; ++i) {
    idle_tick();
    list.add(xs[i], ys[i]);
  }
}

void append_mops(candidate_hex_list& list, int j) { append_run(list, mops_x, mops_y, MOPS_ENTRIES, j); }
void append_iops(candidate_hex_list& list, int j) { append_run(list, iops_x, iops_y, IOPS_ENTRIES, j); }
void append_aops(candidate_hex_list& list, int j) { append_run(list, aops_x, aops_y, AOPS_ENTRIES, j); }

}  // namespace

void collect_objective_hexes(candidate_hex_list& list, int objective) {
  list.count = 0;
  append_mops(list, objective);
  append_iops(list, objective);
  append_aops(list, objective);
}

void ai_objective_hex_list(candidate_hex_list& list, int objective) {
  list.count = 0;
  append_iops(list, objective);
  append_aops(list, objective);
  append_mops(list, objective);
}
