// The Lend-Lease route to the USSR: delivery, freezing, recall and the
// overland route.
#include <gtest/gtest.h>

#include "model/rules/lend_lease_route.h"
#include "model/rules/soviet_cities.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "strategy/grants/lend_lease_routes.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/ui_fixture.h"

namespace {

// Each test starts from standard alignments, no booked or frozen Lend-Lease, five SRs left for
// every nation and the route open; TearDown zeroes both Lend-Lease totals again because they are
// globals that outlive the test.
class lend_lease : public ui_test {
 protected:
  synthetic_world world;

  void SetUp() override {
    ui_test::SetUp();
    world.standard_alignments();
    ussr_lend_lease = frozen_lend_lease = 0;
    for (int& s : sr_left) s = 5;
    open_route(true);
  }
  void TearDown() override {
    ussr_lend_lease = frozen_lend_lease = 0;
    ui_test::TearDown();
  }
  // Hex 43,28 decides the route here: British-held keeps it open, German-held cuts it, while 44,28
  // stays German and 42,20 Soviet in both cases.
  void open_route(bool open) {
    world.set_hex(43, 28, 0, open ? NATION_BRITAIN : NATION_GERMANY);
    world.set_hex(44, 28, 0, NATION_GERMANY);
    world.set_hex(42, 20, 0, NATION_USSR);
  }
  // Britain books a grant of `amount` for the USSR.
  void britain_grants(int amount) {
    // Both sides of the booking are raised because delivery reads the USSR total and settles each
    // grantor's pending amount, and recall hands that pending amount back.
    nation_table[NATION_BRITAIN].lend_lease_pending += amount;
    ussr_lend_lease += amount;
  }
};

// Replacing the Soviet 42,20 with German control still leaves the route open once the USA holds
// 47,23, so one Allied major per group is enough; a conquered USSR closes it and clears its
// waiting total.
TEST_F(lend_lease, TheRouteNeedsAnAlliedMajorInEachGroup) {
  EXPECT_EQ(lend_lease_route_status(), 1);
  open_route(false);
  EXPECT_EQ(lend_lease_route_status(), 0);
  open_route(true);
  world.set_hex(42, 20, 0, NATION_GERMANY);
  world.set_hex(47, 23, 0, NATION_USA);
  EXPECT_EQ(lend_lease_route_status(), 1);
  ussr_lend_lease = 7;
  world.set_order(NATION_USSR, ORDER_CONQUERED_IN_AXIS_TURN);
  EXPECT_EQ(lend_lease_route_status(), 0);
  EXPECT_EQ(ussr_lend_lease, 0) << "nothing waits for a USSR out of the war";
}

TEST_F(lend_lease, PaidGrantsReachTheUssrWhenTheRouteIsOpen) {
  nation_table[NATION_USSR].brps = 10;
  britain_grants(12);
  // Answers the message boxes and records their screens for the comparison at the end.
  dialog_answers answers;
  deliver_lend_lease();
  // Worked: 10 held plus 12 granted gives 22; only Britain spends an SR (5 to 4), since the USA
  // granted nothing.
  EXPECT_EQ(nation_table[NATION_USSR].brps, 22);
  EXPECT_EQ(nation_table[NATION_BRITAIN].lend_lease_pending, 0);
  EXPECT_EQ(sr_left[NATION_BRITAIN], 4) << "the grantor pays an SR for the delivery";
  EXPECT_EQ(sr_left[NATION_USA], 5);
  EXPECT_EQ(ussr_lend_lease, 0);
  EXPECT_EQ(answers.message_screens(),
            std::vector<std::uint32_t>{screen_of_message_box("Russia receives 12 BRPS from Lend Lease")});
}

// Frozen BRPs are kept, not lost: they reach the USSR once the route opens
// again, or go back to the grantor on a recall.
TEST_F(lend_lease, ACutRouteFreezesTheBrpsUntilItOpensAgain) {
  // Worked: the cut freezes 8, a second grant of 4 while still cut brings it to 12, and reopening
  // delivers all 12 at once.
  nation_table[NATION_USSR].brps = 0;
  open_route(false);
  britain_grants(8);
  dialog_answers answers;
  deliver_lend_lease();
  EXPECT_EQ(frozen_lend_lease, 8);
  EXPECT_EQ(nation_table[NATION_BRITAIN].lend_lease_pending, 8) << "the grantor's amount stays";
  EXPECT_EQ(nation_table[NATION_USSR].brps, 0);
  britain_grants(4);
  deliver_lend_lease();
  EXPECT_EQ(frozen_lend_lease, 12) << "a second cut adds to what is frozen";
  open_route(true);
  deliver_lend_lease();
  EXPECT_EQ(nation_table[NATION_USSR].brps, 12);
  EXPECT_EQ(frozen_lend_lease, 0);
  EXPECT_EQ(nation_table[NATION_BRITAIN].lend_lease_pending, 0);
  std::vector<std::uint32_t> expected{screen_of_message_box("Axis has cut off lend lease route, BRPs are frozen"),
                                      screen_of_message_box("Axis has cut off lend lease route, BRPs are frozen"),
                                      screen_of_message_box("Russia receives 12 BRPS from Lend Lease")};
  EXPECT_EQ(answers.message_screens(), expected);
}

// Recall after a freeze: Britain's 30 plus its 10 pending gives 40, and all three totals drop to
// zero.
TEST_F(lend_lease, RecallGivesTheGrantorsTheirBrpsBack) {
  open_route(false);
  nation_table[NATION_BRITAIN].brps = 30;
  britain_grants(10);
  dialog_answers answers;
  deliver_lend_lease();
  recall_lend_lease();
  EXPECT_EQ(nation_table[NATION_BRITAIN].brps, 40);
  EXPECT_EQ(nation_table[NATION_BRITAIN].lend_lease_pending, 0);
  EXPECT_EQ(frozen_lend_lease, 0);
  EXPECT_EQ(ussr_lend_lease, 0);
}

TEST_F(lend_lease, ASovietHexIsLinkedEastOnlyWhileSovietAndJoinedByLand) {
  // Fills columns 30 to 50, rows 5 to 12, with Soviet hexes; 20,20 lies outside that block and so
  // is not linked.
  world.fill(30, 5, 50, 12, NATION_USSR, NATION_USSR);
  EXPECT_EQ(soviet_hex_linked_east(31, 8), 1);
  world.set_hex(31, 8, NATION_USSR, NATION_GERMANY);
  EXPECT_EQ(soviet_hex_linked_east(31, 8), 0) << "not held by the USSR";
  EXPECT_EQ(soviet_hex_linked_east(20, 20), 0);
}

}  // namespace
