/*
 * Opens the set-up of a new game: set-up mode, the set-up work buffer, the scenario and the nation
 * and AI names load, then the first queued nation becomes current with its prompt and the large
 * font.
 */
#include "strategy/new_game_setup.h"

#include "ai_operations/objective_names.h"
#include "model/codes.h"
#include "model/game_state.h"
#include "model/mode_machine.h"
#include "model/scenario.h"
#include "model/us_forces.h"
#include "model/work_buffer.h"
#include "strategy/nation_names.h"
#include "strategy/setup_phase.h"
#include "strategy/setup_queue.h"
#include "ui/fonts.h"
#include "ui/messages.h"

void start_new_game_setup() {
  set_mode(MODE_SETUP, 0);
  if (!set_work_buffer(WORKBUF_SETUP)) fatal_error(30);
  load_scenario();
  read_nation_names();
  load_ai_names();
  setup_work_rec* work = setup_work();
  make_setup_entry_current(0);
  set_message_line("Set up the forces of this nation");
  load_large_font();
  // In 1942, if the USA is first in the queue and the Allies are not preset, its forces are placed
  // here and the queue moves on to the next nation.
  if (scenario == SCENARIO_1942 && work->entry_count > 0 && work->entries[0].nation == NATION_USA &&
      !(preset_setup_sides & SIDE_ALLIES)) {
    place_us_forces();
    next_setup_nation();
  }
}
