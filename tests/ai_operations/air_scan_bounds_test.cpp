// The computer's air searches leave out the map's edges as they always
// have: the interception of defensive air support never looks at column 0
// or row 0, and the reinforcement of counter-air never at column 50.
#include <gtest/gtest.h>

#include <memory>

#include "ai_operations/air/air_operations.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "tests/support/game_harness.h"
#include "tests/support/synthetic_world.h"

namespace {

class AirScanBounds : public game_test {
 protected:
  void SetUp() override { start_headless_game(SCENARIO_1939); }
  void TearDown() override {
    world.reset();
    game_test::TearDown();
  }
  // German air on the Offensive in the West over French hexes around
  // (tx, ty); the clicks the computer replays fall in a step that takes
  // none, so that only its choice of units shows.
  void fresh_world(int tx, int ty) {
    world.reset();
    world = std::make_unique<synthetic_world>();
    world->standard_alignments();
    world->fill(0, 0, MAP_COLUMNS - 1, MAP_ROWS - 1, NATION_GERMANY, NATION_GERMANY);
    world->set_hex(tx, ty, NATION_FRANCE, NATION_FRANCE);
    world->set_land_fronts(tx, ty, FRONT_WEST);
    nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
    phasing_side = SIDE_AXIS;
    set_mode(MODE_YEAR_START, 0);
  }
  static void order(stack_rec* u, int kind, int x0, int y0, int x1, int y1) {
    u->orders = new_order();
    u->orders->kind = static_cast<std::uint8_t>(kind);
    u->orders->points[0] = {x0, y0};
    u->orders->points[1] = {x1, y1};
  }
  std::unique_ptr<synthetic_world> world;
};

TEST_F(AirScanBounds, InterceptionLeavesOutColumnZeroAndRowZero) {
  struct row {
    const char* what;
    int tx, ty, ix, iy;  // the supported hex, the interceptor's hex beside it
    bool flown;
  };
  const row rows[] = {
      {"column 1 is searched", 1, 15, 2, 15, true},
      {"column 0 is not", 0, 15, 1, 15, false},
      {"row 1 is searched", 20, 1, 21, 1, true},
      {"row 0 is not", 20, 0, 21, 0, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    fresh_world(r.tx, r.ty);
    stack_rec* support = world->place(r.tx, r.ty, KIND_AIR, NATION_FRANCE, 1, 0);
    support->mission = MISSION_GROUND_SUPPORT;
    support->origin_x = 30;
    support->origin_y = 20;
    stack_rec* interceptor = world->place(r.ix, r.iy, KIND_AIR, NATION_GERMANY, 1, 0);
    order(interceptor, AI_ORDER_INTERCEPT, 30, 20, r.tx, r.ty);
    ai_intercept_air_missions();
    EXPECT_EQ(interceptor->orders == nullptr, r.flown) << "a flown interceptor's order is spent";
  }
}

TEST_F(AirScanBounds, CounterAirIsReinforcedUpToColumnFortyNine) {
  struct row {
    const char* what;
    int tx;
    bool sent;
  };
  const row rows[] = {
      {"column 49 is searched", 49, true},
      {"column 50 is not", 50, false},
  };
  constexpr int TY = 20, SX = 47;
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    fresh_world(r.tx, TY);
    stack_rec* counter_air = world->place(r.tx, TY, KIND_AIR, NATION_FRANCE, 1, 0);
    counter_air->mission = MISSION_COUNTER_AIR;
    counter_air->axis_goal = NATION_FRANCE;
    stack_rec* free_unit = world->place(SX, TY, KIND_AIR, NATION_GERMANY, 1, 0);
    stack_rec* busy = world->place(SX, TY, KIND_AIR, NATION_GERMANY, 1, 0);
    order(busy, AI_ORDER_ATTACK, SX, TY, 0, 0);
    ai_reinforce_counter_air();
    EXPECT_EQ(hex_at(SX, TY).units == free_unit, r.sent) << "the unit sent is brought to the top of its hex";
  }
}

}  // namespace
