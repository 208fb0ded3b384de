#include "ai_operations/scripted_setup.h"

#include "ai_operations/answer_keys.h"
#include "ai_operations/default_placement.h"
#include "model/codes.h"
#include "model/game_state.h"

std::int32_t ai_placement_goal_allied = 0;
std::int32_t ai_placement_goal_axis = 0;

namespace {

// not built yet: the scripted deployments of a new game, which meet the
// scenario's garrison rules; until then the person at the machine sets up
// the computer's nations and the step waits for them.
void place_and_close() {
  if (current_mode == MODE_SETUP) return;
  ai_place_remaining_forces();
  queue_ai_done();
}

}  // namespace

void ai_setup_france() { place_and_close(); }
void ai_setup_britain() { place_and_close(); }
void ai_setup_usa() { place_and_close(); }
void ai_setup_ussr() { place_and_close(); }
void ai_setup_germany() { place_and_close(); }
void ai_setup_italy() { place_and_close(); }
void ai_setup_nation_8() { place_and_close(); }
void ai_setup_nation_10() { place_and_close(); }
void ai_setup_nation_12() { place_and_close(); }
void ai_setup_poland() { place_and_close(); }
void ai_setup_nation_16() { place_and_close(); }
void ai_setup_vichy() { place_and_close(); }
void ai_setup_free_french() { place_and_close(); }
void ai_setup_vichy_forces() { place_and_close(); }
