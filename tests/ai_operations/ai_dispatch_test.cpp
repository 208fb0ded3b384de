// Which computer routine the dispatcher runs in each step, for which side:
// seen through the keys each hook queues to close its step.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ai_operations/turn/ai_dispatch.h"
#include "ai_operations/turn/step_hooks.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/movement_work.h"
#include "model/state/work_buffer.h"
#include "model/state/nations.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"

namespace {

// Reads the keys in queue order, writing '?' for any event that is not a key. It then empties the
// queue so the next row starts clean.
std::string queued_keys() {
  std::string keys;
  for (const input_event_rec* e = input_queue; e; e = e->next) keys += e->kind == EVENT_KEY ? static_cast<char>(e->x) : '?';
  clear_input_queue();
  return keys;
}

// computer_control is a set of side bits, so BOTH puts both sides under computer control.
constexpr int ALLIES = SIDE_ALLIES, AXIS = SIDE_AXIS, BOTH = SIDE_ALLIES | SIDE_AXIS;

// Each row sets the controlling sides, the phasing side and the step. It then expects the
// dispatcher to clear its pending flag and queue exactly the listed keys. An empty string means no
// hook queued anything.
TEST(AiDispatch, StepSideAndPhasingChooseTheHook) {
  synthetic_world w;
  struct row {
    const char* what;
    int control, phasing, mode, sub_mode, intercept_side;
    const char* keys;
  } const rows[] = {
      {"nobody computer-run", 0, AXIS, MODE_MOVEMENT, SUB_MOVE_NAVAL, 0, ""},
      {"the Axis's naval move: Done and yes", AXIS, AXIS, MODE_MOVEMENT, SUB_MOVE_NAVAL, 0, "dy"},
      {"a person moves the Axis", ALLIES, AXIS, MODE_MOVEMENT, SUB_MOVE_GROUND_AIR, 0, ""},
      {"the Allies' ground move", ALLIES, ALLIES, MODE_MOVEMENT, SUB_MOVE_GROUND_AIR, 0, "dy"},
      {"defensive air answered by the side not moving", ALLIES, AXIS, MODE_COMBAT, SUB_COMBAT_DEFENDER_DAS, 0, "d"},
      {"not by the side moving", AXIS, AXIS, MODE_COMBAT, SUB_COMBAT_DEFENDER_DAS, 0, ""},
      {"interception by the intercepting side", ALLIES, AXIS, MODE_MOVEMENT, SUB_MOVE_INTERCEPT, ALLIES, "d"},
      {"no intercepting side", BOTH, AXIS, MODE_MOVEMENT, SUB_MOVE_INTERCEPT, 0, ""},
      {"counter-interception of the attacker", BOTH, ALLIES, MODE_COMBAT, SUB_COMBAT_COUNTER_INTERCEPT, 0, "d"},
      {"attrition with no front under way: no part to answer", ALLIES, AXIS, MODE_COMBAT, SUB_COMBAT_ATTRITION, 0, ""},
      {"a step without a routine", BOTH, AXIS, MODE_COMBAT, SUB_COMBAT_TRANSPORT_MOVE, 0, ""},
      {"the year start", BOTH, AXIS, MODE_YEAR_START, 1, 0, ""},
      {"voluntary destruction", AXIS, AXIS, MODE_DIPLOMACY, SUB_DIPLOMACY_UNIT_DESTRUCTION, 0, "d"},
      {"forced rebase once with both sides computer-run", BOTH, AXIS, MODE_FORCED_REBASE, 0, 0, "d"},
      {"redeployment: Done and yes", AXIS, AXIS, MODE_SR, SUB_SR_REDEPLOY, 0, "dy"},
      {"the Murmansk movement closes", ALLIES, ALLIES, MODE_MOVEMENT, SUB_MOVE_MURMANSK, 0, "d"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    computer_control = r.control;
    phasing_side = r.phasing;
    current_mode = r.mode;
    current_sub_mode = r.sub_mode;
    // intercept_side lives only in the movement work buffer, so only movement rows set it. The
    // buffer is released after every row.
    if (r.mode == MODE_MOVEMENT) {
      set_work_buffer(WORKBUF_MOVEMENT);
      movement_work()->intercept_side = r.intercept_side;
    }
    // The flag is raised before each call so that its clearing is tested even in rows where no
    // hook runs.
    ai_dispatch_pending = 1;
    ai_dispatch();
    EXPECT_EQ(ai_dispatch_pending, 0);
    EXPECT_EQ(queued_keys(), r.keys);
    set_work_buffer(WORKBUF_NONE);
  }
  // These globals outlive the test and are reset for the tests that follow.
  computer_control = 0;
  current_mode = current_sub_mode = 0;
}

// A ground move by the computer-run phasing side resets the build plan. Whatever keys the hook
// queues are discarded.
TEST(AiDispatch, GroundMovementClearsTheBuildPlan) {
  synthetic_world w;
  build_plan_done = 1;
  computer_control = AXIS;
  phasing_side = AXIS;
  current_mode = MODE_MOVEMENT;
  current_sub_mode = SUB_MOVE_GROUND_AIR;
  ai_dispatch();
  EXPECT_EQ(build_plan_done, 0);
  clear_input_queue();
  computer_control = 0;
  current_mode = current_sub_mode = 0;
}

class AiDispatchAllySetup : public ui_test {};

// Bulgaria driven to the Allies in the Axis turn while a person plays the
// Axis: on turn 9 as on any other the computer's Allies set it up and close
// the step, rather than leaving it waiting for a routine that never runs.
TEST_F(AiDispatchAllySetup, AMinorTheAxisDroveToTheAlliesIsSetUpOnTurn9Too) {
  // Both turns must close the step with the same key. Only turn 9 is expected to post the set-up
  // message.
  for (int turn : {9, 10}) {
    SCOPED_TRACE(turn);
    synthetic_world w;
    w.standard_alignments();
    w.set_order(8, ORDER_ALLIED_MINOR);
    w.set_hex(26, 24, 8, 8);
    w.pool_unit(8, 0, KIND_GROUND, 2);
    computer_control = ALLIES;
    phasing_side = AXIS;
    turn_number = turn;
    current_mode = MODE_DIPLOMACY;
    current_sub_mode = SUB_DIPLOMACY_ALLY_SETUP;
    set_work_buffer(WORKBUF_SETUP);
    // The set-up work names nation 8, its side and its table record as the nation being handled.
    setup_work_rec* work = setup_work();
    work->nation = 8;
    work->side = ORDER_ALLIED_MINOR;
    work->handled = &nation_table[8];
    // The name is copied in so the expected message can contain it.
    std::strcpy(nation_names[8], "Bulgaria");
    // The message line is emptied so that text from the previous turn cannot satisfy the check.
    set_message_line("");
    ai_dispatch();
    EXPECT_EQ(queued_keys(), "d") << "the set-up closes";
    EXPECT_EQ(std::strstr(message_line_text, "Bulgaria sets up for the Allies") != nullptr, turn == 9) << message_line_text;
    set_work_buffer(WORKBUF_NONE);
  }
  computer_control = 0;
  current_mode = current_sub_mode = 0;
}

}  // namespace
