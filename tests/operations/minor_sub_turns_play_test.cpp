// Two minor allies of the Allies move one after the other in the same
// player turn, played by keys and clicks through the event loop on the 1939
// map: Norway's whole sub-turn, whose convoy from Bergen to Oslo a German
// fleet of Kiel intercepts in the combat phase, then Denmark's naval
// movement and the rest of its sub-turn, and the side's own voluntary
// destruction after the last of them. The interceptor's route, still listed
// when Norway's sub-turn ends, is let go of as Denmark's fleets start. The
// end of the last minor's sub-turn of the Allies' turn 12 of 1942, where the
// USA pays for its entry into the war.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <utility>

#include "game/ally_order.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "operations/naval/naval_paths.h"
#include "tests/support/game_harness.h"
#include "tests/support/naval_war.h"
#include "tests/support/pool_deployment.h"
#include "tests/support/program_run.h"
#include "tests/support/text_check.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int DENMARK = 9;
constexpr int BERGEN_X = 18, BERGEN_Y = 2, OSLO_X = 20, OSLO_Y = 2;
constexpr int KIEL_X = 18, KIEL_Y = 9, COPENHAGEN_X = 20, COPENHAGEN_Y = 8;
constexpr int POINT_X = 19, POINT_Y = 4;  // the Skagerrak, on the convoy's route

class minor_sub_turns_play : public game_test {
 protected:
  void TearDown() override {
    clear_scripted_rolls();
    game_test::TearDown();
  }
  static void keys(const char* typed) {
    for (const char* k = typed; *k; ++k) queue_key(*k, 0);
    ASSERT_FALSE(replay_queued_input().game_ended);
  }
  static void click(int x, int y) {
    queue_hex_click(x, y);
    ASSERT_FALSE(replay_queued_input().game_ended);
  }
  // A fleet of the British pool standing for the minor's own.
  static stack_rec* minor_fleet(int nation, int x, int y) {
    stack_rec* fleet = pool_unit_at(NATION_BRITAIN, KIND_NAVAL, x, y);
    if (fleet) fleet->nationality = fleet->controller = static_cast<std::uint8_t>(nation);
    return fleet;
  }
  static void make_allied_minor(int nation, const char* name) {
    nation_table[nation].setup_order = ORDER_ALLIED_MINOR;
    nation_table[nation].status = STATUS_MINOR_ALLY;
    put_at_war(nation, NATION_GERMANY);
    std::snprintf(nation_names[nation], sizeof nation_names[nation], "%s", name);
  }
  static int routes_listed() {
    int n = 0;
    for (const naval_path_rec* p = movement_work()->path_list; p; p = p->next) ++n;
    return n;
  }
};

TEST_F(minor_sub_turns_play, TheSecondMinorAllysFleetsStartAsTheFirstsInterceptedConvoyIsOver) {
  ASSERT_TRUE(start_naval_war_1939());
  phasing_side = SIDE_ALLIES;
  set_work_buffer(WORKBUF_NONE);
  forget_declarations_of_the_turn();  // Germany's player turn is over
  make_allied_minor(NORWAY, "Norway");
  make_allied_minor(DENMARK, "Denmark");
  for (int minor : {NORWAY, DENMARK}) nation_table[minor].option_west = OPTION_OFFENSIVE;
  ASSERT_EQ(nation_table[NORWAY].brp_base, nation_table[DENMARK].brp_base) << "the die decides their order";
  stack_rec* cargo = pool_unit_at(NORWAY, KIND_GROUND, BERGEN_X, BERGEN_Y);
  stack_rec* norwegian = minor_fleet(NORWAY, BERGEN_X, BERGEN_Y);
  ASSERT_NE(pool_unit_at(DENMARK, KIND_GROUND, COPENHAGEN_X, COPENHAGEN_Y), nullptr);
  stack_rec* danish = minor_fleet(DENMARK, COPENHAGEN_X, COPENHAGEN_Y);  // on top
  ASSERT_NE(pool_unit_at(NATION_GERMANY, KIND_NAVAL, KIEL_X, KIEL_Y), nullptr);
  ASSERT_TRUE(cargo && norwegian && danish);

  // Denmark, listed first, rolls 1 and Norway 6: Norway moves first.
  const int order_rolls[] = {1, 6};
  script_die_rolls(order_rolls, 2);
  start_movement();
  movement_work_rec* work = movement_work();
  ASSERT_NE(work, nullptr);
  ASSERT_EQ(work->subturn_count, 2);
  EXPECT_EQ(work->subturn_nations[0], NORWAY);
  EXPECT_EQ(work->subturn_nations[1], DENMARK);
  EXPECT_EQ(current_mode, MODE_MOVEMENT);
  EXPECT_EQ(current_sub_mode, SUB_MOVE_NAVAL);
  EXPECT_STREQ(message_line_text, "Select a Norway fleet To move");

  keys("dy");  // Norway's fleets stay; nobody intercepts
  keys("dy");  // its ground movement ends
  ASSERT_EQ(current_mode, MODE_COMBAT);
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS) << "Norway's offensive in the west";

  // The convoy: Sea Transport from Bergen to Oslo round the south cape, the
  // infantry of Bergen aboard.
  queue_hex_click(BERGEN_X, BERGEN_Y);
  keys("o");
  click(OSLO_X, OSLO_Y);
  for (auto [x, y] : {std::pair{17, 3}, {18, 3}, {18, 4}, {19, 4}, {20, 4}, {20, 3}, {OSLO_X, OSLO_Y}})
    queue_hex_click(x, y);
  keys("y");  // it has called at every port
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_TRANSPORT_LOAD) << message_line_text;
  keys("d");  // nobody moves to the port first
  click(BERGEN_X, BERGEN_Y);
  keys("ddy");  // the convoy is complete; the missions are over
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_DEFENDER_DAS) << message_line_text;

  // Germany intercepts it in the Skagerrak with the fleet of Kiel.
  queue_hex_click(OSLO_X, OSLO_Y);
  keys("y");  // Intercept this group?
  click(KIEL_X, KIEL_Y);
  click(POINT_X, POINT_Y);  // the point of interception
  click(POINT_X, POINT_Y);  // the fleet's own route there
  ASSERT_EQ(routes_listed(), 2) << "the convoy's route and the interceptor's";
  const int fight_rolls[] = {1, 6, 1};
  script_die_rolls(fight_rolls, 3);
  keys("dy");   // Implement this Interception?
  keys("d");    // the defender's air step is over
  keys("dno");  // no counter-interception; no break off; the sea fight seen
  ASSERT_EQ(current_sub_mode, SUB_COMBAT_ATTACK) << message_line_text;
  // The fight sank the convoy's fleet and broke the German one, which is
  // home; the infantry never left Bergen.
  EXPECT_FALSE(unit_on_the_map(norwegian));
  const stack_rec* at_kiel = hex_at(KIEL_X, KIEL_Y).units;
  ASSERT_NE(at_kiel, nullptr);
  EXPECT_TRUE(at_kiel->kind == KIND_NAVAL && at_kiel->nationality == NATION_GERMANY);
  EXPECT_TRUE(unit_in_hex(cargo, BERGEN_X, BERGEN_Y));
  ASSERT_EQ(routes_listed(), 1) << "the convoy is done with; the interceptor's route stays";
  EXPECT_EQ(work->path_list->nation, NATION_GERMANY);

  keys("dy");  // no attack: Norway's sub-turn is over
  ASSERT_EQ(movement_work(), work) << "the record goes on into the next sub-turn";
  EXPECT_EQ(work->subturn_index, 1);
  EXPECT_EQ(current_mode, MODE_MOVEMENT);
  EXPECT_EQ(current_sub_mode, SUB_MOVE_NAVAL);
  EXPECT_STREQ(message_line_text, "Select a Denmark fleet To move");
  EXPECT_EQ(work->path_list, nullptr) << "Denmark's fleets start with no route listed";
  EXPECT_EQ(work->interception_list, nullptr);
  EXPECT_EQ(work->intercept_side, 0);

  click(BERGEN_X, BERGEN_Y);
  EXPECT_EQ(work->selected_unit, nullptr) << "Norway's turn to move is over";
  click(COPENHAGEN_X, COPENHAGEN_Y);
  EXPECT_EQ(work->selected_unit, danish) << message_line_text;
  click(COPENHAGEN_X, COPENHAGEN_Y);  // put down again
  keys("dy");  // Denmark's fleets stay
  EXPECT_EQ(current_sub_mode, SUB_MOVE_GROUND_AIR);
  keys("dy");  // its ground movement ends
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS) << "Denmark's offensive in the west";
  // No mission, no air, nobody intercepts, no attack.
  for (int step = 0; step < 4; ++step) keys("dy");
  EXPECT_EQ(movement_work(), nullptr) << "the last minor ally has moved";
  EXPECT_EQ(current_mode, MODE_DIPLOMACY);
  EXPECT_EQ(current_sub_mode, SUB_DIPLOMACY_UNIT_DESTRUCTION);
  EXPECT_STREQ(message_line_text, "Voluntary Unit Destruction");
}

// A minor ally of the phasing side stands on the map and its sub-turn ends
// with Done of its movement steps, a person answering at the machine. In
// 1942 the last minor's sub-turn of the Allies' turn 12 ends with the USA
// paying for its entry into the war; at any other turn, in the other
// scenarios and in the Axis turn nothing is paid there. The side's voluntary
// destruction follows in every case.
TEST_F(minor_sub_turns_play, TheUsPaysForItsEntryAsTheAlliesLastMinorAllyEndsTurn12Of1942) {
  const char* const notice = "The U.S. pays 35 brps to enter the war";
  constexpr int FREE_FRENCH = 41, FINLAND = 10;
  struct row {
    const char* situation;
    int scenario, turn, side;
    bool pays;
  } const rows[] = {
      {"1942, turn 12, the Allies", SCENARIO_1942, 12, SIDE_ALLIES, true},
      {"1942, turn 13, the Allies", SCENARIO_1942, 13, SIDE_ALLIES, false},
      {"1942, turn 12, the Axis", SCENARIO_1942, 12, SIDE_AXIS, false},
      {"1939, turn 12, the Allies", SCENARIO_1939, 12, SIDE_ALLIES, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.situation);
    TearDown();
    ASSERT_TRUE(start_headless_game(r.scenario, true));
    computer_control = 0;
    turn_number = r.turn;
    phasing_side = r.side;
    const bool allies = r.side == SIDE_ALLIES;
    const int minor = allies ? FREE_FRENCH : FINLAND;
    nation_table[minor].setup_order = allies ? ORDER_ALLIED_MINOR : ORDER_AXIS_MINOR;
    nation_table[minor].status = STATUS_MINOR_ALLY;
    stack_rec* unit = allies ? place_pool_unit(NATION_BRITAIN, KIND_GROUND, 12, 10)    // London
                             : place_pool_unit(NATION_GERMANY, KIND_GROUND, 20, 11);  // Berlin
    ASSERT_NE(unit, nullptr);
    unit->nationality = unit->controller = static_cast<std::uint8_t>(minor);
    const int us_brps = nation_table[NATION_USA].brps;
    start_movement();
    ASSERT_EQ(current_mode, MODE_MOVEMENT);

    bool shown = false;
    loop_outcome out = run_game_until([&shown, notice] {
      if (input_pending()) return false;
      if (dialog_mode == DIALOG_NONE && current_mode == MODE_MOVEMENT) player_types('d');
      if (dialog_mode == DIALOG_YES_NO) player_types('y');
      if (dialog_mode == DIALOG_MESSAGE) {
        shown = shown || box_line_shows(0, notice);
        player_types('o');
      }
      return dialog_mode == DIALOG_NONE && current_mode == MODE_DIPLOMACY;
    });
    ASSERT_TRUE(out.condition_met) << current_mode << "/" << current_sub_mode;
    EXPECT_EQ(shown, r.pays);
    EXPECT_EQ(nation_table[NATION_USA].brps, us_brps - (r.pays ? 35 : 0));
    EXPECT_EQ(current_sub_mode, SUB_DIPLOMACY_UNIT_DESTRUCTION);
    EXPECT_STREQ(message_line_text, "Voluntary Unit Destruction");
    EXPECT_EQ(movement_work(), nullptr);
  }
}

}  // namespace
