// The computer player's hooks of the diplomacy steps.
#include "ai_operations/turn/plan_replay.h"
#include "ai_operations/turn/step_hooks.h"
#include "ai_operations/turn/trace_messages.h"
#include "ai_planner/plans/turn_strategy.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "ui/toolkit/answer_keys.h"


namespace {

// Trace 0: the nation's own text was shown instead.
void front_options(int trace, int nation, bool axis) {
  // A trace of 0 shows nothing, because other_front_options has already shown the nation's own
  // line.
  if (trace) show_ai_message(trace);
  // The axis flag picks which side's plan is queued for this nation.
  if (axis)
    axis_queue_front_options(nation);
  else
    allied_queue_front_options(nation);
  // The option clicks come before Done, so they are replayed before Done in the queue.
  queue_ai_done();
}

void other_front_options(const char* format, int nation, bool axis) {
  show_ai_message_for_nation(format, nation);
  front_options(0, nation, axis);
}

}  // namespace

void ai_hook_declare_war_allied() {
  show_ai_message(33);
  // Each declaration is replayed inside this call, so the Done queued next reaches the step only
  // after all of them.
  allied_queue_war_declarations();
  queue_ai_done();
}

void ai_hook_declare_war_axis() {
  show_ai_message(34);
  axis_queue_war_declarations();
  queue_ai_done();
}

void ai_hook_front_options_france() { front_options(81, NATION_FRANCE, false); }
void ai_hook_front_options_usa() { front_options(82, NATION_USA, false); }
void ai_hook_front_options_britain() { front_options(83, NATION_BRITAIN, false); }
void ai_hook_front_options_ussr() { front_options(84, NATION_USSR, false); }
void ai_hook_front_options_germany() { front_options(85, NATION_GERMANY, true); }
void ai_hook_front_options_italy() { front_options(86, NATION_ITALY, true); }
void ai_hook_front_options_allied_other(int nation) {
  // A nation outside the six majors gets a line naming it and then the shared path with trace 0.
  other_front_options("The AI, acting for the allies, selects options for %s", nation, false);
}
void ai_hook_front_options_axis_other(int nation) {
  other_front_options("The AI, acting for the axis, selects options for %s", nation, true);
}

// The computer destroys none of its units.
void ai_hook_unit_destruction_allied() {
  // Only the trace and Done are sent, so the step ends with nothing picked.
  show_ai_message(99);
  queue_ai_done();
}
void ai_hook_unit_destruction_axis() {
  show_ai_message(100);
  queue_ai_done();
}
