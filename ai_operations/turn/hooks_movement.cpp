// The computer player's hooks of the movement steps.
#include "ai_operations/economy/supply_answers.h"
#include "ai_operations/movement/objective_movers.h"
#include "ai_operations/naval/naval_interception.h"
#include "ai_operations/turn/step_hooks.h"
#include "ai_operations/turn/trace_messages.h"
#include "ui/toolkit/answer_keys.h"

namespace {

// The computer moves no fleets in the naval step: Done, and yes to "finished?".
void naval_move(int trace) {
  show_ai_message(trace);
  queue_ai_done();
  queue_yes_no_key(1);
}

void naval_interception(int trace) {
  show_ai_message(trace);
  ai_intercept_fleet_missions();
  queue_ai_done();
}

void ground_move(int trace) {
  show_ai_message(trace);
  ai_move_ground_units();
  build_plan_done = 0;
  queue_ai_done();
  queue_yes_no_key(1);
}

// The Murmansk movement would wait for a person; a computer side leaves its
// box forces where they are.
void murmansk_move(int trace) {
  show_ai_message(trace);
  queue_ai_done();
}

}  // namespace

int build_plan_done = 0;

void ai_hook_naval_move_allied() { naval_move(103); }
void ai_hook_naval_move_axis() { naval_move(104); }
void ai_hook_naval_interception_allied() { naval_interception(105); }
void ai_hook_naval_interception_axis() { naval_interception(106); }
void ai_hook_ground_move_allied() { ground_move(35); }
void ai_hook_ground_move_axis() { ground_move(36); }

void ai_hook_fleet_supply_allied() {
  show_ai_message(107);
  ai_run_fleet_supply();
}
void ai_hook_fleet_supply_axis() {
  show_ai_message(108);
  ai_run_fleet_supply();
}
void ai_hook_africa_supply() {
  show_ai_message(109);
  ai_supply_africa();
}
void ai_hook_africa_supply_end() {
  show_ai_message(110);
  ai_finish_africa_supply();
}

void ai_hook_murmansk_move_allied() { murmansk_move(101); }
void ai_hook_murmansk_move_axis() { murmansk_move(102); }
