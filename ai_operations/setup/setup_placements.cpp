#include "ai_operations/setup/setup_placements.h"

#include <vector>

#include "ai_operations/setup/area_placement.h"
#include "ai_operations/setup/default_placement.h"
#include "ai_operations/setup/scripted_setup.h"
#include "ai_operations/setup/setup_lists.h"
#include "ai_operations/turn/input_macros.h"
#include "ai_operations/turn/replay.h"
#include "model/state/codes.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "ui/toolkit/answer_keys.h"

namespace {

// This game's counter slots differ from nation to nation, so placements go
// by what the slots hold.
std::vector<int> pool_slots(int kind, int category) {
  std::vector<int> slots;
  const setup_work_rec* work = setup_work();
  if (!work || !work->handled) return slots;
  for (int slot = 0; slot < POOL_SLOT_COUNT; ++slot) {
    const stack_rec* head = work->handled->pool[slot];
    if (head && head->kind == kind && head->type && (kind != KIND_GROUND || head->type->category == category))
      slots.push_back(slot);
  }
  return slots;
}

}  // namespace

void queue_setup_list(const setup_list* list) {
  if (!list) return;
  for (const setup_list_entry& e : list->entries)
    for (int i = 0; i < e.count; ++i) queue_place_unit(e.slot, e.x, e.y);
}

void replay_with_goal(int goal) {
  ai_placement_goal_axis = goal;
  replay_queued_input_now();
}

void place_in_area(int objective, int role, int kind, int category, int& count, int pass) {
  for (int slot : pool_slots(kind, category)) ai_place_units_in_area(objective, role, slot, count, SIDE_AXIS, pass);
}

void place_on_objective_front(int objective, int ground, int air) {
  for (int pass = 1; pass <= 3; ++pass)
    for (int category : {CATEGORY_INFANTRY, CATEGORY_ARMOR, CATEGORY_REPLACEMENT})
      place_in_area(objective, ROLE_LINE, KIND_GROUND, category, ground, pass);
  place_in_area(objective, ROLE_AIR, KIND_AIR, 0, air, 3);
}

void finish_setup() {
  replay_queued_input_now();
  ai_place_remaining_forces();
  queue_ai_done();
}
