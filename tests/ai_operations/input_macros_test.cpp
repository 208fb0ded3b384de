// The batches of input the computer player queues: each macro's events, in
// order, as the event loop will replay them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai_operations/economy/sw_orders.h"
#include "ai_operations/turn/input_macros.h"
#include "model/rules/map_tallies.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/grants_work.h"
#include "model/state/work_buffer.h"
#include "tests/support/queued_input.h"
#include "tests/support/synthetic_world.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/input_queue.h"

namespace {

using events = std::vector<std::string>;

// The rows share one input queue, and each row takes its batch before the next row queues
// anything. In the purchase row, the counts 2 and 1 become two clicks at 235,393 and one at
// 341,393. The allied row shows that zero and negative counts queue nothing.
TEST(InputMacros, KeysAndFrontOptionClicks) {
  struct row {
    const char* what;
    void (*queue)();
    events expected;
  } const rows[] = {
      {"Done", [] { queue_done_key(); }, {"key d"}},
      {"yes and no", [] { queue_yes_no_key(3), queue_yes_no_key(0); }, {"key y", "key n"}},
      {"Ok", [] { queue_ok_key(); }, {"key o"}},
      {"one front passes", [] { queue_front_option_clicks(0, 2, 0); }, {"click 220,434"}},
      {"all three fronts", [] { queue_front_option_clicks(1, 3, 2); }, {"click 161,411", "click 286,434", "click 220,451"}},
      {"values outside 1..3 leave a front", [] { queue_front_option_clicks(4, -1, 0); }, {}},
      {"purchases", [] { queue_sw_purchase_axis(2, 1); }, {"click 235,393", "click 235,393", "click 341,393"}},
      {"no purchase", [] { queue_sw_purchase_allied(0, -3); }, {}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    r.queue();
    EXPECT_EQ(take_queue(), r.expected);
  }
}

// debug_mode is global, so it goes back to 0 before the check. That keeps later tests out of debug
// mode.
TEST(InputMacros, AiDoneIsLeftToThePersonUnderDebug) {
  queue_ai_done();
  EXPECT_EQ(take_queue(), events{"key d"});
  debug_mode = 1;
  queue_ai_done();
  debug_mode = 0;
  EXPECT_EQ(take_queue(), events{});
}

TEST(InputMacros, PlacingAUnit) {
  synthetic_world w;
  set_work_buffer(WORKBUF_SETUP);
  setup_work()->nation = NATION_GERMANY;
  queue_place_unit(17, 5, 6);
  // Unit 17 takes the extended key path instead of a pick. Other unit numbers are picked by
  // number, as unit 3 is on the next call.
  EXPECT_EQ(take_queue(), (events{"ext 64", "hex 5,6"})) << "an air base: the F6 key, then the hex";
  queue_place_unit(3, 5, 6);
  EXPECT_EQ(take_queue(), (events{"pick 3", "hex 5,6"}));
  // Traced from the expected hex: column 20 + 2/2 - 16 = 5, and row C gives y 2.
  ai_place_at_label(2, "C", "20");
  EXPECT_EQ(take_queue(), (events{"pick 2", "hex 5,2"})) << "row C, column 20 + 2/2 - 16";

  // The USA builds into its box: a ground pick alone, an air pick and any hex.
  setup_work()->nation = NATION_USA;
  w.pool_unit(NATION_USA, 1, KIND_GROUND, 3);
  w.pool_unit(NATION_USA, 4, KIND_AIR, 5);
  // In construction mode the requested 9,9 is ignored. The ground unit gets a pick alone, and the
  // air unit is sent to hex 0,0.
  current_mode = MODE_CONSTRUCTION;
  queue_place_unit(1, 9, 9);
  EXPECT_EQ(take_queue(), events{"pick 1"});
  queue_place_unit(4, 9, 9);
  EXPECT_EQ(take_queue(), (events{"pick 4", "hex 0,0"}));
  // Mode and work buffer are global state, so they are reset for the tests that follow.
  current_mode = 0;
  set_work_buffer(WORKBUF_NONE);
}

TEST(InputMacros, GrantsByTheFlagBar) {
  synthetic_world w;
  set_work_buffer(WORKBUF_GRANTS);
  grants_work_rec& work = *grants_work();
  work.flag_count = 3;
  work.flag_nations[0] = NATION_BRITAIN;
  work.flag_nations[1] = NATION_USA;
  work.flag_nations[2] = NATION_GERMANY;
  // With flag_bar_x at 10, the flags of slots 0, 1 and 2 are clicked at x 135, 205 and 275, 70
  // apart by slot in flag_nations.
  flag_bar_x = 10;
  queue_grant(NATION_USA, NATION_BRITAIN, 2);
  // The giver's flag comes first, then the receiver's, then one click at 405,221 per unit of the
  // amount, then Done.
  EXPECT_EQ(take_queue(), (events{"click 205,395", "click 135,395", "click 405,221", "click 405,221", "key d"}));
  queue_grant(NATION_GERMANY, NATION_ITALY, -2);
  EXPECT_EQ(take_queue(), (events{"click 275,395", "key d"})) << "Italy has no flag; no amount below 1";
  queue_grant_to_russia(NATION_USA);
  EXPECT_EQ(take_queue(), (events{"click 205,395", "key o"}));
  // An amount of zero or below queues only the Done key.
  queue_amount_clicks(0);
  queue_amount_clicks(-3);
  EXPECT_EQ(take_queue(), (events{"key d", "key d"}));
  set_work_buffer(WORKBUF_NONE);
}

TEST(InputMacros, BritainBuysWhatATenthOfItsBrpsPaysAndTheUsaTheRest) {
  struct row {
    int brps, sac, asw, british_sac, british_asw;
  } const rows[] = {{95, 5, 4, 3, 0}, {125, 1, 6, 1, 3}, {0, 2, 2, 0, 0}, {300, 0, 0, 0, 0}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.brps);
    // The outputs start at -1, so a call that leaves either one unwritten fails the check.
    int sac = -1, asw = -1;
    british_sw_share(r.brps, r.sac, r.asw, sac, asw);
    EXPECT_EQ(sac, r.british_sac);
    EXPECT_EQ(asw, r.british_asw);
  }
}

TEST(InputMacros, TheMarkedBaseClickSkipsTheEdgeRowAndColumn) {
  synthetic_world w;
  // The candidates at (0,5) and (3,0) sit on the edge column and row and are passed over. (4,4)
  // carries only the step mark.
  hex_at(0, 5).marks = HEX_MARK_AIR_BASE_CANDIDATE;
  hex_at(3, 0).marks = HEX_MARK_PORT_CANDIDATE;
  hex_at(3, 7).marks = HEX_MARK_PORT_CANDIDATE;
  hex_at(2, 9).marks = HEX_MARK_AIR_BASE_CANDIDATE | HEX_MARK_STEP;
  hex_at(4, 4).marks = HEX_MARK_STEP;
  // Both (2,9) and (3,7) qualify, yet only one click is queued.
  EXPECT_TRUE(queue_marked_base_click());
  EXPECT_EQ(take_queue(), (events{"hex 2,9"})) << "the first click ends the step: one is queued";
  clear_hex_marks();
  // With every mark cleared there is nothing to click, and the call reports false.
  EXPECT_FALSE(queue_marked_base_click());
}

TEST(MapTallies, FleetsBySeaAreaAndGroundByFront) {
  synthetic_world w;
  w.standard_alignments();
  set_hex_water_fronts(hex_at(10, 10), FRONT_WEST | FRONT_MED);
  w.place(10, 10, KIND_NAVAL, NATION_GERMANY, 9);
  set_hex_water_fronts(hex_at(30, 5), FRONT_EAST);
  w.place(30, 5, KIND_NAVAL, NATION_USSR, 4);
  set_hex_water_fronts(hex_at(31, 20), FRONT_EAST | 8);
  w.place(31, 20, KIND_NAVAL, NATION_ITALY, 3);
  ussr_may_dow_germany = 0;
  tally_naval_factors();
  // Index SEA_AREAS plus an area holds the Axis tally, and the plain index holds the Allies'.
  const std::int32_t axis_atlantic = fleet_factors_by_sea[SEA_AREAS + SEA_ATLANTIC];
  EXPECT_EQ(axis_atlantic, 9);
  EXPECT_EQ(fleet_factors_by_sea[SEA_AREAS + SEA_MEDITERRANEAN], 9) << "a hex of two seas counts in both";
  // Italy's hex carries FRONT_EAST with the extra bit 8, and its 3 factors land in the Black Sea.
  EXPECT_EQ(fleet_factors_by_sea[SEA_AREAS + SEA_BLACK], 3) << "Italy allied with Germany";
  EXPECT_EQ(fleet_factors_by_sea[SEA_BALTIC], 0) << "the Soviet fleet only once the USSR may go to war";
  ussr_may_dow_germany = 1;
  // The tally is rerun with the flag set, and the flag is cleared again so later tests see it off.
  tally_naval_factors();
  EXPECT_EQ(fleet_factors_by_sea[SEA_BALTIC], 4);
  ussr_may_dow_germany = 0;

  w.set_land_fronts(12, 14, FRONT_EAST);
  w.place(12, 14, KIND_GROUND, NATION_GERMANY, 4);
  w.set_land_fronts(0, 14, FRONT_EAST);
  w.place(0, 14, KIND_GROUND, NATION_GERMANY, 3);
  EXPECT_EQ(side_ground_factors_on_front(FRONT_EAST, SIDE_AXIS), 4) << "column 0 is not counted";
  EXPECT_EQ(alignment_ground_factors_in_box(10, 10, 0, 40, ORDER_AXIS_MAJOR), 0) << "an empty range";
  // The box count includes column 0, unlike the front count above, so 4 and 3 make 7.
  EXPECT_EQ(alignment_ground_factors_in_box(0, 20, 0, 40, ORDER_AXIS_MAJOR), 7);
}

}  // namespace
