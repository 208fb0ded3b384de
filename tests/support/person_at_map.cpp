#include "tests/support/person_at_map.h"

#include <cstdio>
#include <utility>

#include "tests/support/game_harness.h"
#include "tests/support/program_run.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/windows.h"

person_at_map::person_at_map() {
  answers.waiting = [] { return true; };
}

void person_at_map::then(std::function<void()> move) { moves_.push_back(std::move(move)); }

bool person_at_map::play() {
  loop_outcome outcome = run_game_until([this] {
    answers.pump();
    if (dialog_mode == DIALOG_NONE && idle_count > 0 && !input_pending()) {
      // The loop counts its idle passes from the input it takes: counted
      // from the input given, the next one says the game has answered it.
      idle_count = 0;
      if (made_ < moves_.size())
        moves_[made_++]();
      else
        finished_ = true;
    }
    return finished_;
  });
  std::fputs(outcome.printed.c_str(), stdout);
  return outcome.condition_met;
}
