// The mode machine: how set_mode, push_mode and pop_mode move the pair, and
// which step the Done and map-click tables reach for each pair.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/ally_order.h"
#include "game/step_dispatch.h"
#include "game/turn_flow.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "operations/air/air_missions.h"
#include "operations/air/airdrops.h"
#include "operations/air/forced_rebase.h"
#include "operations/combat/attrition.h"
#include "operations/combat/combat_sequence.h"
#include "operations/combat/exploitation.h"
#include "operations/combat/ground_combat.h"
#include "operations/ground/ground_movement.h"
#include "operations/ground/overstacking.h"
#include "operations/ground/unit_reorganisation.h"
#include "operations/naval/interception.h"
#include "operations/naval/naval_movement.h"
#include "strategy/conquest/italian_surrender.h"
#include "strategy/diplomacy/declarations.h"
#include "strategy/grants/grants.h"
#include "strategy/grants/murmansk_box.h"
#include "strategy/production/construction.h"
#include "strategy/redeployment/redeployment.h"
#include "strategy/setup/setup_phase.h"
#include "strategy/strategic_warfare/strategic_warfare.h"
#include "strategy/strategic_warfare/sw_purchase.h"
#include "strategy/supply/supply.h"
#include "strategy/turn/end_of_turn.h"
#include "strategy/turn/urals_hex_pick.h"
#include "tests/support/fatal_trap.h"
#include "tests/support/game_dir.h"
#include "tests/support/test_map.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

// Holds a mode and its sub-mode as one value; with the == and << below, EXPECT_EQ can compare
// whole pairs and print a failure as "(6, 4)".
struct pair_t {
  int mode, sub;
};
bool operator==(pair_t a, pair_t b) { return a.mode == b.mode && a.sub == b.sub; }
std::ostream& operator<<(std::ostream& out, pair_t p) { return out << "(" << p.mode << ", " << p.sub << ")"; }
// Reads the two global mode variables into one pair so that a test compares both with a single
// check.
pair_t current() { return {current_mode, current_sub_mode}; }

class ModeMachine : public ::testing::Test {
 protected:
  // Zeroes the current pair, the pushed pair and the computer flag before each test. The message
  // line is set to "old line" so a test can tell whether a call cleared it: set_mode clears it,
  // but push_mode leaves it alone.
  void SetUp() override {
    current_mode = current_sub_mode = 0;
    pushed_mode = pushed_sub_mode = 0;
    ai_dispatch_pending = 0;
    std::strcpy(message_line_text, "old line");
  }
  // Puts the mode globals back to zero so the next test starts from mode 0. That includes the TEST
  // cases below, which have no fixture of their own.
  void TearDown() override {
    current_mode = current_sub_mode = 0;
    pushed_mode = pushed_sub_mode = 0;
    ai_dispatch_pending = 0;
  }
};

// One set_mode case. "from" is the pair before the call and "request" holds the two arguments.
// "result" is the pair expected afterwards, and "changed" is whether ai_dispatch_pending must end
// up at 1.
struct set_mode_case {
  pair_t from;
  pair_t request;
  pair_t result;
  bool changed;
};

// A zero in the request keeps that element. A new mode alone starts at sub-mode 0: from (6, 4),
// asking (7, 0) gives (7, 0). The same mode keeps its sub-mode: from (7, 10), asking (7, 0) stays
// (7, 10). Negative values such as (-1, -5) leave the pair as it was. The flag is raised only when
// the pair really changes.
TEST_F(ModeMachine, SetModeKeepsAnElementGivenAsZeroAndFlagsOnlyRealChanges) {
  const set_mode_case cases[] = {
      {{6, 4}, {0, 0}, {6, 4}, false},    // nothing asked
      {{6, 4}, {7, 19}, {7, 19}, true},   // both elements
      {{7, 10}, {7, 0}, {7, 10}, false},  // the same mode keeps its sub-mode
      {{6, 4}, {7, 0}, {7, 0}, true},     // a new mode starts at sub-mode 0
      {{7, 10}, {0, 11}, {7, 11}, true},  // the sub-mode alone
      {{7, 10}, {-1, -5}, {7, 10}, false},
      {{7, 10}, {7, 10}, {7, 10}, false},  // repeating the pair
      {{0, 0}, {1, 0}, {1, 0}, true},      // the first step of a game
  };
  // Each case starts from a cleared flag and the "old line" text, so nothing from the previous
  // case carries over.
  for (const set_mode_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " asking " << c.request);
    current_mode = c.from.mode;
    current_sub_mode = c.from.sub;
    ai_dispatch_pending = 0;
    std::strcpy(message_line_text, "old line");
    set_mode(c.request.mode, c.request.sub);
    EXPECT_EQ(current(), c.result);
    // Repeating the pair, for example (7, 10) asking (7, 10), must leave the flag at 0.
    EXPECT_EQ(ai_dispatch_pending, c.changed ? 1 : 0);
    // The line is emptied in every case, including those where the pair did not change.
    EXPECT_STREQ(message_line_text, "") << "the message line is cleared, changed or not";
  }
}

// Once the game is over, set_mode refuses every request. The sub-mode stays 0, the message line
// reports the end, and the computer is not asked to act.
TEST_F(ModeMachine, NothingLeavesTheEndOfTheGame) {
  current_mode = MODE_GAME_OVER;
  // Three kinds of request: a full pair, the first step of a game, and a sub-mode alone.
  for (pair_t request : {pair_t{6, 4}, pair_t{1, 0}, pair_t{0, 3}}) {
    set_mode(request.mode, request.sub);
    EXPECT_EQ(current(), (pair_t{MODE_GAME_OVER, 0}));
    EXPECT_STREQ(message_line_text, "The Game has ended");
    EXPECT_EQ(ai_dispatch_pending, 0);
  }
}

// The picking step pushed is new: the computer is asked to answer it (a
// computer-run side would otherwise leave it waiting for ever).
TEST_F(ModeMachine, PushAndPopComeBackToTheStepAndOnlyThePushAsksTheComputer) {
  current_mode = MODE_MOVEMENT;
  current_sub_mode = SUB_MOVE_GROUND_AIR;
  // The push keeps (6, 4) in pushed_mode and pushed_sub_mode, and it enters the picking step at
  // sub-mode 0.
  push_mode(MODE_ELIMINATE, 0);
  EXPECT_EQ(current(), (pair_t{MODE_ELIMINATE, 0}));
  EXPECT_EQ(ai_dispatch_pending, 1);
  // Unlike set_mode, the push leaves the message line untouched.
  EXPECT_STREQ(message_line_text, "old line");
  // The flag is cleared here so that any flag the pop raises would show.
  ai_dispatch_pending = 0;
  pop_mode();
  EXPECT_EQ(current(), (pair_t{6, 4}));
  EXPECT_EQ(ai_dispatch_pending, 0);
  // The first pop zeroed the pushed pair, so nothing is left to return to and the current pair
  // stays.
  pop_mode();
  EXPECT_EQ(current(), (pair_t{6, 4})) << "a second pop does nothing";
  EXPECT_EQ(pushed_mode, 0);
  EXPECT_EQ(pushed_sub_mode, 0);
}

// Only one pair can be kept. A second push must not lose the step the player
// was in: popping has to lead back there, not to the first picking step.
TEST_F(ModeMachine, ASecondPushKeepsTheStepThePlayerWasIn) {
  // Three kinds of first push: a plain picking step, a unit dialog with a sub-mode, and the forced
  // rebase step.
  const pair_t first_pushes[] = {{MODE_ELIMINATE, 0}, {MODE_UNIT_DIALOG, SUB_DIALOG_BREAK_UP_AIR},
                                 {MODE_FORCED_REBASE, 0}};
  for (pair_t first : first_pushes) {
    SCOPED_TRACE(testing::Message() << "first push " << first);
    // This is the step the player is in; the test checks for it below as (7, 10).
    current_mode = MODE_COMBAT;
    current_sub_mode = SUB_COMBAT_ATTACK;
    pushed_mode = pushed_sub_mode = 0;
    push_mode(first.mode, first.sub);
    // This second push arrives while the first pushed step is still current. The kept pair must
    // stay (7, 10) and must not become the first push's pair.
    push_mode(MODE_SUEZ_FLEET, 0);
    EXPECT_EQ(current(), (pair_t{MODE_SUEZ_FLEET, 0}));
    pop_mode();
    // One pop goes straight back to the combat step and empties the kept pair, so the first
    // picking step is dropped rather than restored.
    EXPECT_EQ(current(), (pair_t{7, 10}));
    EXPECT_EQ(pushed_mode, 0);
  }
}

// Calling set_mode while a pushed pair is kept, meaning a pick is still pending, stops the program
// with a message that names both steps.
TEST_F(ModeMachine, SetModeWhileAPickIsPendingIsFatal) {
  // The working directory is saved here because the stop runs inside a scratch game directory; it
  // is put back at the end.
  std::filesystem::path start = std::filesystem::current_path();
  enter_scratch_game_dir();
  current_mode = MODE_ELIMINATE;
  pushed_mode = MODE_MOVEMENT;
  pushed_sub_mode = SUB_MOVE_GROUND_AIR;
  // run_until_stop runs the lambda and hands back the text printed up to the stop.
  std::string printed = run_until_stop([] { set_mode(MODE_COMBAT, 1); });
  // The message names the requested pair as 7,1 and the current picking step as 101,0.
  EXPECT_NE(printed.find("Cannot enter step 7,1 while step 101,0"), std::string::npos) << printed;
  EXPECT_NE(printed.find("Aborting..."), std::string::npos);
  // The earlier checks are EXPECTs and do not return, so the directory is restored even when a
  // check fails.
  std::filesystem::current_path(start);
}

// --- The Done table ---

struct done_case {
  // The mode and sub-mode pair whose Done row is looked up.
  pair_t pair;
  // The routine the row must run when the step is finished.
  void (*routine)();
  // A second routine run after the first. Every case in the table below expects none.
  void (*then)();
};

// Several pairs share one routine. For example, the airdrop steps (7, 2), (7, 9) and (7, 17) all
// end through finish_airdrop_step, and both attrition steps end through attrition_step.
TEST(StepDoneTable, EachStepEndsThroughItsOwnRoutine) {
  const done_case cases[] = {
      {{1, 0}, next_setup_nation, nullptr},
      {{1, 3}, next_setup_nation, nullptr},
      {{4, 1}, finish_declarations, nullptr},
      {{4, 2}, next_setup_nation, nullptr},
      {{4, 4}, finish_unit_destruction, nullptr},
      {{6, 1}, finish_naval_movement, nullptr},
      {{6, 2}, resolve_interceptions, nullptr},
      {{6, 4}, finish_ground_movement, nullptr},
      {{6, 5}, end_fleet_supply_step, nullptr},
      {{6, 6}, continue_africa_supply, nullptr},
      {{6, 7}, finish_africa_supply, nullptr},
      {{6, 8}, finish_murmansk_movement, nullptr},
      {{7, 1}, finish_offensive_missions, nullptr},
      {{7, 2}, finish_airdrop_step, nullptr},
      {{7, 9}, finish_airdrop_step, nullptr},
      {{7, 17}, finish_airdrop_step, nullptr},
      {{7, 3}, finish_sea_transport_moves, nullptr},
      {{7, 8}, finish_sea_transport_moves, nullptr},
      {{7, 4}, finish_das_step, nullptr},
      {{7, 5}, finish_das_interception, nullptr},
      {{7, 10}, combat_resolution_step, nullptr},
      {{7, 11}, finish_exploitation_movement, nullptr},
      {{7, 12}, finish_exploitation_das, nullptr},
      {{7, 13}, finish_exploitation_interception, nullptr},
      {{7, 14}, finish_exploitation_intercept_das, nullptr},
      {{7, 18}, finish_exploitation_combat, nullptr},
      {{7, 19}, attrition_step, nullptr},
      {{7, 20}, attrition_step, nullptr},
      {{7, 21}, resolve_interceptions, nullptr},
      {{8, 1}, next_setup_nation, nullptr},
      {{8, 2}, grant_step_done, nullptr},
      {{9, 1}, finish_redeployment, nullptr},
      {{9, 2}, finish_redeployment, nullptr},
      {{10, 1}, murmansk_sw_movement, nullptr},
      {{11, 0}, end_supply_phase, nullptr},
      {{11, 4}, end_supply_phase, nullptr},
      {{12, 1}, end_break_up_air, nullptr},
      {{12, 2}, end_combine_air, nullptr},
      {{12, 3}, end_place_airbase, nullptr},
      {{12, 4}, end_combine_naval, nullptr},
      {{12, 5}, end_remove_bridgehead, nullptr},
  };
  for (const done_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pair " << c.pair);
    const step_done_row* row = find_step_done_row(c.pair.mode, c.pair.sub);
    // An ASSERT inside the loop ends the whole test at the first missing row, not just the current
    // case.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->routine, c.routine);
    EXPECT_EQ(row->then, c.then);
  }
}

// The front options row is the one Done row that runs two routines. Only the facts that both are
// set and that they differ are checked here.
TEST(StepDoneTable, FrontOptionsClearTheHexMarksBeforeTheNextNation) {
  const step_done_row* row = find_step_done_row(MODE_DIPLOMACY, SUB_DIPLOMACY_FRONT_OPTIONS);
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->routine, nullptr);
  EXPECT_NE(row->then, nullptr);
  EXPECT_NE(row->routine, row->then);
}

// These pairs have no Done row. They include gaps between numbered steps, picking steps such as
// (101, 0) and (247, 0) that have click rows but no Done row, and out-of-range modes such as
// 12345.
TEST(StepDoneTable, DoneDoesNothingWhereNoStepEnds) {
  const pair_t pairs[] = {{0, 0}, {2, 0}, {3, 0}, {5, 1}, {99, 0}, {101, 0}, {247, 0}, {12345, 0},
                          {4, 0}, {6, 3}, {7, 6}, {7, 7}, {7, 15}, {7, 16}, {8, 3}, {9, 3}, {10, 0}, {10, 2},
                          {12, 6}};
  for (pair_t p : pairs) EXPECT_EQ(find_step_done_row(p.mode, p.sub), nullptr) << p;
}

// --- The click table ---

enum class form { at_hex, with_button, with_selection, none, no_row };

// "kind" says which handler field the row must use, or that no row should exist. Only the handler
// field for that kind is filled in; the other defaults to nullptr.
struct click_case {
  pair_t pair;
  form kind;
  void (*at_hex)(int, int) = nullptr;
  void (*with_button)(int, int, int) = nullptr;
};

// The expected button rule follows from the form. At-hex rows run on the left button. Rows that
// take a button or a selection accept any button. Rows with no handler accept only the left
// button.
TEST(StepClickTable, EachStepHasItsOwnClickHandler) {
  const click_case cases[] = {
      {{1, 0}, form::with_selection},
      {{1, 5}, form::with_selection},
      {{2, 0}, form::at_hex, sw_air_loss_click},
      {{4, 1}, form::with_button, nullptr, declare_war_click},
      {{4, 2}, form::with_selection},
      {{4, 4}, form::at_hex, destroy_unit_click},
      {{4, 3}, form::none},
      {{4, 0}, form::none},
      {{6, 1}, form::with_button, nullptr, naval_move_click},
      {{6, 2}, form::with_button, nullptr, interception_click},
      {{6, 3}, form::no_row},
      {{6, 4}, form::at_hex, ground_air_move_click},
      {{6, 5}, form::at_hex, fleet_supply_click},
      {{6, 6}, form::at_hex, africa_supply_click},
      {{6, 7}, form::at_hex, africa_supply_click_second},
      {{6, 8}, form::at_hex, murmansk_box_place_click},
      {{7, 1}, form::at_hex, air_mission_click},
      {{7, 4}, form::at_hex, air_mission_click},
      {{7, 5}, form::at_hex, air_mission_click},
      {{7, 12}, form::at_hex, air_mission_click},
      {{7, 13}, form::at_hex, air_mission_click},
      {{7, 14}, form::at_hex, air_mission_click},
      {{7, 2}, form::at_hex, airdrop_click},
      {{7, 9}, form::at_hex, airdrop_click},
      {{7, 17}, form::at_hex, airdrop_click},
      {{7, 3}, form::at_hex, ground_air_move_click},
      {{7, 8}, form::at_hex, ground_air_move_click},
      {{7, 11}, form::at_hex, ground_air_move_click},
      {{7, 10}, form::at_hex, ground_combat_click},
      {{7, 18}, form::at_hex, ground_combat_click},
      {{7, 19}, form::at_hex, attrition_click},
      {{7, 20}, form::at_hex, attrition_click},
      {{7, 21}, form::with_button, nullptr, interception_click},
      {{7, 6}, form::no_row},
      {{7, 7}, form::no_row},
      {{7, 15}, form::no_row},
      {{7, 16}, form::no_row},
      {{8, 2}, form::at_hex, grant_escort_click},
      {{8, 1}, form::with_selection},
      {{8, 0}, form::with_selection},
      {{9, 1}, form::at_hex, sr_hex_click},
      {{9, 2}, form::at_hex, sr_hex_click},
      {{9, 3}, form::no_row},
      {{10, 1}, form::none},
      {{11, 0}, form::at_hex, fleet_supply_click},
      {{12, 1}, form::at_hex, break_up_air_click},
      {{12, 2}, form::at_hex, combine_air_click},
      {{12, 3}, form::at_hex, place_airbase_click},
      {{12, 4}, form::at_hex, combine_naval_click},
      {{12, 5}, form::at_hex, remove_bridgehead_click},
      {{12, 6}, form::no_row},
      {{99, 0}, form::with_button},
      {{101, 0}, form::at_hex, overstack_elimination_click},
      {{102, 0}, form::at_hex, pick_urals_hex_click},
      {{103, 0}, form::at_hex, place_italian_fleet_click},
      {{104, 0}, form::at_hex, seize_italian_fleet_click},
      {{105, 0}, form::at_hex, pick_suez_fleet_click},
      {{199, 0}, form::at_hex, forced_rebase_click},
      {{246, 0}, form::at_hex, place_murmansk_fleet_click},
      {{247, 0}, form::at_hex, place_murmansk_air_click},
      {{0, 0}, form::no_row},
      {{3, 0}, form::no_row},
      {{5, 1}, form::no_row},
      {{12345, 0}, form::no_row},
  };
  for (const click_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pair " << c.pair);
    const step_click_row* row = find_step_click_row(c.pair.mode, c.pair.sub);
    // A case with no row only checks that the lookup returns null, then moves on.
    if (c.kind == form::no_row) {
      EXPECT_EQ(row, nullptr);
      continue;
    }
    ASSERT_NE(row, nullptr);
    switch (c.kind) {
      case form::at_hex:
        EXPECT_EQ(row->buttons, click_buttons::left_runs);
        EXPECT_EQ(row->at_hex, c.at_hex);
        break;
      case form::with_button:
        EXPECT_EQ(row->buttons, click_buttons::any_button);
        // A case such as (99, 0) names no handler, so it only requires that the row has one.
        if (c.with_button) {
          EXPECT_EQ(row->with_button, c.with_button);
        }
        EXPECT_NE(row->with_button, nullptr);
        break;
      case form::with_selection:
        EXPECT_EQ(row->buttons, click_buttons::any_button);
        // Every row that takes a selection uses the same handler, build_hex_click.
        EXPECT_EQ(row->with_selection, build_hex_click);
        break;
      case form::none:
        EXPECT_EQ(row->buttons, click_buttons::left_only);
        break;
      case form::no_row: break;
    }
    // Only rows whose at-hex handler is ground_combat_click redraw the odds window, which are (7,
    // 10) and (7, 18). Every other case expects false, including those whose at_hex field is null.
    EXPECT_EQ(row->redraws_odds, c.at_hex == ground_combat_click);
  }
}

// --- What a click does with each button ---

struct call {
  std::string handler;
  int selection, x, y, button;
};
// Records each call the fake handlers receive, in order, so a test can see which handler ran and
// with what.
std::vector<call> calls;
// Each fake stores its own name. Arguments that its signature lacks are filled with 0, here the
// selection and the button.
void fake_at(int x, int y) { calls.push_back({"at", 0, x, y, 0}); }
void fake_with_button(int x, int y, int b) { calls.push_back({"with_button", 0, x, y, b}); }
void fake_with_selection(int s, int x, int y, int b) { calls.push_back({"with_selection", s, x, y, b}); }
// Counts how many times the odds window is drawn; count_odds_draw below is that window's draw
// callback.
int odds_draws = 0;
void count_odds_draw(int, int, int) { odds_draws++; }
// The odds window's click callback; it does nothing.
void no_click(int, int, int, int) {}

class HexClickDispatch : public ::testing::Test {
 protected:
  // Each test gets a map of clear land and an odds window whose draws are counted. The selected
  // hex is set to 255, 255, so a click on (20, 21) shows up as a change.
  void SetUp() override {
    make_test_map(LAND_CLEAR);
    calls.clear();
    create_window(WIN_ODDS, 100, 100, 120, 120, 7, no_click, count_odds_draw);
    odds_draws = 0;
    selected_hex_x = selected_hex_y = 255;
  }
  void TearDown() override {
    free_all_windows();
    free_test_map();
    current_mode = current_sub_mode = 0;
  }
  // Runs a click in the pair with fakes in place of the row's handlers.
  void click(pair_t pair, int button) {
    current_mode = pair.mode;
    current_sub_mode = pair.sub;
    step_click_row* row = find_step_click_row(pair.mode, pair.sub);
    step_click_row saved{};
    if (row) {
      saved = *row;
      if (row->at_hex) row->at_hex = fake_at;
      if (row->with_button) row->with_button = fake_with_button;
      if (row->with_selection) row->with_selection = fake_with_selection;
    }
    // The first argument, 7, reaches a selection handler as its selection; the click is on hex
    // (20, 21).
    dispatch_hex_click(7, 20, 21, button);
    if (row) *row = saved;
  }
};

// One click case. "handler_button" is the button the handler must receive. "selects" says whether
// the hex ends up selected, and "odds_draws" is the expected number of odds window redraws.
struct button_case {
  pair_t pair;
  int button;
  const char* handler;  // "" when no handler runs
  int handler_button;
  bool selects;  // the hex's information is shown
  int odds_draws;
};

// In (6, 4) the left button runs the at-hex handler, while the right button selects the hex
// instead. In (7, 10) the odds window is redrawn once whichever button is used. Handlers that take
// a button get the one that was pressed. In left-only rows the left button does nothing and the
// right button selects the hex. Without a row, nothing happens at all.
TEST_F(HexClickDispatch, ButtonsReachHandlersOrShowTheHex) {
  const button_case cases[] = {
      {{6, 4}, 1, "at", 0, false, 0},
      {{6, 4}, 2, "", 0, true, 0},
      {{7, 10}, 1, "at", 0, false, 1},
      {{7, 10}, 2, "", 0, true, 1},  // the odds window is redrawn whatever the button
      {{7, 18}, 2, "", 0, true, 1},
      {{6, 1}, 2, "with_button", 2, false, 0},  // the naval handler gets the right button
      {{6, 1}, 1, "with_button", 1, false, 0},
      {{1, 0}, 2, "with_selection", 2, false, 0},
      {{10, 1}, 1, "", 0, false, 0},  // left only: the left button does nothing
      {{10, 1}, 2, "", 0, true, 0},
      {{4, 3}, 2, "", 0, true, 0},
      {{6, 3}, 1, "", 0, false, 0},  // no row: every button ignored
      {{6, 3}, 2, "", 0, false, 0},
      {{12345, 0}, 2, "", 0, false, 0},
      {{0, 0}, 2, "", 0, false, 0},
  };
  for (const button_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pair " << c.pair << " button " << c.button);
    calls.clear();
    odds_draws = 0;
    selected_hex_x = selected_hex_y = 255;
    click(c.pair, c.button);
    // An empty handler name means no fake may have run.
    if (*c.handler) {
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].handler, c.handler);
      EXPECT_EQ(calls[0].x, 20);
      EXPECT_EQ(calls[0].y, 21);
      EXPECT_EQ(calls[0].button, c.handler_button);
      // Only the selection form receives the dispatcher's first argument.
      if (calls[0].handler == "with_selection") {
        EXPECT_EQ(calls[0].selection, 7);
      }
    } else {
      EXPECT_TRUE(calls.empty());
    }
    // A change of selection is seen by comparing with (20, 21), since 255, 255 is restored before
    // each case.
    EXPECT_EQ(selected_hex_x == 20 && selected_hex_y == 21, c.selects);
    EXPECT_EQ(odds_draws, c.odds_draws);
  }
}

// With the game over, both buttons select the clicked hex; no row handler is involved.
TEST_F(HexClickDispatch, AtTheEndOfTheGameEveryButtonShowsTheHex) {
  for (int button : {1, 2}) {
    selected_hex_x = selected_hex_y = 255;
    current_mode = MODE_GAME_OVER;
    dispatch_hex_click(1, 20, 21, button);
    EXPECT_EQ(selected_hex_x, 20);
    EXPECT_EQ(selected_hex_y, 21);
  }
}

// Counts the runs of fake_done, which replaces a Done routine in the tests below.
int done_calls = 0;
void fake_done() { done_calls++; }

// finish_step looks up the row from its own arguments, not from the current mode; current_mode is
// deliberately set to combat here. The second call names (6, 3), which has no Done row, so only
// one run is counted.
TEST(FinishStep, RunsTheRoutineOfThePairItIsGiven) {
  step_done_row* row = find_step_done_row(MODE_MOVEMENT, SUB_MOVE_GROUND_AIR);
  ASSERT_NE(row, nullptr);
  // The Done table is edited in place, so the row is saved here and copied back after the calls.
  step_done_row saved = *row;
  row->routine = fake_done;
  done_calls = 0;
  current_mode = MODE_COMBAT;
  finish_step(MODE_MOVEMENT, SUB_MOVE_GROUND_AIR);
  finish_step(MODE_MOVEMENT, 3);
  *row = saved;
  current_mode = 0;
  EXPECT_EQ(done_calls, 1);
}

// Pushing a new picking step while a unit dialog is current first ends the dialog through its Done
// routine.
TEST(FinishStep, APendingUnitActionEndsThroughItsDoneWhenAnotherPickIsPushed) {
  current_mode = MODE_MOVEMENT;
  current_sub_mode = SUB_MOVE_GROUND_AIR;
  push_mode(MODE_UNIT_DIALOG, SUB_DIALOG_COMBINE_AIR);
  step_done_row* row = find_step_done_row(MODE_UNIT_DIALOG, SUB_DIALOG_COMBINE_AIR);
  ASSERT_NE(row, nullptr);
  step_done_row saved = *row;
  done_calls = 0;
  // The replacement routine counts its run and then pops back to (6, 4). The next push therefore
  // keeps (6, 4) as the step to return to.
  row->routine = [] {
    fake_done();
    pop_mode();
  };
  // The dialog's Done routine runs before the eliminate step is entered.
  push_mode(MODE_ELIMINATE, 0);
  *row = saved;
  EXPECT_EQ(done_calls, 1);
  EXPECT_EQ(current(), (pair_t{MODE_ELIMINATE, 0}));
  pop_mode();
  // The pop returns to the movement step, not to the dialog.
  EXPECT_EQ(current(), (pair_t{6, 4}));
  current_mode = current_sub_mode = 0;
}

}  // namespace
