// A 1942 game played through the whole program: at the Allies' grant step
// Britain sends the USA BRPs by sea, the USA sends the USSR Lend-Lease over
// the Persian route and sails a Murmansk convoy, which a British fleet
// joins beyond its escort; the Lend-Lease reaches the USSR at the next
// Allied grant step.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/step_dispatch.h"
#include "model/map/hex_geometry.h"
#include "model/map/stacking.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/grants_work.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "platform/dos.h"
#include "strategy/grants/murmansk_convoy.h"
#include "strategy/production/year_factor.h"
#include "tests/support/program_run.h"
#include "tests/support/setup_player.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int TEST_STOP = 77;
constexpr unsigned NEW_GAME = 13;
constexpr int GIBRALTAR_X = 4, GIBRALTAR_Y = 26, MALTA_X = 19, MALTA_Y = 32;

class grants_play : public ui_test {};

bool in_allied_grant_step() {
  return current_mode == MODE_CONSTRUCTION && current_sub_mode == SUB_BUILD_GRANTS && phasing_side == SIDE_ALLIES &&
         dialog_mode == DIALOG_NONE;
}

// An unused 9-factor fleet of the nation, brought to the top of a hex of its
// own where it may escort a grant: a port of the nation's for Britain, a US
// Box cell for the USA. False when the nation has none there.
bool escort_ready(int nation, int& fx, int& fy) {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      const hex_rec& h = hex_at(x, y);
      if (hex_owner(h) != nation || (nation != NATION_USA && !(h.terrain_word & HEX_PORT))) continue;
      if ((x == GIBRALTAR_X && y == GIBRALTAR_Y) || (x == MALTA_X && y == MALTA_Y)) continue;
      if (x == CONVOY_BOX_X && y == CONVOY_BOX_Y) continue;
      for (stack_rec* u = h.units; u; u = u->next)
        if (u->kind == KIND_NAVAL && u->controller == nation && u->used == USE_NONE && u->type &&
            u->type->naval_factors == 9) {
          bring_unit_to_top(u, x, y);
          fx = x;
          fy = y;
          return true;
        }
    }
  return false;
}

// An unused British fleet, of any size, brought to the top of its port on
// the Atlantic: it may join a convoy beyond its escorts.
bool convoy_fleet_ready(int& fx, int& fy) {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      if (hex_owner(hex_at(x, y)) == 0 || !(hex_water_fronts(hex_at(x, y)) & FRONT_WEST)) continue;
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->kind == KIND_NAVAL && u->nationality == NATION_BRITAIN && u->used == USE_NONE) {
          bring_unit_to_top(u, x, y);
          fx = x;
          fy = y;
          return true;
        }
    }
  return false;
}

void click_flag_of(int nation) {
  const grants_work_rec* w = grants_work();
  for (int k = 0; k < w->flag_count; k++)
    if (w->flag_nations[k] == nation) click_at(148 - 35 * w->flag_count + 125 + 70 * k + 27, 395);
}

// One move of the player: done when it has acted.
using action = std::function<bool()>;

action when_dialog(int mode, std::function<void()> answer) {
  return [mode, answer] {
    if (dialog_mode != mode) return false;
    answer();
    return true;
  };
}
// The amount asked for, or the most allowed; the amount chosen is kept.
action number(int n, int* chosen = nullptr) {
  return when_dialog(DIALOG_NUMBER, [n, chosen] {
    chooser_value = n < chooser_max ? n : chooser_max;
    if (chosen) *chosen = chooser_value;
    press_key('d');
  });
}
action grid_column(int column) {
  return when_dialog(DIALOG_RADIO_GRID, [column] {
    grid_row_bytes[0] = static_cast<std::uint8_t>(column);
    press_key('o');
  });
}
action answer(char key) {
  return when_dialog(DIALOG_YES_NO, [key] { press_key(static_cast<unsigned char>(key)); });
}
// Acts once the step waits for the player in the state the move needs (a
// dialog closing hands back to the step only a little later).
action in_step(std::function<bool(const grants_work_rec&)> ready, std::function<void()> act) {
  return [ready, act] {
    if (!in_allied_grant_step() || !ready(*grants_work())) return false;
    act();
    return true;
  };
}
bool choosing(const grants_work_rec& w) { return w.stage == GRANT_STAGE_CHOOSE && w.recipient == 0; }
action grantor(int nation) {
  return in_step([](const grants_work_rec& w) { return choosing(w) && w.grantor == 0; },
                 [nation] { click_flag_of(nation); });
}
action recipient(int nation) {
  return in_step([](const grants_work_rec& w) { return choosing(w) && w.grantor != 0; },
                 [nation] { click_flag_of(nation); });
}
// A click on the map where the nation's escort waits.
action escort(int nation) {
  return in_step([](const grants_work_rec& w) { return w.stage != GRANT_STAGE_CHOOSE && w.escorts_needed > 0; },
                 [nation] {
                   int x = 0, y = 0;
                   if (escort_ready(nation, x, y)) dispatch_hex_click(0, x, y, 1);
                 });
}

int units_in(int x, int y) {
  int count = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) count++;
  return count;
}

struct treasuries {
  int britain, usa, ussr;
};
treasuries now() {
  return {nation_table[NATION_BRITAIN].brps, nation_table[NATION_USA].brps, nation_table[NATION_USSR].brps};
}

}  // namespace

// The grant steps of a 1942 game reached through the whole player turn.
TEST_F(grants_play, EachKindOfGrantIn1942) {
  enum stage { TO_FIRST_STEP, GRANTING, TO_NEXT_STEP, FINISHED } at = TO_FIRST_STEP;
  treasuries before{}, after_step{}, before_delivery{}, after_delivery{};
  int srs_before[MAJOR_COUNT] = {}, srs_after[MAJOR_COUNT] = {};
  int persian = 0, convoy_expected = 0, us_pending = 0, to_usa = 0, lend_lease = 0, convoy = 0;
  int convoy_before = 0, convoy_after = 0;
  bool escorts_found = true;
  std::vector<action> script;
  std::size_t next = 0;
  int answered = DIALOG_NONE;
  long pumps = 0;
  auto in_game = [&] {
    if (setup_player_busy()) return;
    // The next Allied grant step never came, or a move waits for a dialog
    // that never shows.
    if (turn_number > 16 || ++pumps > 1000000) dos_exit(TEST_STOP);
    switch (at) {
      case TO_FIRST_STEP:
        if (!in_allied_grant_step()) break;
        before = now();
        std::copy(std::begin(sr_left), std::end(sr_left), srs_before);
        {
          int x, y;
          escorts_found = escort_ready(NATION_BRITAIN, x, y) && escort_ready(NATION_USA, x, y);
        }
        if (!escorts_found) dos_exit(TEST_STOP);
        script = {
            // Britain to the USA by sea: 10 BRPs, one escort from a British port.
            grantor(NATION_BRITAIN), recipient(NATION_USA), number(10, &to_usa), escort(NATION_BRITAIN),
            // The USA's Lend-Lease to the USSR: 20 BRPs over the Persian route.
            grantor(NATION_USA), recipient(NATION_USSR), grid_column(1), answer('y'), number(20, &lend_lease),
            escort(NATION_USA),
            // The USA's convoy of 20 BRPs; Done books it, with no ASW sent along.
            grantor(NATION_USA), recipient(NATION_USSR), grid_column(2), number(20, &convoy), escort(NATION_USA),
            // A British fleet joins the convoy beyond its escorts.
            in_step([](const grants_work_rec& w) { return w.stage == GRANT_STAGE_MURMANSK && w.escorts_needed == 0; },
                    [&] {
              int x = 0, y = 0;
              convoy_before = units_in(CONVOY_BOX_X, CONVOY_BOX_Y);
              if (convoy_fleet_ready(x, y)) dispatch_hex_click(0, x, y, 1);
              convoy_after = units_in(CONVOY_BOX_X, CONVOY_BOX_Y);
            }),
            in_step([](const grants_work_rec& w) { return w.stage == GRANT_STAGE_MURMANSK && w.escorts_needed == 0; },
                    [&] {
              persian = persian_route_nation;
              us_pending = nation_table[NATION_USA].lend_lease_pending;
              press_key('d');
            }),
            number(0),
            // Done again sails the convoy: with no German fleet or aircraft in
            // the Murmansk box only the submarines there can sink anything.
            in_step([](const grants_work_rec& w) { return choosing(w) && w.grantor == 0 && murmansk_convoy_pending; },
                    [&] {
              int asw = times_year_factor(murmansk_asw);
              int subs_left = murmansk_subs > asw ? murmansk_subs - asw : 0;
              convoy_expected = hex_at(MURMANSK_BOX_X, MURMANSK_BOX_Y).units ? -1 : convoy - 3 * subs_left;
              press_key('d');
            }),
        };
        at = GRANTING;
        return;
      case GRANTING:
        if (next < script.size()) {
          if (script[next]()) next++;
          return;
        }
        // The convoy sails, its escorts go home and the player turn ends:
        // each notice and question is answered once, even while its
        // pressed button is still showing.
        if (dialog_mode == DIALOG_NONE) {
          answered = DIALOG_NONE;
          if (current_mode == MODE_CONSTRUCTION) return;
        } else {
          if (dialog_mode != answered) press_key(dialog_mode == DIALOG_YES_NO ? 'n' : dialog_mode == DIALOG_NUMBER ? 'd' : 'o');
          answered = dialog_mode;
          return;
        }
        after_step = now();
        std::copy(std::begin(sr_left), std::end(sr_left), srs_after);
        at = TO_NEXT_STEP;
        break;
      case TO_NEXT_STEP:
        if (current_mode == MODE_CONSTRUCTION && current_sub_mode == SUB_BUILD_UNITS && phasing_side == SIDE_ALLIES)
          before_delivery = now();
        if (!in_allied_grant_step()) break;
        after_delivery = now();
        at = FINISHED;
        dos_exit(TEST_STOP);
        return;
      case FINISHED:
        return;
    }
    answer_or_press_done();
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(2), setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  ASSERT_TRUE(escorts_found) << "no 9-factor fleets at home";
  ASSERT_EQ(at, FINISHED) << "the next Allied grant step never came";
  ASSERT_EQ(next, script.size());

  ASSERT_GT(to_usa, 0);
  ASSERT_GT(lend_lease, 0);
  ASSERT_GT(convoy, 0);
  EXPECT_EQ(persian, NATION_USA);
  EXPECT_EQ(us_pending, lend_lease);
  EXPECT_EQ(after_step.britain, before.britain - to_usa);
  EXPECT_EQ(after_step.usa, before.usa + to_usa - lend_lease - convoy - 25) << "the Persian route costs 25";
  ASSERT_GE(convoy_expected, 0) << "German forces waited in the Murmansk box";
  EXPECT_EQ(after_step.ussr, before.ussr + convoy_expected) << "the convoy arrived; the Lend-Lease is on its way";
  EXPECT_EQ(convoy_after, convoy_before + 1) << "the further fleet sails with the convoy";
  EXPECT_EQ(srs_after[NATION_BRITAIN], srs_before[NATION_BRITAIN] - 2) << "an SR for its escort and its further fleet";
  EXPECT_EQ(srs_after[NATION_USA], srs_before[NATION_USA] - 2) << "an SR for each escort";

  EXPECT_EQ(after_delivery.ussr, before_delivery.ussr + lend_lease) << "the Lend-Lease arrives with the next grant step";
  EXPECT_EQ(after_delivery.usa, before_delivery.usa);
  EXPECT_EQ(after_delivery.britain, before_delivery.britain);
}
