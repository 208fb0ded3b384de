// The computer player's hooks of the combat steps.
#include "ai_operations/air/air_operations.h"
#include "ai_operations/air/defensive_air.h"
#include "ai_operations/combat/attack_planning.h"
#include "ai_operations/combat/attrition_answers.h"
#include "ai_operations/combat/combat_answers.h"
#include "ai_operations/combat/exploitation_movement.h"
#include "ai_operations/naval/fleet_invasions.h"
#include "ai_operations/naval/naval_interception.h"
#include "ai_operations/turn/step_hooks.h"
#include "ai_operations/turn/trace_messages.h"
#include "model/state/codes.h"
#include "model/rules/side_tests.h"
#include "model/state/game_state.h"
#include "model/state/movement_work.h"
#include "strategy/conquest/conquest.h"
#include "ui/toolkit/answer_keys.h"

namespace {

// The air steps pass the naval designation to one side and then the
// other; the computer designates interceptions only in the pass of the
// side whose step it is playing, never the opponent's fleets.
void intercept_fleets_for(int side) {
  const movement_work_rec* work = movement_work();
  if (work && work->intercept_side == side) ai_intercept_fleet_missions();
}

void offensive_missions(int trace, bool invasions) {
  show_ai_message(trace);
  ai_plan_attacks();
  if (invasions) ai_execute_fleet_invasions();
  // Landings the step refused may have ended it: its Done and Yes would
  // then wait in the queue for steps they do not answer.
  if (current_mode != MODE_COMBAT || current_sub_mode != SUB_COMBAT_MISSIONS) return;
  clear_attacked_marks();
  ai_reinforce_counter_air();
  queue_ai_done();
  queue_yes_no_key(1);
}

void defensive_air(int trace, bool fleets) {
  show_ai_message(trace);
  ai_defend_objectives_by_air();
  if (fleets) intercept_fleets_for(enemy_side(phasing_side));
  queue_ai_done();
}

void counter_interception(int trace, bool fleets) {
  show_ai_message(trace);
  ai_intercept_air_missions();
  ai_reinforce_counter_air();
  if (fleets) intercept_fleets_for(phasing_side);
  queue_ai_done();
}

void airborne_drop(int trace) {
  show_ai_message(trace);
  ai_fly_airborne_orders();
  queue_ai_done();
}

void combat_resolution(int trace) {
  show_ai_message(trace);
  ai_answer_combat_step();
}

void exploitation_move(int trace) {
  show_ai_message(trace);
  ai_move_exploiters();
  queue_ai_done();
}

void exploitation_missions(int trace) {
  show_ai_message(trace);
  ai_plan_attacks();
  clear_attacked_marks();
  queue_ai_done();
}

}  // namespace

void ai_hook_offensive_missions_allied() {
  // The Allies' turn-13 landings of 1939 wait a turn.
  offensive_missions(37, !(scenario == SCENARIO_1939 && turn_number == 13));
}
void ai_hook_offensive_missions_axis() { offensive_missions(38, true); }
void ai_hook_defensive_air_allied() { defensive_air(111, true); }
void ai_hook_defensive_air_axis() { defensive_air(112, true); }
void ai_hook_intercept_das_allied() { counter_interception(67, true); }
void ai_hook_intercept_das_axis() { counter_interception(74, true); }
void ai_hook_airborne_drop_allied() { airborne_drop(69); }
void ai_hook_airborne_drop_axis() { airborne_drop(76); }
void ai_hook_combat_resolution_allied() { combat_resolution(71); }
void ai_hook_combat_resolution_axis() { combat_resolution(78); }
void ai_hook_exploitation_move_allied() { exploitation_move(72); }
void ai_hook_exploitation_move_axis() { exploitation_move(79); }
void ai_hook_exploitation_missions_allied() { exploitation_missions(39); }
void ai_hook_exploitation_missions_axis() { exploitation_missions(40); }
void ai_hook_exploitation_das_allied() { defensive_air(113, false); }
void ai_hook_exploitation_das_axis() { defensive_air(114, false); }
void ai_hook_intercept_exploitation_das_allied() { counter_interception(68, false); }
void ai_hook_intercept_exploitation_das_axis() { counter_interception(75, false); }
void ai_hook_exploitation_drop_allied() { airborne_drop(70); }
void ai_hook_exploitation_drop_axis() { airborne_drop(77); }
void ai_hook_exploitation_combat_allied() { combat_resolution(73); }
void ai_hook_exploitation_combat_axis() { combat_resolution(80); }

void ai_hook_attrition() {
  show_ai_message(116);
  ai_attrition_step();
}
void ai_hook_attrition_late() { ai_attrition_step(); }
