// The parts of a ground or air unit's move that the click handler of
// ground and air movement puts together.
#pragma once

struct movement_work_rec;
struct stack_rec;

// The unit loses its outline and its selection.
void deselect_unit(movement_work_rec& work);
// Ends the selected unit's move where it stands; `load_rule` is the rule
// message when a sea-transport unit stops off its convoy's route.
void end_unit_move(movement_work_rec& work, int load_rule);
// The selected ground unit steps to a neighbour (x, y) of its hex.
void ground_step_click(movement_work_rec& work, int x, int y);
// The selected air unit flies to (x, y).
void air_move_click(movement_work_rec& work, int x, int y);
// An exploiting unit that has not stepped yet jumps to a hex of its group;
// false when (x, y) holds none.
bool exploitation_jump(movement_work_rec& work, int x, int y);
// The unit goes back to where its move began, giving back what it took.
void undo_unit_move(movement_work_rec& work);
