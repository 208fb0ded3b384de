#include "strategy/new_game_setup.h"

#include "model/mode_machine.h"
#include "model/scenario.h"
#include "model/turn_flow.h"
#include "model/work_buffer.h"
#include "ui/messages.h"

// not built yet: the scenario is loaded and nobody places anything; the
// first turn starts at once.
void start_new_game_setup() {
  if (!set_work_buffer(WORKBUF_SETUP)) fatal_error(25);
  load_scenario();
  set_work_buffer(WORKBUF_NONE);
  set_mode(MODE_SETUP, 0);
  start_first_turn();
}
