// A 1942 game played through the whole program, from a situation set up at
// the Allies' declarations of war: Britain is at war neither with Italy nor
// with Bulgaria, a minor ally of the Axis. A person has Britain declare war on
// Bulgaria, which brings Italy into the war at Bulgaria's side; Britain
// takes none of Bulgaria's ground, so as its combat ends the declaration is
// cancelled, and the war with Italy that came of it ends with it.
#include <gtest/gtest.h>

#include "model/map/hex_shape.h"
#include "model/rules/mode_machine.h"
#include "model/state/alliances.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/work_buffer.h"
#include "platform/dos.h"
#include "platform/host.h"
#include "strategy/diplomacy/flag_bar.h"
#include "strategy/diplomacy/relation_bits.h"
#include "tests/support/map_clicks.h"
#include "tests/support/program_run.h"
#include "tests/support/setup_player.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

// Exit status the test passes to dos_exit to stop the run; `end.status` must equal it, so any
// other status means the program ended some other way.
constexpr int TEST_STOP = 77;
constexpr unsigned NEW_GAME = 13;
constexpr int BULGARIA = 8;
// Every bit that marks a war: at war, brought in by an alliance, and declared. Clearing all three
// leaves no bit behind that would keep part of a war alive.
constexpr int WAR_BITS = REL_AT_WAR | REL_BY_ALLIANCE | REL_DECLARED;

class declaration_cancel_play : public ui_test {};

// Each clicking stage waits for this. It holds only while the Allies are phasing in the
// declare-war sub-mode, no dialog is open and the declaration work record exists.
bool in_allied_declarations() {
  return current_mode == MODE_DIPLOMACY && current_sub_mode == SUB_DIPLOMACY_DECLARE_WAR &&
         phasing_side == SIDE_ALLIES && dialog_mode == DIALOG_NONE && declaration_work();
}

// Britain out of the wars with Italy and with Bulgaria.
void keep_britain_out_of_italys_war() {
  // Relations are stored per nation in each direction, and `at_war_both_ways` later checks both,
  // so both directions are cleared for Italy and for Bulgaria.
  for (int n : {static_cast<int>(NATION_ITALY), BULGARIA}) {
    clear_relation_bits(NATION_BRITAIN, n, WAR_BITS);
    clear_relation_bits(n, NATION_BRITAIN, WAR_BITS);
  }
}

// Scans column by column and stops at the first on-map hex Bulgaria owns. On failure bx and by
// keep their -1, which the assertion after the run reports.
bool bulgarian_hex(int& bx, int& by) {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      if (hex_on_map(x, y) && hex_owner(hex_at(x, y)) == BULGARIA) {
        bx = x, by = y;
        return true;
      }
  return false;
}

// Slot k's x is `flag_bar_x` + 125 + `FLAG_SLOT_STEP`·k + 20, at y 390. If the nation has no flag
// nothing is clicked, and the DECLARE stage then waits until the pump limit stops the run.
void click_flag_of(int nation) {
  const declaration_work_rec* work = declaration_work();
  for (int k = 0; k < work->flag_count; k++)
    if (work->flag_majors[k] == nation) click_at(flag_bar_x + 125 + FLAG_SLOT_STEP * k + 20, 390);
}

}  // namespace

TEST_F(declaration_cancel_play, ADeclarationThatTakesNoGroundEndsTheWarItsAllyBrought) {
  // The stages advance strictly in order, and each call of `in_game` takes at most one step of
  // them.
  enum stage { TO_DECLARATIONS, PICK_FLAG, DECLARE, ANSWER, TO_COMBAT_END, FINISHED } at = TO_DECLARATIONS;
  int bx = -1, by = -1;
  bool asked = false, italy_joined = false, bulgaria_at_war = false;
  // The after-values start opposite to what the test expects, so they only pass once TO_COMBAT_END
  // has really read them.
  bool bulgaria_after = true, italy_after = true, germany_after = false;
  int bulgaria_status = -1;
  long pumps = 0;
  auto in_game = [&] {
    if (setup_player_busy()) return;
    // Turn 12 or a million pumps bounds a run that stalls. The assertions after the run then
    // report the stage it stopped at.
    if (turn_number > 12 || ++pumps > 1000000) dos_exit(TEST_STOP);
    switch (at) {
      case TO_DECLARATIONS:
        if (!in_allied_declarations()) break;
        // The relations are cleared at the moment the Allied declarations open. Britain's click on
        // Bulgaria is then a new declaration, and Italy, not yet at war with Britain, can be
        // brought in by it.
        keep_britain_out_of_italys_war();
        if (!bulgarian_hex(bx, by)) dos_exit(TEST_STOP);
        at = PICK_FLAG;
        return;
      case PICK_FLAG:
        // Returns rather than breaks, so Done is not pressed while the flag click is still queued.
        if (!in_allied_declarations() || input_pending()) return;
        click_flag_of(NATION_BRITAIN);
        at = DECLARE;
        return;
      case DECLARE:
        if (!in_allied_declarations() || input_pending() || declaration_work()->declarer != NATION_BRITAIN) return;
        click_hex_on_screen(bx, by);
        at = ANSWER;
        return;
      case ANSWER:
        // The yes/no dialog is the declaration's question. The `input_pending` check keeps
        // repeated pumps from queuing a second 'y'.
        if (dialog_mode == DIALOG_YES_NO) {
          asked = true;
          if (!input_pending()) press_key('y');
          return;
        }
        if (!asked || !in_allied_declarations() || input_pending()) return;
        bulgaria_at_war = at_war_both_ways(NATION_BRITAIN, BULGARIA);
        italy_joined = at_war_both_ways(NATION_BRITAIN, NATION_ITALY);
        at = TO_COMBAT_END;
        // Breaking, not returning, reaches `answer_or_press_done`, which presses Done and ends the
        // declarations.
        break;  // Done
      case TO_COMBAT_END:
        // An Allied construction phase comes after the Allied combat, so by then the cancellation
        // at combat's end has already happened.
        if (phasing_side != SIDE_ALLIES || current_mode != MODE_CONSTRUCTION) break;
        bulgaria_after = at_war_both_ways(NATION_BRITAIN, BULGARIA);
        italy_after = at_war_both_ways(NATION_BRITAIN, NATION_ITALY);
        germany_after = at_war_both_ways(NATION_BRITAIN, NATION_GERMANY);
        bulgaria_status = nation_table[BULGARIA].status;
        at = FINISHED;
        dos_exit(TEST_STOP);
        return;
      case FINISHED:
        return;
    }
    // Every stage that breaks comes here, so the game keeps moving between the test's own steps.
    answer_or_press_done();
  };
  // A new game is started from scenario box 2; after that each pump of the program calls
  // `in_game`.
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(2), setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  ASSERT_NE(bx, -1) << "no hex of Bulgaria";
  ASSERT_EQ(at, FINISHED) << "stopped at stage " << at;
  ASSERT_TRUE(bulgaria_at_war) << "Britain's declaration on Bulgaria was not made";
  EXPECT_TRUE(italy_joined) << "Italy did not join the war at its minor ally's side";

  EXPECT_FALSE(bulgaria_after) << "the declaration was not cancelled";
  EXPECT_FALSE(italy_after) << "the war Italy came into goes on";
  // Cancelling must undo only the wars that came of the declaration, not Germany's own war with
  // Britain.
  EXPECT_TRUE(germany_after) << "Germany's own war with Britain ended too";
  EXPECT_EQ(bulgaria_status, STATUS_MINOR_ALLY) << "Bulgaria stays a minor ally";
}
