// How the computer player carries out a batch at once, and the guard that
// keeps a loop of pick-replay-pick from turning for ever on a unit the
// handlers keep refusing.
#pragma once

#include <cstdint>
#include <vector>

struct stack_rec;

// Replays the queued input now, through a nested event loop with
// replaying_input set, and gives replaying_input back its previous value.
void replay_queued_input_now();
// When set, called with each batch just before it is replayed now: the
// tests read the computer's input in the order it gives it.
extern void (*replay_watch)();

// A loop that picks a unit, replays an action for it and picks again takes
// a snapshot before each replay; a replay that changed nothing of the unit
// (its hex, movement used, busy word, outline, supply state) nor the step
// marks the unit as tried, and the loop passes it over from then on. The
// tried set lasts for the step it was made in.
class progress_guard {
 public:
  // Notes the unit standing in hex (x, y) before its replay.
  void before(const stack_rec* unit, int x, int y);
  // After the replay: false (and the unit counts as tried) when nothing moved.
  bool replay_made_progress();
  bool tried(const stack_rec* unit);

 private:
  struct unit_state {
    const stack_rec* unit = nullptr;
    int x = -1, y = -1;
    std::int32_t turn_flags = 0;
    std::int16_t movement_used = 0;
    std::uint8_t outline = 0, supply = 0;
    int mode = 0, sub_mode = 0;
  };
  unit_state read(const stack_rec* unit, int x, int y) const;
  void forget_other_steps();

  unit_state noted_;
  std::vector<const stack_rec*> tried_;
  int step_mode_ = -1, step_sub_mode_ = -1;
};
