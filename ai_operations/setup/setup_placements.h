// What the computer's set-up routines share: queuing a deployment list,
// replaying it under a goal, area placements slot by slot, and the close of
// a nation's set-up.
#pragma once

#include <vector>

struct setup_list;

// Queues the list's placements; the event loop or a replay carries them out.
void queue_setup_list(const setup_list* list);
// The placements queued so far, carried out now under the Axis goal given.
void replay_with_goal(int goal);
// A force-pool slot placed over areas, with the count of placements it may
// still try (shared by all its placements, over objectives and passes).
struct slot_count {
  int slot;
  int left;
};
// Area placements (for the Axis) of the slot's units.
void place_slot_in_area(int objective, int role, slot_count& slot, int pass);
// Area placements of each slot in turn, each from its own count.
void place_slots_in_area(int objective, int role, std::vector<slot_count>& slots, int pass);
// Line units of the slots over the objective: for passes 1, 2 and 3, each
// slot in turn (the front's empty hexes, then stacks on it, then the
// objective's own hexes).
void place_lines_in_three_passes(int objective, std::vector<slot_count> slots);
// Set-up never waits for a person: whatever the scripts left in the pool (a
// refused placement still uses up its line) goes first-fit on the nation's
// hexes, then Done.
void finish_setup();
