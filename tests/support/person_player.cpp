#include "tests/support/person_player.h"

#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/work_buffer.h"
#include "tests/support/program_run.h"
#include "ui/toolkit/click_wait.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"
#include "ui/toolkit/input_queue.h"

bool person_against_computer_pump(int computer_side) {
  // A full-screen notice shown while the computer's input is replayed
  // waits for the person at the machine.
  if (notice_waiting() && !input_pending()) {
    press_key('\r');
    return false;
  }
  if (input_queue || replaying_input || current_mode == 0) return false;  // the computer's input is replayed
  // Set-ups, a minor ally's in the other side's turn included, and the
  // year's purchases belong to the side of the nation concerned.
  const bool ally_setup = current_mode == MODE_DIPLOMACY && current_sub_mode == SUB_DIPLOMACY_ALLY_SETUP;
  const setup_work_rec* setting_up = current_mode == MODE_SETUP || ally_setup ? setup_work() : nullptr;
  if (setting_up) {
    if (nation_side(setting_up->nation) != computer_side) answer_or_press_done();
    return false;
  }
  if (current_mode == MODE_YEAR_START) {
    // Germany buys for the Axis, Britain and the USA for the Allies.
    const int buying_side = sw_buy_nation == NATION_GERMANY ? SIDE_AXIS : SIDE_ALLIES;
    const bool computers_purchase = current_sub_mode == SUB_YEAR_SW_ALLOCATION && buying_side == computer_side;
    if (computers_purchase) answer_in_computer_turn();
    else answer_or_press_done();
    return false;
  }
  // Germany's air lost to strategic warfare is given up by the Axis.
  if (current_mode == MODE_SW_LOSSES) {
    if (computer_side != SIDE_AXIS) answer_or_press_done();
    else answer_in_computer_turn();
    return false;
  }
  // A nation that cannot build what its front needs surrenders rather
  // than being asked again at each Done: this person builds nothing.
  if (current_mode == MODE_CONSTRUCTION && phasing_side != computer_side && dialog_mode == DIALOG_YES_NO) {
    press_key('y');
    return false;
  }
  if (phasing_side == computer_side) {
    answer_in_computer_turn();
    return true;
  }
  answer_or_press_done();
  return false;
}
