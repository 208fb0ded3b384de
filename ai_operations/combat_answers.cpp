#include "ai_operations/combat_answers.h"

#include "ai_operations/answer_keys.h"
#include "ai_operations/replay.h"
#include "model/codes.h"
#include "model/combat_record.h"
#include "model/factor_sums.h"
#include "model/game_state.h"
#include "model/hex_geometry.h"
#include "model/hex_map.h"
#include "model/rule_predicates.h"
#include "model/side_tests.h"
#include "model/units.h"
#include "ui/input_queue.h"

namespace {

struct loss_entry {
  int category, factors;
};
constexpr loss_entry fixed_losses[] = {{3, 1}, {1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 3}, {4, 2}, {2, 4}, {4, 3}, {2, 5}};

int side_of_loser(const combat_rec& c) { return c.loser == LOSER_ATTACKER ? phasing_side : enemy_side(phasing_side); }

bool computer_runs(int side) { return (computer_control & side) != 0; }

struct loss_pick {
  stack_rec* unit = nullptr;
  int x = 0, y = 0, factors = 0;
};

// Of the loser's outlined units, the smallest that covers the factors owed,
// else the largest; the guard's tried units are passed over.
loss_pick pick_loss(int side, int owed, progress_guard& guard) {
  loss_pick best;
  bool best_covers = false;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        if (!u->outline || u->kind == KIND_NAVAL || nation_side(u->controller) != side || guard.tried(u)) continue;
        int f = unit_factors(u);
        bool covers = f >= owed;
        bool better = !best.unit || (covers && (!best_covers || f < best.factors)) ||
                      (!covers && !best_covers && f > best.factors);
        if (better) {
          best = {u, x, y, f};
          best_covers = covers;
        }
      }
  return best;
}

// not built yet: the loss preferences by result; meanwhile the losses are
// paid with the outlined units that cover them best, one click at a time.
void take_losses(int side) {
  progress_guard guard;
  for (combat_rec* c = combat_record(); c && c->casualties_pending && side_of_loser(*c) == side; c = combat_record()) {
    loss_pick pick = pick_loss(side, c->factors_to_remove, guard);
    if (!pick.unit || !bring_unit_to_top(pick.unit, pick.x, pick.y)) return;
    guard.before(pick.unit, pick.x, pick.y);
    queue_hex_click(pick.x, pick.y);
    replay_queued_input_now();
    guard.replay_made_progress();
  }
}

}  // namespace

int loss_preference_fixed(int index, int& factors) {
  if (index < 0 || index >= static_cast<int>(sizeof fixed_losses / sizeof fixed_losses[0])) return 0;
  factors = fixed_losses[index].factors;
  return fixed_losses[index].category;
}

// not built yet: the computer declares no attack of its own; it pays the
// losses owed by its side and ends the attack step when it is phasing.
void ai_answer_combat_step() {
  combat_rec* c = combat_record();
  if (!c) return;
  if (c->casualties_pending) {
    int side = side_of_loser(*c);
    if (computer_runs(side)) take_losses(side);
    return;
  }
  if (computer_runs(phasing_side)) queue_ai_done();
}
