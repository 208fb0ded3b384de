// The frame of the game turn: the recapture warnings at the start of a
// player turn, the Russian Winter question and the last year's
// strategic-warfare losses.
#include <gtest/gtest.h>

#include "game/turn_flow.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/game_harness.h"
#include "ui/toolkit/input_queue.h"

class TurnFrame : public game_test {};

namespace {

void clear_statuses() {
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) nation_table[n].status = STATUS_NONE;
  for (std::int32_t& c : minor_conqueror) c = 0;
}

// Messages shown by one start of a player turn.
int messages_at_player_turn_start() {
  dialog_answers answers;
  start_player_turn();
  return answers.count(shown_kind::message);
}

// `count` German units on the first Soviet-owned hex.
void put_germans_in_the_ussr(int count) {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      hex_rec& h = hex_at(x, y);
      if (hex_owner(h) != NATION_USSR) continue;
      for (int i = 0; i < count; i++) {
        stack_rec* u = make_stack(NATION_GERMANY, NATION_GERMANY, 0, 1);
        u->next = h.units;
        h.units = u;
      }
      return;
    }
}

}  // namespace

TEST_F(TurnFrame, ALostCapitalIsWarnedAboutOnItsOwnSidesTurnButNeverForTheUssr) {
  struct row {
    int nation, phasing;
    bool warned;
  } const rows[] = {
      {NATION_FRANCE, SIDE_ALLIES, true}, {NATION_BRITAIN, SIDE_ALLIES, true}, {NATION_USA, SIDE_ALLIES, true},
      {NATION_USSR, SIDE_ALLIES, false},  {NATION_GERMANY, SIDE_AXIS, true},   {NATION_ITALY, SIDE_AXIS, true},
      {NATION_BRITAIN, SIDE_AXIS, false}, {NATION_GERMANY, SIDE_ALLIES, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.nation * 10 + r.phasing);
    ASSERT_TRUE(start_headless_game(SCENARIO_1939, true));
    clear_statuses();
    phasing_side = r.phasing;
    int without = messages_at_player_turn_start();
    end_headless_game();
    ASSERT_TRUE(start_headless_game(SCENARIO_1939, true));
    clear_statuses();
    phasing_side = r.phasing;
    nation_table[r.nation].status = STATUS_CAPITAL_LOST;
    EXPECT_EQ(messages_at_player_turn_start(), without + (r.warned ? 1 : 0));
    end_headless_game();
  }
}

TEST_F(TurnFrame, RussianWinterIsOfferedForPostponementOnlyBelowTheDiceTotal) {
  // Four dice of 1, 1, 2, 2 and one more: a total of 7.
  struct row {
    int germans;
    bool answer;
    bool asked;
    int winter;
  } const rows[] = {
      {7, true, false, 1},  // 7 is not below 7: the winter comes
      {6, true, true, 2},   // postponed
      {6, false, true, 1},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.germans * 10 + r.answer);
    ASSERT_TRUE(start_headless_game(SCENARIO_1939, true));
    clear_statuses();
    turn_number = 7;  // a winter
    russian_winter = 0;
    nation_table[NATION_USSR].relation[NATION_GERMANY] = REL_AT_WAR;
    nation_table[NATION_GERMANY].relation[NATION_USSR] = REL_AT_WAR;
    put_germans_in_the_ussr(r.germans);
    const int dice[] = {1, 1, 2, 2};
    script_die_rolls(dice, 4);
    {
      dialog_answers answers;
      answers.yes_no = {r.answer};
      start_game_turn();
      EXPECT_EQ(answers.count(shown_kind::question) > 0, r.asked);
    }
    EXPECT_EQ(russian_winter, r.winter);
    clear_scripted_rolls();
    end_headless_game();
  }
}

// The autumn turn ends and the winter turn begins with no Axis unit in the
// USSR, so the question always comes. A person playing the Allies here would
// postpone the winter; the computer playing them answers No before anyone
// can, and the winter applies.
TEST_F(TurnFrame, AComputerPlayingTheAlliesAnswersTheRussianWinterQuestionNo) {
  struct row {
    int computer;
    int winter;
  } const rows[] = {
      {SIDE_ALLIES, 1},
      {SIDE_AXIS, 2},  // the Allies' player postpones
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.computer);
    ASSERT_TRUE(start_headless_game(SCENARIO_1939, true));
    clear_statuses();
    computer_control = r.computer;
    turn_number = 6;
    first_side = SIDE_AXIS;
    phasing_side = SIDE_ALLIES;  // the second player turn of the autumn ends
    game_just_loaded = 1;        // no save question
    russian_winter = 0;
    nation_table[NATION_USSR].relation[NATION_GERMANY] = REL_AT_WAR;
    nation_table[NATION_GERMANY].relation[NATION_USSR] = REL_AT_WAR;
    {
      dialog_answers answers;
      answers.yes_no = {true};
      end_player_turn();
    }
    EXPECT_EQ(turn_number, 7);
    EXPECT_EQ(russian_winter, r.winter);
    EXPECT_EQ(input_queue, nullptr);  // the computer's answer went to the question
    end_headless_game();
  }
}

TEST_F(TurnFrame, StrategicWarfareLossesAreChargedInTheTurnsOfTheLastYear) {
  struct row {
    int turn_ending;
    bool charged;
  } const rows[] = {{20, false}, {22, false}, {24, true}, {25, true}, {26, true}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.turn_ending);
    ASSERT_TRUE(start_headless_game(SCENARIO_1939, true));
    clear_statuses();
    turn_number = r.turn_ending;
    first_side = SIDE_AXIS;
    phasing_side = SIDE_ALLIES;  // the second player turn ends
    game_just_loaded = 1;        // no save question
    nation_table[NATION_BRITAIN].brps = 100;
    for (std::int32_t& loss : sw_brp_losses) loss = 0;
    sw_brp_losses[NATION_BRITAIN - 1] = 10;
    // At turn 25 the year's war at sea is resolved first: German submarines
    // with no escorts against them make Britain's loss.
    sw_submarines = 40;
    sw_asw = sw_sac = sw_interceptors = 0;
    {
      dialog_answers answers;
      end_player_turn();
    }
    EXPECT_EQ(turn_number, r.turn_ending + 1);
    int loss = sw_brp_losses[NATION_BRITAIN - 1];
    EXPECT_GT(loss, 0);
    EXPECT_EQ(nation_table[NATION_BRITAIN].brps, r.charged ? 100 - loss : 100);
    end_headless_game();
  }
}
