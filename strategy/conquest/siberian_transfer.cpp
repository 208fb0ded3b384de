/*
 * Offers the Free Siberian Transfer in Allied turns 12 to 14 and, once it is taken, tells whether
 * the next Soviet build is free.
 */
#include "strategy/conquest/siberian_transfer.h"

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/dialogs.h"

std::int32_t siberian_free_builds = 0;

void offer_free_siberian_transfer() {
  if (phasing_side != SIDE_ALLIES) return;
  if (free_siberian_transfer == 1) {
    siberian_free_builds = 0;
    return;
  }
  if (turn_number < 12 || turn_number > 14) return;
  if (computer_control & SIDE_ALLIES) queue_yes_no_key(0);
  static const char* const question[] = {"Do the Allies wish to activate Free Siberian Transfer?"};
  if (ask_yes_no(question, 1)) {
    free_siberian_transfer = 1;
    siberian_free_builds = 0;
  }
}

// Free builds shrink with the turn: in turn 13, 15 - 13 = 2, so builds are free while
// siberian_free_builds is 0 or 1.
bool soviet_build_is_free() { return free_siberian_transfer == 1 && 15 - turn_number - siberian_free_builds > 0; }
