// Rules of the year start and the USSR's fall that ask the players: the
// sharing of a minor two allies took together, and the garrison the Axis
// owes Russia once the USSR has fallen.
#include <gtest/gtest.h>

#include <deque>

#include "model/rules/russia_counts.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "platform/host.h"
#include "strategy/conquest/ussr_collapse.h"
#include "strategy/production/year_start.h"
#include "tests/support/program_run.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

class year_start_rules_test : public ui_test {
 protected:
  int boxes = 0;
  int choosers = 0;
  int last_chooser_max = -1;
  std::deque<int> choices;

  void SetUp() override {
    ui_test::SetUp();
    computer_control = 0;
  }
  void TearDown() override {
    computer_control = 0;
    ui_test::TearDown();
  }
  // Message boxes are read and closed; each chooser gets the next choice.
  void answer_dialogs() {
    std::uint64_t quiet_until = 0;
    on_next_pumps([this, quiet_until]() mutable {
      if (input_pending() || host_clock_ms() < quiet_until) return false;
      if (dialog_mode == DIALOG_NUMBER) {
        const window_rec* w = find_window(1);
        const button_rec* plus = find_button(1, 1);
        if (!choices.empty() && chooser_value < choices.front() && w && plus) {
          host_queue_mouse_press(2, w->x0 + plus->x0 + 4, w->y0 + plus->y0 + 4);
        } else {
          last_chooser_max = chooser_max;
          choosers++;
          if (!choices.empty()) choices.pop_front();
          host_queue_key('d', 0);
        }
        quiet_until = host_clock_ms() + 300;
      } else if (dialog_mode != DIALOG_NONE) {
        boxes++;
        host_queue_key('\r', 0);
        quiet_until = host_clock_ms() + 300;
      }
      return false;
    });
  }
};

void city(synthetic_world& w, int x, int y, int owner, int controller) {
  w.set_hex(x, y, owner, controller);
  hex_at(x, y).terrain_word |= HEX_CITY;
}

TEST_F(year_start_rules_test, AlliesTakingAMinorTogetherMayShareItsBrps) {
  synthetic_world w;
  w.standard_alignments();
  nation_rec& minor = nation_table[20];
  minor.status = STATUS_CONQUERED;
  minor.occupier = NATION_BRITAIN;
  minor.occupied = 1;
  minor.brp_base = 30;
  nation_table[NATION_BRITAIN].brps = 100;
  nation_table[NATION_FRANCE].brps = 50;
  city(w, 10, 10, 20, NATION_BRITAIN);
  w.set_hex(11, 10, 20, NATION_FRANCE);  // not a city: does not count
  city(w, 12, 10, 20, NATION_GERMANY);   // another alignment: the scan goes on
  city(w, 13, 10, 20, NATION_FRANCE);
  int first = 0, second = 0;
  EXPECT_EQ(cooperative_conquest_partners(20, first, second), 1);
  EXPECT_EQ(first, NATION_BRITAIN);
  EXPECT_EQ(second, NATION_FRANCE);
  choices = {20};  // a right click on plus adds ten
  answer_dialogs();
  split_cooperative_conquest();
  EXPECT_EQ(choosers, 1);
  EXPECT_EQ(last_chooser_max, 30) << "up to the minor's whole base";
  EXPECT_EQ(nation_table[NATION_BRITAIN].brps, 80);
  EXPECT_EQ(nation_table[NATION_FRANCE].brps, 70);
  // A computer-run giver gives nothing, without asking.
  computer_control = 1;
  choosers = 0;
  split_cooperative_conquest();
  EXPECT_EQ(choosers, 1);
  EXPECT_EQ(nation_table[NATION_BRITAIN].brps, 80);
  computer_control = 0;
  // Partners at war with each other share nothing.
  w.at_war(NATION_BRITAIN, NATION_FRANCE);
  choosers = 0;
  split_cooperative_conquest();
  EXPECT_EQ(choosers, 0);
}

TEST_F(year_start_rules_test, TheGarrisonOfAFallenRussia) {
  synthetic_world w;
  w.standard_alignments();
  w.fill(25, 0, 40, 20, NATION_USSR, NATION_GERMANY);
  hex_at(30, 5).terrain_word |= HEX_OBJECTIVE;
  nation_table[NATION_GERMANY].brps = 100;
  answer_dialogs();
  EXPECT_EQ(check_russian_garrison(), 0) << "the USSR still fights";
  EXPECT_EQ(boxes, 0);
  w.set_order(NATION_USSR, ORDER_CONQUERED_IN_ALLIED_TURN);
  nation_table[NATION_USSR].occupier = NATION_GERMANY;
  stack_rec* ground = w.place(31, 5, KIND_GROUND, NATION_GERMANY, 35);
  w.place(32, 5, KIND_AIR, NATION_GERMANY, 10);
  EXPECT_EQ(check_russian_garrison(), 0) << "45 factors, 35 of them ground";
  EXPECT_EQ(boxes, 0);
  stack_rec* garrison = w.pool_unit(NATION_USSR, 3, KIND_GROUND, 1);
  ground->type->factors = 25;  // 35 factors, 25 ground
  EXPECT_EQ(check_russian_garrison(), 1);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(nation_table[NATION_GERMANY].brps, 85);
  EXPECT_EQ(w.where(garrison), "hex 30,5") << "the first Soviet objective";
  EXPECT_TRUE(hex_has_nationless_ground_unit(30, 5));
  ground->type->factors = 32;  // enough ground, too few in all
  // Every objective garrisoned: the BRPs are still lost.
  EXPECT_EQ(check_russian_garrison(), 0);
  EXPECT_EQ(boxes, 2);
  EXPECT_EQ(nation_table[NATION_GERMANY].brps, 70);
}

}  // namespace
