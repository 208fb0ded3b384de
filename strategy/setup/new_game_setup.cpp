/*
 * Starts a new game's set-up: enters set-up mode, loads the scenario and names, and makes the
 * first queued nation current. In the 1942 scenario it may place the US forces and move on at
 * once.
 */
#include "strategy/setup/new_game_setup.h"

#include "model/files/scenario.h"
#include "model/rules/mode_machine.h"
#include "model/rules/objective_names.h"
#include "model/rules/us_forces.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/work_buffer.h"
#include "strategy/diplomacy/nation_names.h"
#include "strategy/setup/setup_phase.h"
#include "strategy/setup/setup_queue.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/messages.h"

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
  // When the US heads the 1942 queue and the Allied bit of preset_setup_sides is clear, its forces
  // are placed automatically and the next nation is taken.
  if (scenario == SCENARIO_1942 && work->entry_count > 0 && work->entries[0].nation == NATION_USA &&
      !(preset_setup_sides & SIDE_ALLIES)) {
    place_us_forces();
    next_setup_nation();
  }
}
