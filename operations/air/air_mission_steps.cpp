// The Done handlers of the air mission steps and what they settle on the
// way: the counter-air fights, the banners of the side acting, and the war
// declarations the missions confirm.
#include "model/rules/mode_machine.h"
#include "model/rules/side_tests.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/air/air_missions.h"
#include "operations/combat/combat_sequence.h"
#include "operations/combat/ground_combat_choice.h"
#include "operations/naval/interception.h"
#include "operations/naval/naval_air_combat.h"
#include "operations/naval/naval_missions.h"
#include "ui/screens/nation_banner.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"

namespace {

constexpr int PROMPT_OFFENSIVE_MISSIONS = 44;

bool flies_confirming_mission(const stack_rec* u) {
  if (u->kind == KIND_AIR) return u->mission == MISSION_GROUND_SUPPORT || u->mission == MISSION_COUNTER_AIR;
  return u->kind == KIND_NAVAL && u->mission == MISSION_INVASION;
}

// A naval interception being designated takes the Done first (null);
// otherwise the air unit picked is let go and the step may end.
movement_work_rec* work_after_designation() {
  movement_work_rec* work = movement_work();
  if (work && work->design_interception) {
    resolve_interceptions();
    return nullptr;
  }
  deselect_mission_unit();
  return work;
}

// The side whose task forces did not sail this phase: it designates
// interceptions in its air-support step and the attacker counters them in
// the next. In a minor ally's sub-turn that is the minor's enemy.
int defending_side() {
  const int minor = combat_subturn_minor();
  return minor ? minor_intercept_side(minor) : enemy_side(phasing_side);
}

}  // namespace

void clear_dow_pending_by_mission() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        if (!flies_confirming_mission(u) || u->nationality >= NATION_COUNT) continue;
        for (const stack_rec* v = hex_at(x, y).units; v; v = v->next)
          if (v->nationality < NATION_COUNT) nation_table[u->nationality].relation[v->nationality] &= ~REL_DECLARED;
      }
}

void finish_offensive_missions() {
  movement_work_rec* work = movement_work();
  if (!work) return;
  if ((work->selected_unit || work->current_path) && complete_naval_mission_path()) return;
  clear_dow_pending_by_mission();
  deselect_mission_unit();
  const char* question = "Have you designated all air/naval units for Offensive Missions? (other than DAS Interception)";
  if (!ask_yes_no(&question, 1)) {
    show_mess_message(PROMPT_OFFENSIVE_MISSIONS);
    return;
  }
  set_mode(MODE_COMBAT, SUB_COMBAT_RESOLVE_MISSIONS);
  resolve_counter_air_missions();
  set_mode(MODE_COMBAT, SUB_COMBAT_DEFENDER_DAS);
  set_message_line("Defender: Select air unit for DAS or Select an enemy fleet to Intercept");
  work->intercept_side = defending_side();
  if (int minor = combat_subturn_minor())
    show_nation_banner(minor);
  else
    show_nation_banner(side_banner_nation(work->intercept_side));
  work->design_interception = nullptr;
  work->design_stage = 0;
}

void finish_das_step() {
  movement_work_rec* work = work_after_designation();
  if (!work) return;
  set_mode(MODE_COMBAT, SUB_COMBAT_COUNTER_INTERCEPT);
  set_message_line("Attacker: Select an air unit to Intercept DAS or an enemy fleet to Counter-Intercept");
  work->design_stage = 0;
  work->intercept_side = enemy_side(defending_side());
  if (!combat_subturn_minor()) show_nation_banner(side_banner_nation(work->intercept_side));
  work->design_interception = nullptr;
}

// The landing waits while the defender counter-intercepts: that step's own
// Done lands the convoys once the interceptions are fought.
void finish_das_interception() {
  movement_work_rec* work = work_after_designation();
  if (!work) return;
  set_mode(MODE_COMBAT, SUB_COMBAT_RESOLVE_INTERCEPTS);
  resolve_counter_air_missions();
  if (work->interception_list) {
    if (work->design_stage) {
      start_naval_interception_step();
      return;
    }
    resolve_all_interceptions();
  }
  start_sea_transport_moves();
}

void start_naval_interception_step() {
  movement_work_rec* work = movement_work();
  if (!work) return;
  set_mode(MODE_COMBAT, SUB_COMBAT_INTERCEPT);
  work->intercept_side = defending_side();
  work->design_stage = 0;
  work->design_interception = nullptr;
  prompt_counter_interception();
  set_message_line("Select a Unit to be Intercepted");
}
