/*
 * Runs the computer's answer for the current game step. ai_dispatch clears the pending flag and
 * counts the pass. It then reads the computer-run sides, the phasing side, the mode and the
 * sub-mode into a pass_state and routes on mode and sub-mode to a set-up routine or a side's step
 * hook. Many rows run only for the phasing side, and only when the gate shows that side
 * computer-run. Defensive air, forced rebase and the defender's losses are answered by the side
 * not moving. When the routed step returns cursor, the mouse cursor is shown; no_cursor leaves it
 * alone.
 */
#include "ai_operations/turn/ai_dispatch.h"

#include <cstdio>

#include "ai_operations/setup/minor_deployments.h"
#include "ai_operations/setup/scripted_setup.h"
#include "ai_operations/turn/step_hooks.h"
#include "ai_planner/plans/plan_choice.h"
#include "ai_planner/plans/spending_limits.h"
#include "ai_planner/plans/turn_plan.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/movement_work.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "platform/gfx.h"
#include "ui/toolkit/messages.h"

// Counts every call, including those that stop at once because no side is computer-run.
std::uint64_t ai_dispatch_passes = 0;

namespace {

// What one pass reads once at its start.
struct pass_state {
  bool allies = false, axis = false;  // A, X: the side is computer-run
  bool ph1 = false, ph2 = false;      // the side whose turn it is
  // Copies of current_mode and current_sub_mode taken at the start of the pass.
  int mode = 0, sub_mode = 0;
};

// Whether the pass ends by showing the mouse cursor or leaves it as it was.
enum class pass_end { cursor, no_cursor };

// 0 when there is no set-up record; 0 matches no set-up or ally case, so nothing runs.
int handled_nation_of_step() {
  if (const setup_work_rec* s = setup_work()) return s->nation;
  return 0;
}

// 0 when the record is missing or its index is outside both its count and NATION_COUNT.
// front_options_routine then takes its default case, passing 0 to the "other" hooks.
int front_options_nation() {
  const fronts_work_rec* f = fronts_work();
  if (!f || f->nation_index < 0 || f->nation_index >= f->nation_count || f->nation_index >= NATION_COUNT) return 0;
  return f->nations[f->nation_index];
}

// On these turns the declare-war step skips plan_axis_turn: turn 2 in 1939 and the campaign, turn
// 12 in 1942, and no turn in 1944.
bool opening_turn() {
  if (scenario == SCENARIO_1939 || scenario == SCENARIO_CAMPAIGN) return turn_number == 2;
  return scenario == SCENARIO_1942 && turn_number == 12;
}

void plan_axis_turn() {
  choose_axis_plan();
  update_spending_limits();
  axis_rank_priorities();
  axis_plan_turn();
}

void plan_allied_turn() {
  choose_allied_plan();
  update_spending_limits();
  allied_rank_priorities();
  allied_plan_turn();
}

// Both sides' goals point at the nation being handled; a routine may then override the Axis goal.
void set_placement_goals(int nation) { ai_placement_goal_allied = ai_placement_goal_axis = nation; }

// Each routine runs only when its side is computer-run, and the USA's only in 1944; a nation with
// no case gets no computer set-up here.
void setup_routine(const pass_state& p, int n) {
  switch (n) {
    case NATION_FRANCE: if (p.allies) ai_setup_france(); break;
    case NATION_BRITAIN: if (p.allies) ai_setup_britain(); break;
    case NATION_USA: if (p.allies && scenario == SCENARIO_1944) ai_setup_usa(); break;
    case NATION_USSR: if (p.allies) ai_setup_ussr(); break;
    case NATION_GERMANY: if (p.axis) ai_setup_germany(); break;
    case NATION_ITALY: if (p.axis) ai_setup_italy(); break;
    case 8: if (p.axis) ai_setup_nation_8(); break;
    case 10: if (p.axis) ai_setup_nation_10(); break;
    case 12: if (p.axis) ai_setup_nation_12(); break;
    case NATION_POLAND: if (p.allies) ai_setup_poland(); break;
    case 16: if (p.axis) ai_setup_nation_16(); break;
    case NATION_VICHY: if (p.axis) ai_setup_vichy(); break;
    case NATION_FREE_FRENCH: if (p.allies) ai_setup_free_french(); break;
    default: break;
  }
}

// On turn 9 these four have no Allied routine of their own, being Germany's
// to call up; one the Axis drove to the Allies that turn while a person
// plays the Axis would leave the computer's Allies nothing to do and the
// step waiting for ever, so it sets up from its Allied list as in any other
// turn, and the message line says so.
void deploy_for_the_allies(int n) {
  ai_deploy_minor(n, SIDE_ALLIES);
  // Only turn 9 sets the message line; other turns deploy without it.
  if (turn_number != 9) return;
  // snprintf cuts a long result to the message line's size.
  char text[MESSAGE_LINE_BYTES];
  std::snprintf(text, sizeof text, "%s sets up for the Allies on its own hexes, as in any other turn",
                nation_names[n]);
  set_message_line(text);
}

// Who sets up a minor ally that enters the war: the side not moving as a
// rule (pattern P); nations 8, 10, 12 and 16 the Axis, also when the Axis
// activates them in 1941 (pattern Q); nations 9 and 13 whoever is at the
// machine's computer (pattern R).
void minor_ally_routine(const pass_state& p, int n) {
  switch (n) {
    case 7: case 11: case 14: case 17: case 18: case 19: case 20:
      // ph1 and ph2 exclude each other, so only the non-phasing side's call can fire. Example:
      // with the Axis phasing and the Allies computer-run, nation 7 deploys for the Allies.
      if (p.allies && p.ph2) ai_deploy_minor(n, SIDE_ALLIES);
      if (p.axis && p.ph1) ai_deploy_minor(n, SIDE_AXIS);
      break;
    case 8: case 10: case 12: case 16:
      // Example: on turn 9, with the Axis phasing and both sides computer-run, the Axis deploys
      // and the Allied branch is never reached.
      if (p.axis && (p.ph1 || turn_number == 9))
        ai_deploy_minor(n, SIDE_AXIS);
      else if (p.allies && p.ph2)
        deploy_for_the_allies(n);
      break;
    // Side 0, whichever side is phasing; ai_dispatch has already made sure at least one side is
    // computer-run.
    case 9: case 13: ai_deploy_minor(n, 0); break;
    // Vichy's forces are placed by the Axis routine whichever side is phasing.
    case NATION_VICHY: if (p.axis) ai_setup_vichy_forces(); break;
    default: break;
  }
}

void front_options_routine(const pass_state& p) {
  // In 1944 the phasing Axis plans its turn here, before any nation's options. The Allies plan
  // here only on the USA's step.
  if (p.axis && p.ph2 && scenario == SCENARIO_1944) plan_axis_turn();
  int n = front_options_nation();
  switch (n) {
    case NATION_FRANCE: if (p.allies) ai_hook_front_options_france(); break;
    case NATION_BRITAIN: if (p.allies) ai_hook_front_options_britain(); break;
    case NATION_USA:
      if (p.allies && p.ph1 && scenario == SCENARIO_1944) plan_allied_turn();
      if (p.allies) ai_hook_front_options_usa();
      break;
    case NATION_USSR: if (p.allies) ai_hook_front_options_ussr(); break;
    case NATION_GERMANY: if (p.axis) ai_hook_front_options_germany(); break;
    case NATION_ITALY: if (p.axis) ai_hook_front_options_italy(); break;
    // Nations without a hook of their own go to the phasing side's "other" hook, with the nation
    // number.
    default:
      if (p.allies && p.ph1) ai_hook_front_options_allied_other(n);
      if (p.axis && p.ph2) ai_hook_front_options_axis_other(n);
      break;
  }
}

void build_routine(const pass_state& p) {
  int n = handled_nation_of_step();
  switch (n) {
    case NATION_FRANCE: if (p.allies) ai_hook_build_france(); break;
    case NATION_BRITAIN: if (p.allies) ai_hook_build_britain(); break;
    case NATION_USA: if (p.allies) ai_hook_build_usa(); break;
    case NATION_USSR: if (p.allies) ai_hook_build_ussr(); break;
    case NATION_GERMANY: if (p.axis) ai_hook_build_germany(); break;
    case NATION_ITALY: if (p.axis) ai_hook_build_italy(); break;
    default:
      if (p.allies && p.ph1) ai_hook_build_allied_other(n);
      if (p.axis && p.ph2) ai_hook_build_axis_other(n);
      break;
  }
}

// The phasing side's routine when it is computer-run.
void phasing(const pass_state& p, void (*allied)(), void (*axis)()) {
  // ph1 and ph2 cannot both be true, so at most one hook runs.
  if (p.axis && p.ph2) axis();
  if (p.allies && p.ph1) allied();
}

// The side not moving answers (defensive air, forced rebase).
void not_moving(const pass_state& p, void (*allied)(), void (*axis)()) {
  if (p.allies && p.ph2) allied();
  if (p.axis && p.ph1) axis();
}

void interception(const pass_state& p) {
  const movement_work_rec* m = movement_work();
  // With no movement record the side is 0 and no hook runs; a human intercepting side gets no call
  // either.
  int s = m ? m->intercept_side : 0;
  if (s == SIDE_ALLIES && p.allies) ai_hook_naval_interception_allied();
  if (s == SIDE_AXIS && p.axis) ai_hook_naval_interception_axis();
}

// The attacker answers, then the defender when the losses are its to take.
void attack_step(const pass_state& p) {
  phasing(p, ai_hook_combat_resolution_allied, ai_hook_combat_resolution_axis);
  const combat_rec* c = combat_record();
  // With no combat record, no pending losses, or an attacker loss, only the attacker's hook has
  // run. Example: the Allies attack (ph1) and the defender lost, so the Axis hook runs if the Axis
  // is computer-run.
  if (!c || !c->casualties_pending || c->loser != LOSER_DEFENDER) return;
  if (p.allies && p.ph2)
    ai_hook_combat_resolution_allied();
  else if (p.axis && p.ph1)
    ai_hook_combat_resolution_axis();
}

// Rows gated by the phasing side: nothing runs while a person moves.
bool phasing_gate(const pass_state&) { return (computer_control & phasing_side) != 0; }

pass_end diplomacy(const pass_state& p) {
  switch (p.sub_mode) {
    case SUB_DIPLOMACY_DECLARE_WAR:
      // Declare war, front options and unit destruction wait while a person moves. Ally set-up
      // runs regardless, since the side not moving may be the one setting up.
      if (!phasing_gate(p)) return pass_end::no_cursor;
      if (p.axis && p.ph2) {
        // On the opening turn the Axis keeps the plan chosen at set-up; the Allies replan on every
        // declare-war step.
        if (!opening_turn()) plan_axis_turn();
        ai_hook_declare_war_axis();
      }
      if (p.allies && p.ph1) {
        plan_allied_turn();
        ai_hook_declare_war_allied();
      }
      return pass_end::cursor;
    case SUB_DIPLOMACY_ALLY_SETUP:
      set_placement_goals(handled_nation_of_step());
      minor_ally_routine(p, handled_nation_of_step());
      return pass_end::cursor;
    case SUB_DIPLOMACY_FRONT_OPTIONS:
      if (!phasing_gate(p)) return pass_end::no_cursor;
      front_options_routine(p);
      return pass_end::cursor;
    case SUB_DIPLOMACY_UNIT_DESTRUCTION:
      if (!phasing_gate(p)) return pass_end::no_cursor;
      phasing(p, ai_hook_unit_destruction_allied, ai_hook_unit_destruction_axis);
      return pass_end::cursor;
    default: return pass_end::no_cursor;
  }
}

pass_end movement(const pass_state& p) {
  switch (p.sub_mode) {
    // These run before any phasing gate: interception goes by the intercepting side, and Africa
    // supply by the Axis being computer-run.
    case SUB_MOVE_INTERCEPT: interception(p); return pass_end::cursor;
    case SUB_MOVE_AFRICA_SUPPLY_FIRST: if (p.axis) ai_hook_africa_supply(); return pass_end::cursor;
    case SUB_MOVE_AFRICA_SUPPLY_SECOND: if (p.axis) ai_hook_africa_supply_end(); return pass_end::cursor;
    default: break;
  }
  // Paired hooks are chosen first, then all pass the same gate; an unknown sub-mode ends the pass
  // without the cursor.
  void (*allied)() = nullptr;
  void (*axis)() = nullptr;
  switch (p.sub_mode) {
    case SUB_MOVE_NAVAL: allied = ai_hook_naval_move_allied, axis = ai_hook_naval_move_axis; break;
    case SUB_MOVE_GROUND_AIR: allied = ai_hook_ground_move_allied, axis = ai_hook_ground_move_axis; break;
    case SUB_MOVE_FLEET_SUPPLY: allied = ai_hook_fleet_supply_allied, axis = ai_hook_fleet_supply_axis; break;
    case SUB_MOVE_MURMANSK: allied = ai_hook_murmansk_move_allied, axis = ai_hook_murmansk_move_axis; break;
    default: return pass_end::no_cursor;
  }
  if (!phasing_gate(p)) return pass_end::no_cursor;
  phasing(p, allied, axis);
  return pass_end::cursor;
}

pass_end combat(const pass_state& p) {
  switch (p.sub_mode) {
    case SUB_COMBAT_DEFENDER_DAS: not_moving(p, ai_hook_defensive_air_allied, ai_hook_defensive_air_axis); return pass_end::cursor;
    case SUB_COMBAT_EXPLOIT_DAS: not_moving(p, ai_hook_exploitation_das_allied, ai_hook_exploitation_das_axis); return pass_end::cursor;
    case SUB_COMBAT_ATTACK: attack_step(p); return pass_end::cursor;
    // Attrition runs with no side or phasing test.
    case SUB_COMBAT_ATTRITION: ai_hook_attrition(); return pass_end::cursor;
    case SUB_COMBAT_ATTRITION_LATE: ai_hook_attrition_late(); return pass_end::cursor;
    case SUB_COMBAT_INTERCEPT: interception(p); return pass_end::cursor;
    default: break;
  }
  void (*allied)() = nullptr;
  void (*axis)() = nullptr;
  switch (p.sub_mode) {
    case SUB_COMBAT_MISSIONS: allied = ai_hook_offensive_missions_allied, axis = ai_hook_offensive_missions_axis; break;
    case SUB_COMBAT_COUNTER_INTERCEPT: allied = ai_hook_intercept_das_allied, axis = ai_hook_intercept_das_axis; break;
    case SUB_COMBAT_AIRDROP: allied = ai_hook_airborne_drop_allied, axis = ai_hook_airborne_drop_axis; break;
    case SUB_COMBAT_EXPLOIT_MOVE: allied = ai_hook_exploitation_move_allied, axis = ai_hook_exploitation_move_axis; break;
    case SUB_COMBAT_EXPLOIT_MISSIONS:
      allied = ai_hook_exploitation_missions_allied, axis = ai_hook_exploitation_missions_axis;
      break;
    case SUB_COMBAT_EXPLOIT_COUNTER:
      allied = ai_hook_intercept_exploitation_das_allied, axis = ai_hook_intercept_exploitation_das_axis;
      break;
    case SUB_COMBAT_EXPLOIT_AIRDROP: allied = ai_hook_exploitation_drop_allied, axis = ai_hook_exploitation_drop_axis; break;
    case SUB_COMBAT_EXPLOIT_ATTACK:
      allied = ai_hook_exploitation_combat_allied, axis = ai_hook_exploitation_combat_axis;
      break;
    default: return pass_end::no_cursor;
  }
  if (!phasing_gate(p)) return pass_end::no_cursor;
  phasing(p, allied, axis);
  return pass_end::cursor;
}

pass_end phasing_row(const pass_state& p, void (*allied)(), void (*axis)()) {
  if (!phasing_gate(p)) return pass_end::no_cursor;
  phasing(p, allied, axis);
  return pass_end::cursor;
}

pass_end dispatch_step(const pass_state& p) {
  switch (p.mode) {
    case MODE_SETUP:
      set_placement_goals(handled_nation_of_step());
      setup_routine(p, handled_nation_of_step());
      return pass_end::cursor;
    case MODE_DIPLOMACY: return diplomacy(p);
    case MODE_MOVEMENT: return movement(p);
    case MODE_COMBAT: return combat(p);
    case MODE_CONSTRUCTION:
      // Building goes through build_routine to reach the nation's hook; grants use the plain
      // phasing row.
      if (p.sub_mode == SUB_BUILD_UNITS) {
        if (!phasing_gate(p)) return pass_end::no_cursor;
        build_routine(p);
        return pass_end::cursor;
      }
      if (p.sub_mode == SUB_BUILD_GRANTS) return phasing_row(p, ai_hook_grants_allied, ai_hook_grants_axis);
      return pass_end::no_cursor;
    case MODE_SR:
      if (p.sub_mode == SUB_SR_REDEPLOY) return phasing_row(p, ai_hook_redeploy_allied, ai_hook_redeploy_axis);
      if (p.sub_mode == SUB_SR_RESUMED) return phasing_row(p, ai_hook_redeploy_end_allied, ai_hook_redeploy_end_axis);
      // Other SR sub-steps need no answer but still show the cursor, as do the year-start and
      // other supply steps.
      return pass_end::cursor;
    case MODE_YEAR_START: return pass_end::cursor;
    case MODE_SUPPLY:
      if (p.sub_mode == SUB_SUPPLY_FLEETS) return phasing_row(p, ai_hook_fleet_supply_allied, ai_hook_fleet_supply_axis);
      return pass_end::cursor;
    case MODE_ELIMINATE:
      // Elimination tests the gate inline and shows the cursor either way.
      if (computer_control & phasing_side) ai_hook_eliminate();
      return pass_end::cursor;
    case MODE_ITALIAN_FLEET_PORT: if (p.axis) ai_hook_italian_fleet_port(); return pass_end::cursor;
    case MODE_PLACE_SEIZED_FLEET: if (p.axis) ai_hook_italian_fleet_seizure(); return pass_end::cursor;
    // The blockade fleet is the Allies' to pick.
    case MODE_SUEZ_FLEET: if (p.allies) ai_hook_suez_blockade(); return pass_end::cursor;
    case MODE_FORCED_REBASE:
      // Forced rebase is answered by the side not moving, through one hook for both sides.
      if ((p.allies && p.ph2) || (p.axis && p.ph1)) ai_hook_forced_rebase();
      return pass_end::cursor;
    // Unknown modes leave the cursor alone.
    default: return pass_end::no_cursor;
  }
}

}  // namespace

void ai_dispatch() {
  // Cleared before the early return, so it drops even when no side is computer-run.
  ai_dispatch_pending = 0;
  ai_dispatch_passes++;
  // With no computer-run side nothing is routed and the cursor is left alone.
  if (computer_control == 0) return;
  pass_state p;
  p.allies = (computer_control & SIDE_ALLIES) != 0;
  p.axis = (computer_control & SIDE_AXIS) != 0;
  p.ph1 = phasing_side == SIDE_ALLIES;
  p.ph2 = phasing_side == SIDE_AXIS;
  p.mode = current_mode;
  p.sub_mode = current_sub_mode;
  if (dispatch_step(p) == pass_end::cursor) gfx_show_mouse(1);
}
