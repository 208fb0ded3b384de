// What the computer's set-up routines share: queuing a deployment list,
// replaying it under a goal, area placements by what the pool slots hold,
// and the close of a nation's set-up.
#pragma once

struct setup_list;

// Queues the list's placements; the event loop or a replay carries them out.
void queue_setup_list(const setup_list* list);
// The placements queued so far, carried out now under the Axis goal given.
void replay_with_goal(int goal);
// Area placements (for the Axis) over every pool slot of the handled nation
// whose head is of the kind and, for ground units, the category.
void place_in_area(int objective, int role, int kind, int category, int& count, int pass);
// Ground units over the objective in passes 1..3 from one shared count,
// then the air in pass 3.
void place_on_objective_front(int objective, int ground, int air);
// Set-up never waits for a person: whatever the scripts left in the pool (a
// refused placement still uses up its line) goes first-fit on the nation's
// hexes, then Done.
void finish_setup();
