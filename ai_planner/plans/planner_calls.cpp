/*
 * A default table in which every slot is a routine that does nothing, so unset calls are harmless.
 */
#include "ai_planner/plans/planner_calls.h"

namespace {

void no_message(int) {}
void no_nation_message(const char*, int) {}
void no_box(const char*) {}
void no_lines(const char* const*, int) {}
// One do-nothing routine fills both step slots, breaking up air units and ending the game.
void no_step(int) {}

}  // namespace

planner_call_table planner_calls = {no_message, no_nation_message, no_box, no_lines, no_step, no_step};
