/*
 * Holds the helpers the set-up scripts share. List entries become queued placement inputs that
 * only take effect when replay_queued_input_now runs, which is why replay_with_goal sets the Axis
 * goal before that replay. Area placements always act for the Axis, and each slot_count's
 * remaining tries carry from one call to the next. finish_setup replays what is queued, hands the
 * rest of the pool to ai_place_remaining_forces, and queues Done.
 */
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

void queue_setup_list(const setup_list* list) {
  if (!list) return;
  // An entry with count n queues n placements on the same hex, in entry order.
  for (const setup_list_entry& e : list->entries)
    for (int i = 0; i < e.count; ++i) queue_place_unit(e.slot, e.x, e.y);
}

void replay_with_goal(int goal) {
  ai_placement_goal_axis = goal;
  replay_queued_input_now();
}

void place_slot_in_area(int objective, int role, slot_count& slot, int pass) {
  // The side is fixed to SIDE_AXIS; the slot's left count is passed along with its slot number.
  ai_place_units_in_area(objective, role, slot.slot, slot.left, SIDE_AXIS, pass);
}

void place_slots_in_area(int objective, int role, std::vector<slot_count>& slots, int pass) {
  for (slot_count& slot : slots) place_slot_in_area(objective, role, slot, pass);
}

// slots is taken by value, so counts run down across the three passes of one call while the
// caller's braced list stays as written.
void place_lines_in_three_passes(int objective, std::vector<slot_count> slots) {
  for (int pass = 1; pass <= 3; ++pass) place_slots_in_area(objective, ROLE_LINE, slots, pass);
}

void finish_setup() {
  // Replay comes first, so the remaining-force placer runs after the scripted units are on the
  // map; Done is queued last.
  replay_queued_input_now();
  ai_place_remaining_forces();
  queue_ai_done();
}
