#include "ai_planner/objective_hexes.h"

#include <cstdint>

#include "ai_operations/objective_seas.h"
#include "ai_planner/candidate_list.h"
#include "ai_planner/hex_lists.h"
#include "model/idle.h"

namespace {

constexpr int OBJECTIVES = 42;
enum : int { SEA_LIST_WEST = 0, SEA_LIST_BALTIC = 1, SEA_LIST_MED = 2, SEA_LIST_BLACK = 3 };

// Appends list j (1-based) of the arrays: the entries after the (j-1)-th
// end entry, up to the next.
void append_list(candidate_hex_list& list, const std::uint8_t* xs, const std::uint8_t* ys, int size, int j) {
  int ends = 0;
  for (int i = 0; i < size; i++) {
    if (xs[i] == HEX_LIST_END) {
      if (++ends == j) return;
      continue;
    }
    if (ends != j - 1) continue;
    idle_tick();
    list.add(xs[i], ys[i]);
  }
}

}  // namespace

void collect_objective_hexes(candidate_hex_list& list, int objective) {
  list.count = 0;
  if (objective < 1 || objective > OBJECTIVES) return;
  append_list(list, mops_x, mops_y, MOPS_ENTRIES, objective);
  append_list(list, iops_x, iops_y, IOPS_ENTRIES, objective);
  append_list(list, aops_x, aops_y, AOPS_ENTRIES, objective);
}

void collect_objective_sea_hexes(candidate_hex_list& list, int objective) {
  list.count = 0;
  unsigned mask = objective_sea_areas(objective);
  if (mask & 1) append_list(list, sea_area_x, sea_area_y, SEA_AREA_ENTRIES, SEA_LIST_WEST + 1);
  if ((mask & 2) && objective_on_baltic(objective))
    append_list(list, sea_area_x, sea_area_y, SEA_AREA_ENTRIES, SEA_LIST_BALTIC + 1);
  if (mask & 4) append_list(list, sea_area_x, sea_area_y, SEA_AREA_ENTRIES, SEA_LIST_MED + 1);
  if ((mask & 2) && objective_on_black_sea(objective))
    append_list(list, sea_area_x, sea_area_y, SEA_AREA_ENTRIES, SEA_LIST_BLACK + 1);
}
