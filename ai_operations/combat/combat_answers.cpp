#include "ai_operations/combat/combat_answers.h"

#include "ai_operations/combat/advance_after_combat.h"
#include "ai_operations/combat/attack_planning.h"
#include "ai_operations/combat/bridgehead_answers.h"
#include "ai_operations/combat/combat_losses.h"
#include "ai_operations/turn/replay.h"
#include "model/map/hex_geometry.h"
#include "model/rules/side_tests.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"

namespace {

// Units whose click changed nothing are passed over while the step asks
// the same question, so that a refused loss or advance is never offered
// again.
progress_guard combat_guard;

// The question the step asks: the attack, by its target, and the stage it
// is at. A unit refused in one stage may well answer the next: an outlined
// attacker may not break through, but it pays the next attack's exchange.
struct combat_question {
  int target_x = 0, target_y = 0, stage = -1;
  bool operator==(const combat_question&) const = default;
};
combat_question asked;

int stage_of(const combat_rec& c) {
  if (c.bridgehead_choice) return 1;
  if (c.invasion_state == INVASION_SENDING_BACK) return 2;
  if (c.casualties_pending) return c.loser == LOSER_DEFENDER ? 3 : 4;
  if (c.resolved) return c.breakthrough_stage ? 6 : 5;
  return 0;
}

void forget_refusals_of_other_questions(const combat_rec& c) {
  const combat_question now{c.target_x, c.target_y, stage_of(c)};
  if (now == asked) return;
  asked = now;
  combat_guard = progress_guard{};
}

bool computer_runs(int side) { return side_is_computer(side); }

// Keys only (a chooser's answer), or nothing.
bool only_keys(const input_event_rec* e) {
  for (; e; e = e->next)
    if (e->kind != EVENT_KEY) return false;
  return true;
}

// The click just queued, with the keys that answer what it asks, is
// replayed at once; when the handler refused it, the answer is asked again
// and looks past the unit.
void replay_checked_click() {
  const input_event_rec* e = input_queue;
  if (!e || e->kind != EVENT_HEX_CLICK || !hex_on_map(e->x, e->y) || !only_keys(e->next)) return;
  combat_guard.before(hex_at(e->x, e->y).units, e->x, e->y);
  replay_queued_input_now();
  if (!combat_guard.replay_made_progress()) ai_dispatch_pending = 1;
}

// No outlined unit of the loser is left to pay: the target hex is clicked,
// where the attacker's ground support or the defender's units pay, or the
// game ends a loss that no unit can pay; once, for the question.
void pay_from_target(const combat_rec& c) {
  if (!hex_on_map(c.target_x, c.target_y)) return;
  const stack_rec* top = hex_at(c.target_x, c.target_y).units;
  if (!top || combat_guard.tried(top)) return;
  queue_hex_click(c.target_x, c.target_y);
  replay_checked_click();
  set_message_line("No outlined unit is left to pay the loss: the computer takes it in the target hex");
}

void answer_losses(const combat_rec& c) {
  const int side = c.loser == LOSER_DEFENDER ? enemy_side(phasing_side) : phasing_side;
  if (!computer_runs(side)) return;
  if (ai_take_combat_losses(side, &combat_guard))
    replay_checked_click();
  else
    pay_from_target(c);
}

}  // namespace

void ai_answer_combat_step() {
  const combat_rec* c = combat_record();
  // An answer already waiting (the attacker's and the defender's hooks run
  // in the same pass) is not given twice.
  if (!c || input_queue) return;
  forget_refusals_of_other_questions(*c);
  if (c->casualties_pending) {
    answer_losses(*c);
    return;
  }
  if (!computer_runs(phasing_side)) return;
  if (c->bridgehead_choice) {
    ai_choose_bridgehead_to_remove();
  } else if (c->target_x == NO_HEX && !c->resolved) {
    ai_pick_next_attack();
  } else if (c->invasion_state == INVASION_SENDING_BACK) {
    queue_done_key();
  } else if (c->resolved && c->breakthrough_stage) {
    ai_advance_exploiters_after_combat();
    replay_checked_click();
  } else if (c->resolved) {
    ai_advance_after_combat(&combat_guard);
    replay_checked_click();
  } else {
    // A target marked with no declaration under way (the game marked it,
    // or the planned attackers were refused): Done fights it with the units
    // outlined, or calls it off when none can attack.
    queue_done_key();
  }
}
