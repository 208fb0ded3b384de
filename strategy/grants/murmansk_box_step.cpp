#include "strategy/grants/murmansk_box_step.h"

#include "game/turn_flow.h"
#include "model/state/work_buffer.h"

// not built yet: the box step and every step after it up to the end of
// redeployment end at once, so the player turn ends here.
void murmansk_box_movement() {
  set_work_buffer(WORKBUF_NONE);
  end_player_turn();
}
