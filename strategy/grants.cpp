#include "strategy/grants.h"

#include "model/turn_flow.h"
#include "model/work_buffer.h"

// not built yet: the step waits for the player and does nothing.
void grant_step_done() {}
void grant_escort_click(int, int) {}

// not built yet: the grant step and the steps after it up to the end of
// redeployment end at once, so the player turn ends here.
void start_grant_phase() {
  set_work_buffer(WORKBUF_NONE);
  end_player_turn();
}
