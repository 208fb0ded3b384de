#include "strategy/grants/murmansk_box_step.h"

#include "model/rules/turn_hand_on.h"
#include "model/state/work_buffer.h"

// not built yet: the box step and every step after it up to the end of
// redeployment end at once, so the player turn ends here.
void murmansk_box_movement() {
  set_work_buffer(WORKBUF_NONE);
  hand_on.end_player_turn();
}
