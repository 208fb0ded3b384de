// The computer player's hooks of construction, grants and redeployment.
#include "ai_operations/air/air_merging.h"
#include "ai_operations/economy/build_placement.h"
#include "ai_operations/economy/grant_answers.h"
#include "ai_operations/economy/supply_answers.h"
#include "ai_operations/redeployment/redeployment.h"
#include "ai_operations/redeployment/sea_redeployment.h"
#include "ai_operations/turn/step_hooks.h"
#include "ai_operations/turn/trace_messages.h"
#include "ai_planner/builds/build_allocation.h"
#include "ai_planner/plans/plan_choice.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/grants_work.h"
#include "model/state/order_chains.h"
#include "operations/ground/unit_reorganisation.h"
#include "ui/toolkit/answer_keys.h"

namespace {

// The first build hook of a phase (or the grants step) plans the phase's
// builds once for the side.
void plan_builds_once(int side) {
  // build_plan_done is set again here and by grants, and the ground-move hook resets it to 0. The
  // first build hook after that plans for its side, and later nations in the same phase reuse that
  // plan.
  if (build_plan_done) return;
  clear_all_orders();
  if (side == SIDE_AXIS)
    axis_plan_builds();
  else
    allied_plan_builds();
  build_plan_done = 1;
}

// Trace 0: the nation's own text was shown instead.
void build(int trace, int nation, int side) {
  if (trace) show_ai_message(trace);
  plan_builds_once(side);
  ai_place_builds(nation, side);
  queue_ai_done();
}

void build_other(const char* format, int nation, int side) {
  show_ai_message_for_nation(format, nation);
  build(0, nation, side);
}

void grants(int trace, int side) {
  show_ai_message(trace);
  // Grants rank priorities but do not plan builds, yet they still set the flag. A build hook later
  // in the same phase then skips axis_plan_builds or allied_plan_builds.
  if (!build_plan_done) {
    if (side == SIDE_AXIS)
      axis_rank_priorities();
    else
      allied_rank_priorities();
    build_plan_done = 1;
  }
  ai_make_grants();
  // Done is queued only when grants_work() returns a record; otherwise the grants answer ends
  // without one.
  if (grants_work()) queue_ai_done();
}

void redeploy(int trace, int side) {
  ai_merge_air_units();
  show_ai_message(trace);
  // Off-map boxes are emptied only for the Allies and only from turn 12 on, so on turn 11 this is
  // skipped.
  if (side == SIDE_ALLIES && turn_number >= 12) ai_empty_off_map_boxes();
  ai_redeploy_by_priority();
  clear_all_orders();
  break_up_side_air(side);
  // The Done is followed by a yes, answering the step's question about whether redeployment is
  // finished.
  queue_ai_done();
  queue_yes_no_key(1);
}

void redeploy_end(int trace) {
  show_ai_message(trace);
  queue_ai_done();
}

}  // namespace

// Each major nation has its own trace number and its fixed side, and it goes through the shared
// plan-once path.
void ai_hook_build_france() { build(117, NATION_FRANCE, SIDE_ALLIES); }
void ai_hook_build_usa() { build(118, NATION_USA, SIDE_ALLIES); }
void ai_hook_build_britain() { build(128, NATION_BRITAIN, SIDE_ALLIES); }
void ai_hook_build_ussr() { build(129, NATION_USSR, SIDE_ALLIES); }
void ai_hook_build_germany() { build(130, NATION_GERMANY, SIDE_AXIS); }
void ai_hook_build_italy() { build(131, NATION_ITALY, SIDE_AXIS); }
void ai_hook_build_allied_other(int nation) {
  // Minor nations show a line naming the nation, then build with trace 0 so that no second message
  // appears.
  build_other("The AI, acting for the allies, builds units for %s", nation, SIDE_ALLIES);
}
void ai_hook_build_axis_other(int nation) {
  build_other("The AI, acting for the axis, builds units for %s", nation, SIDE_AXIS);
}
void ai_hook_grants_allied() { grants(119, SIDE_ALLIES); }
void ai_hook_grants_axis() { grants(120, SIDE_AXIS); }
void ai_hook_redeploy_allied() { redeploy(121, SIDE_ALLIES); }
void ai_hook_redeploy_axis() { redeploy(122, SIDE_AXIS); }
void ai_hook_redeploy_end_allied() { redeploy_end(123); }
void ai_hook_redeploy_end_axis() { redeploy_end(124); }
