// The computer's set-up of a new game played by the whole program: the area
// placements go slot by slot, each from its own count, so that every kind
// of counter reaches the front the set-up sends it to.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "platform/dos.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/windows.h"
#include "tests/support/program_run.h"
#include "tests/support/ui_fixture.h"

namespace {

constexpr int TEST_STOP = 77;
constexpr unsigned AXIS_COMPUTER = 6, ALLIES_COMPUTER = 8, NEW_GAME = 13;

class setup_deployments : public ui_test {};

int handled_nation() {
  // A unit's dialog opened during the set-up stands over it.
  const bool setting_up = current_mode == MODE_SETUP || pushed_mode == MODE_SETUP;
  const setup_work_rec* work = setting_up ? setup_work() : nullptr;
  return work ? work->nation : 0;
}

// Sets up a new game of the scenario (1..4) with both sides computer-run
// until the nation's set-up is over, then checks what it placed; `watch`
// looks on at every pump of the game before that.
void after_setup_of(int scenario_box, int nation, const std::function<void()>& check,
                    const std::function<void()>& watch = [] {}) {
  bool seen = false, checked = false;
  auto in_game = [&] {
    if (!checked) watch();
    if (checked || input_queue || replaying_input || input_pending()) return;
    seen |= handled_nation() == nation;
    if (seen && handled_nation() != nation) {
      checked = true;
      check();
      dos_exit(TEST_STOP);
    }
    // An air base the computer places opens a dialog over its set-up.
    if (dialog_mode == DIALOG_MESSAGE) answer_or_press_done();
  };
  program_end end = run_whole_program(
      {}, setup_then({setup_scenario_box(scenario_box), setup_button(AXIS_COMPUTER), setup_button(ALLIES_COMPUTER),
                      setup_button(NEW_GAME)},
                     in_game));
  // What the checks inside the game reported was caught with its output.
  std::fputs(end.printed.c_str(), stdout);
  EXPECT_TRUE(checked) << "the set-up went past nation " << nation;
  EXPECT_EQ(end.status, TEST_STOP) << end.printed;
}

int pool_units(int nation, int slot) { return unit_list_length(nation_table[nation].pool[slot]); }

// Germany's 1942 panzer divisions (slot 5) go with the panzer corps to the
// fronts of objectives 42 and 4, beyond Germany's own hexes; none is left
// in the pool or stood at home.
TEST_F(setup_deployments, Germany1942SendsEveryPanzerToTheFront) {
  after_setup_of(2, NATION_GERMANY, [] {
    EXPECT_EQ(pool_units(NATION_GERMANY, 5), 0) << "every panzer division placed";
    int panzers = 0, front = 0;
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y)
        for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
          if (u->nationality == NATION_GERMANY && u->kind == KIND_GROUND && u->type &&
              u->type->category == CATEGORY_ARMOR) {
            ++panzers;
            if (hex_owner(hex_at(x, y)) != NATION_GERMANY) ++front;
          }
    EXPECT_GE(panzers, 6);
    EXPECT_EQ(front, panzers) << "no panzer was stood at home";
  });
}

// Germany's 1942 air factors all go on the map (its six 5-factor counters
// take the 30), and the air chooser never opens on the computer's set-up: a
// pick of a slot it had emptied would open it, and while it stands the map
// takes no placement.
TEST_F(setup_deployments, Germany1942PlacesEveryAirFactor) {
  int chooser_pumps = 0;
  after_setup_of(
      2, NATION_GERMANY,
      [] {
        int on_map = 0;
        for (int x = 0; x < MAP_COLUMNS; ++x)
          for (int y = 0; y < MAP_ROWS; ++y)
            for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
              if (u->nationality == NATION_GERMANY && u->kind == KIND_AIR && u->type) on_map += u->type->factors;
        EXPECT_EQ(on_map, 30) << "German air factors on the map";
        EXPECT_EQ(unit_list_length(nation_table[NATION_GERMANY].pool[9]), 0) << "every 5-factor counter placed";
      },
      [&] {
        const setup_work_rec* work = handled_nation() == NATION_GERMANY ? setup_work() : nullptr;
        if (work && work->factor_chooser) ++chooser_pumps;
      });
  EXPECT_EQ(chooser_pumps, 0) << "pumps with the air chooser open";
}

}  // namespace
