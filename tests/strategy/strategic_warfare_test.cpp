// The year's strategic warfare: submarines against ASW by the year's
// strength, the Axis dividing the Allied loss from 1943, bombers against
// interceptors, and German air units given up to the interceptors by clicks
// on the map.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "platform/host.h"
#include "strategy/strategic_warfare/strategic_warfare.h"
#include "tests/support/game_screen.h"
#include "tests/support/program_run.h"
#include "tests/support/test_map.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/windows.h"

namespace {

// What the player does at each question, in turn: a number to choose, or a
// hex to click while Germany gives up air units.
struct answer {
  // CHOOSE uses only value, the number to reach in a chooser. CLICK_HEX uses only x and y.
  enum { CHOOSE, CLICK_HEX } kind;
  int value, x, y;
};

class strategic_warfare_test : public game_screen_test {
 protected:
  // Answers are taken from the front in order, and each is removed once it has been given.
  std::deque<answer> answers;
  int boxes = 0;
  // chooser_max is recorded as each of the first four choosers closes. choosers counts every
  // chooser, including any past the fourth.
  int chooser_maxima[4] = {};
  int choosers = 0;

  // The shared globals start at zero, and the view is set to the top corner of the map so that
  // click_hex's pixel arithmetic lands on the hex meant.
  void SetUp() override {
    game_screen_test::SetUp();
    load_button_font("small11.fgf");
    load_dialog_fonts("message.fgf");
    computer_control = 0;
    sw_submarines = sw_asw = sw_sac = sw_interceptors = 0;
    interceptor_air_due = interceptor_air_held = 0;
    nation_table[NATION_GERMANY].air_to_place = 10;
    nation_table[NATION_USA].brps = 200;
    whole_map_view = 0;
    view_column = view_row = 0;
    redraw_window(WIN_MAP);
  }
  // sw_brp_losses is also cleared here, since the tests read it as a fresh total.
  void TearDown() override {
    sw_submarines = sw_asw = sw_sac = sw_interceptors = 0;
    interceptor_air_due = interceptor_air_held = 0;
    for (int& loss : sw_brp_losses) loss = 0;
    game_screen_test::TearDown();
  }

  void click_hex(int x, int y) {
    int px = 0, py = 0;
    hex_to_view_pixel(x, y, &px, &py);
    // The hex's pixel in the view is moved by fixed offsets and then by the view's place on the
    // screen.
    host_queue_mouse_press(1, px + 27 + VIEW_SCREEN_LEFT, py + 31 + VIEW_SCREEN_TOP);
  }
  // Every message box is read and closed; the choosers and the map get the answers in turn.
  void resolve_answering() {
    // quiet_until is copied into the mutable lambda, so the one copy lives on across calls and
    // holds the time before which nothing more is done.
    std::uint64_t quiet_until = 0;
    on_next_pumps([this, quiet_until]() mutable {
      // A pressed button shows for a moment, and the game polls meanwhile:
      // each answer is given once.
      if (input_pending() || host_clock_ms() < quiet_until) return false;
      const std::uint64_t answered = host_clock_ms() + 300;
      if (dialog_mode == DIALOG_NUMBER) {
        const window_rec* w = find_window(1);
        const button_rec* plus = find_button(1, 1);
        // The plus button is clicked once per quiet spell until chooser_value reaches the answer,
        // and then the chooser is closed with 'd'. A value already above the answer is accepted as
        // it stands.
        if (chooser_value < answers.front().value && w && plus) {
          host_queue_mouse_press(1, w->x0 + plus->x0 + 4, w->y0 + plus->y0 + 4);
          quiet_until = answered;
          return false;
        }
        if (choosers < 4) chooser_maxima[choosers] = chooser_max;
        choosers++;
        answers.pop_front();
        host_queue_key('d', 0);
        quiet_until = answered;
      } else if (dialog_mode != DIALOG_NONE) {
        boxes++;
        host_queue_key('\r', 0);
        quiet_until = answered;
      } else if (current_mode == MODE_SW_LOSSES && !answers.empty() && answers.front().kind == answer::CLICK_HEX) {
        click_hex(answers.front().x, answers.front().y);
        answers.pop_front();
        quiet_until = answered;
      }
      return false;
    });
    // The callback is in place before resolution starts, so it can answer every question the
    // resolution asks.
    resolve_strategic_warfare();
  }
};

TEST_F(strategic_warfare_test, SubmarinesAgainstAswByTheYearsStrength) {
  struct row {
    const char* name;
    int turn, subs, asw;
    // The expectations follow the turn. With 12 submarines against 4 ASW in 1940, 8 submarines and
    // no ASW are left, and Britain loses 24. Turns 0 and 7 expect no boxes and turn 8 expects two.
    int subs_after, asw_after, britain_loss, boxes;
  } const rows[] = {
      {"1940: twelve against four", 4, 12, 4, 8, 0, 24, 1},
      {"1943: ten ASW stop fifteen", 16, 15, 10, 0, 0, 0, 2},
      {"1943: six against ten", 16, 6, 10, 0, 6, 0, 2},
      {"1944: ten ASW stop twenty", 20, 20, 10, 0, 0, 0, 2},
      {"1946: ten ASW stop only ten", 28, 11, 10, 1, 0, 0, 2},
      {"1939: nothing said of the failure before 1941", 0, 2, 5, 0, 3, 0, 0},
      {"1940's last turn: still nothing said", 7, 2, 5, 0, 3, 0, 0},
      {"1941's first turn: both failures said", 8, 2, 5, 0, 3, 0, 2},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    turn_number = r.turn;
    sw_submarines = r.subs;
    sw_asw = r.asw;
    sw_sac = sw_interceptors = 0;
    boxes = 0;
    // 1946 divides a quartered surplus of 0 with the USA.
    answers = {{answer::CHOOSE, 0, 0, 0}};
    resolve_answering();
    EXPECT_EQ(sw_submarines, r.subs_after);
    EXPECT_EQ(sw_asw, r.asw_after);
    // sw_brp_losses is indexed by nation minus one.
    EXPECT_EQ(sw_brp_losses[NATION_BRITAIN - 1], r.britain_loss);
    EXPECT_EQ(boxes, r.boxes);
  }
}

TEST_F(strategic_warfare_test, From1943TheAxisDividesTheAlliedLoss) {
  turn_number = 16;
  sw_submarines = 12;
  sw_asw = 4;
  answers = {{answer::CHOOSE, 2, 0, 0}};
  resolve_answering();
  // The numbers fit three BRPs for each factor. Choosing 2 of the surplus of 6 gives the USA 2 × 3
  // = 6, and the other 4 give Britain 12.
  EXPECT_EQ(chooser_maxima[0], 6) << "a surplus of six factors";
  EXPECT_EQ(sw_brp_losses[NATION_USA - 1], 6);
  EXPECT_EQ(sw_brp_losses[NATION_BRITAIN - 1], 12);
  EXPECT_EQ(sw_submarines, 6);
  // With Britain fallen the USA bears it all, without a question.
  nation_table[NATION_BRITAIN].status = STATUS_CONQUERED;
  sw_submarines = 12;
  sw_asw = 4;
  choosers = 0;
  // The answer queue is already empty from the first round, so a chooser coming up here would go
  // unanswered and be counted.
  resolve_answering();
  EXPECT_EQ(choosers, 0);
  EXPECT_EQ(sw_brp_losses[NATION_USA - 1], 18);
  EXPECT_EQ(sw_brp_losses[NATION_BRITAIN - 1], 0);
}

// Unopposed bombers cost Germany twice their factors in BRPs, a quarter of
// that from 1945 (turn 25) on.
TEST_F(strategic_warfare_test, UnopposedBombersCostAQuarterFrom1945) {
  const struct {
    int turn, loss;
  } rows[] = {{24, 8}, {25, 2}};
  // Four bombers with no interceptors: 8 at turn 24, and a quarter of that, 2, at turn 25.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.turn);
    turn_number = r.turn;
    sw_sac = 4;
    sw_interceptors = 0;
    nation_table[NATION_GERMANY].air_to_place = 40;  // more than the interceptors need: no air is taken
    resolve_answering();
    EXPECT_EQ(sw_brp_losses[NATION_GERMANY - 1], r.loss);
    EXPECT_EQ(choosers, 0);
  }
}

TEST_F(strategic_warfare_test, BombersOutnumberingInterceptorsTakeGermanAirFactors) {
  turn_number = 8;
  sw_interceptors = 5;
  sw_sac = 8;
  put_test_unit(3, 3, KIND_AIR, NATION_GERMANY, 3);
  put_test_unit(5, 3, KIND_AIR, NATION_GERMANY, 4);
  put_test_unit(7, 3, KIND_AIR, NATION_GERMANY, 6);
  put_test_unit(7, 3, KIND_GROUND, NATION_GERMANY, 3);  // covers the air unit below it
  put_test_unit(9, 3, KIND_AIR, NATION_ITALY, 5);
  current_mode = MODE_COMBAT;
  current_sub_mode = 10;
  // The first two clicks land on the German air unit under a ground unit and on the Italian one,
  // and both stay on the map. Then come the 3 at (3,3), a chooser set to 3, the 4 at (5,3) and a
  // chooser set to 2.
  answers = {{answer::CLICK_HEX, 0, 7, 3}, {answer::CLICK_HEX, 0, 9, 3}, {answer::CLICK_HEX, 0, 3, 3},
             {answer::CHOOSE, 3, 0, 0},    {answer::CLICK_HEX, 0, 5, 3}, {answer::CHOOSE, 2, 0, 0}};
  resolve_answering();
  // The empty queue shows that every planned click and choice was asked for.
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(sw_brp_losses[NATION_GERMANY - 1], 6);
  EXPECT_EQ(sw_sac, 3);
  EXPECT_EQ(chooser_maxima[0], 3);
  EXPECT_EQ(chooser_maxima[1], 2) << "two factors still owed";
  // Without smaller counters in the pool both units went whole: 3 + 4.
  EXPECT_EQ(hex_at(3, 3).units, nullptr);
  EXPECT_EQ(hex_at(5, 3).units, nullptr);
  EXPECT_NE(hex_at(7, 3).units, nullptr);
  EXPECT_NE(hex_at(9, 3).units, nullptr);
  // The 3 and 4 given up bring the interceptors from 5 to 7, and interceptor_air_held follows.
  EXPECT_EQ(sw_interceptors, 7);
  EXPECT_EQ(interceptor_air_held, 7);
  EXPECT_EQ(nation_table[NATION_GERMANY].air_to_place, 10) << "the eliminations' factors go to the interceptors";
  EXPECT_EQ(interceptor_air_due, 5);
  // The mode and sub-mode in force before resolution are back once it ends.
  EXPECT_EQ(current_mode, MODE_COMBAT);
  EXPECT_EQ(current_sub_mode, 10);
  EXPECT_EQ(dialog_done, 0);
}

TEST_F(strategic_warfare_test, AComputerAxisGivesUpItsAirUnitsByItself) {
  turn_number = 8;
  sw_sac = 2;
  // Set to 0 again at the end, as SetUp also does for the other tests.
  computer_control = 2;
  put_test_unit(3, 3, KIND_AIR, NATION_GERMANY, 2);
  put_test_unit(5, 3, KIND_AIR, NATION_GERMANY, 2);
  put_test_unit(6, 3, KIND_AIR, NATION_GERMANY, 4);
  put_test_unit(8, 3, KIND_AIR, NATION_GERMANY, 3);
  current_mode = MODE_COMBAT;
  resolve_answering();
  EXPECT_EQ(choosers, 0) << "the computer takes the most it may";
  EXPECT_EQ(hex_at(3, 3).units, nullptr);
  EXPECT_EQ(hex_at(5, 3).units, nullptr);
  // The last factor owed: the 4 is changed for the 2 that went back to the pool.
  ASSERT_NE(hex_at(6, 3).units, nullptr);
  EXPECT_EQ(unit_factors(hex_at(6, 3).units), 2);
  EXPECT_NE(hex_at(8, 3).units, nullptr) << "five factors were owed";
  // The four German air units at (3,3), (5,3), (6,3) and (8,3) carry 2, 2, 4 and 3 factors. Those
  // at (3,3) and (5,3) go off the map and the one at (6,3) drops from 4 to 2, so 2 + 2 + 2 = 6
  // interceptors are given up, as the earlier test's 3 + 4 gave 7.
  EXPECT_EQ(sw_interceptors, 6);
  EXPECT_EQ(current_mode, MODE_COMBAT);
  computer_control = 0;
}

TEST_F(strategic_warfare_test, GermanAirToPlaceDecidesWhatTheInterceptorsTake) {
  struct row {
    const char* name;
    int to_place, held;
    int to_place_after, held_after, interceptors_after, due_after;
  } const rows[] = {
      {"exactly five short: five to place become interceptors", 25, 0, 20, 5, 5, 0},
      {"fewer than five short: owed", 22, 5, 22, 5, 0, 2},
      {"five short with nothing to place", 0, 25, 0, 25, 0, 0},
  };
  // One bomber and no interceptors cost Germany 2 in every row. 25 to place gives 5 to the
  // interceptors and leaves 20. With 22 to place, 2 are recorded as owed and nothing moves. With
  // nothing to place, nothing changes.
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    turn_number = 8;
    sw_interceptors = 0;
    sw_sac = 1;
    nation_table[NATION_GERMANY].air_to_place = static_cast<std::uint8_t>(r.to_place);
    interceptor_air_held = r.held;
    interceptor_air_due = 0;
    resolve_answering();
    EXPECT_EQ(sw_brp_losses[NATION_GERMANY - 1], 2);
    EXPECT_EQ(nation_table[NATION_GERMANY].air_to_place, r.to_place_after);
    EXPECT_EQ(interceptor_air_held, r.held_after);
    EXPECT_EQ(sw_interceptors, r.interceptors_after);
    EXPECT_EQ(interceptor_air_due, r.due_after);
  }
}

TEST_F(strategic_warfare_test, IneffectiveBombersGiveHeldAirBack) {
  turn_number = 12;
  sw_interceptors = 6;
  sw_sac = 4;
  interceptor_air_held = 7;
  // Six interceptors against four bombers leave 2 interceptors and no bombers, and 5 held factors
  // go back to Germany's air to place, 10 to 15.
  resolve_answering();
  EXPECT_EQ(sw_interceptors, 2);
  EXPECT_EQ(sw_sac, 0);
  EXPECT_EQ(sw_brp_losses[NATION_GERMANY - 1], 0);
  EXPECT_EQ(nation_table[NATION_GERMANY].air_to_place, 15);
  EXPECT_EQ(interceptor_air_held, 2);
  // The second round takes only the 2 still held, raising the air to place to 17.
  resolve_answering();
  EXPECT_EQ(interceptor_air_held, 0) << "never below nothing";
  EXPECT_EQ(nation_table[NATION_GERMANY].air_to_place, 17);
}

TEST_F(strategic_warfare_test, NoGermanAirOnTheMapOwesTheLossWithoutWaiting) {
  turn_number = 8;
  sw_sac = 3;
  nation_table[NATION_GERMANY].air_to_place = 0;
  current_mode = MODE_COMBAT;
  // With no German air on the map and none to place, no click is waited for. The loss of 6 is
  // charged, 5 factors are left owed, and the mode is unchanged.
  resolve_answering();
  EXPECT_EQ(current_mode, MODE_COMBAT);
  EXPECT_EQ(sw_brp_losses[NATION_GERMANY - 1], 6);
  EXPECT_EQ(interceptor_air_due, 5);
}

}  // namespace
