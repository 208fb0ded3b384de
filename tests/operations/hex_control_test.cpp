// Taking hexes and giving them back: the control log of a moving unit, the
// hand-over to another unit that took the same hex, fortresses levelled and
// restored, capitals, and the rules of take_hex_control.
#include <gtest/gtest.h>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/movement_work.h"
#include "model/state/work_buffer.h"
#include "operations/ground/control_log.h"
#include "operations/ground/control_snapshot.h"
#include "operations/ground/hex_capture.h"
#include "tests/support/synthetic_world.h"

namespace {

// Germany at war with Poland (15) in a small world; movement under way.
class HexControl : public ::testing::Test {
 protected:
  // Gives Poland one block of hexes and Germany the block just west of it, so a unit starting at x
  // 9 steps into Polish hexes from x 10 on.
  void SetUp() override {
    w.standard_alignments();
    w.at_war(NATION_GERMANY, NATION_POLAND);
    w.fill(10, 10, 30, 20, NATION_POLAND, NATION_POLAND);
    w.fill(5, 10, 9, 20, NATION_GERMANY, NATION_GERMANY);
    phasing_side = SIDE_AXIS;
    // The work record is allocated before the snapshot, and the capital tests read its
    // capital_captured_by table.
    work = alloc_movement_work();
    // The snapshot is taken after the fills, so it holds each hex's controller from before any
    // unit moves.
    snapshot_hex_control();
  }
  // Setting the buffer to WORKBUF_NONE drops the movement work, so each test's SetUp allocates a
  // fresh record.
  void TearDown() override { set_work_buffer(WORKBUF_NONE); }
  stack_rec* mover(int x, int y) {
    stack_rec* u = w.place(x, y, KIND_GROUND, NATION_GERMANY, 4);
    // The log is what undo_unit_control reads to give hexes back; without one, a unit's moves
    // can't be undone.
    attach_control_log(u);
    return u;
  }
  // What ground movement does as a unit enters a hex.
  void enter(stack_rec* u, int x, int y) {
    // The hex is logged before it is taken, so the entry records the controller from before this
    // unit's move.
    record_taken_hex(x, y, u);
    take_hex_control(u->controller, x, y, nullptr);
  }
  int controller(int x, int y) { return hex_controller(hex_at(x, y)); }
  synthetic_world w;
  movement_work_rec* work = nullptr;
};

// The first unit takes 10,15 and 11,15 from Poland. The second logs 11,15 with Germany as its
// previous controller and takes 12,15. Undoing the first returns only 10,15. Undoing the second
// then returns 11,15 to Poland, the first unit's previous controller, because the second unit took
// it over.
TEST_F(HexControl, AnAbortGivesBackWhatTheUnitTookUnlessAnotherUnitTookItToo) {
  stack_rec* first = mover(9, 15);
  stack_rec* second = mover(9, 16);
  enter(first, 10, 15);
  enter(first, 11, 15);
  enter(second, 11, 15);  // already German: logged with Germany as the previous controller
  enter(second, 12, 15);
  ASSERT_EQ(controller(10, 15), NATION_GERMANY);
  ASSERT_EQ(controller(12, 15), NATION_GERMANY);

  undo_unit_control(first);
  EXPECT_EQ(controller(10, 15), NATION_POLAND);
  EXPECT_EQ(controller(11, 15), NATION_GERMANY) << "the second unit keeps the hex it also entered";
  // Once undone, the first unit's entries hold 0, so undoing it again would give nothing back.
  for (const control_log_entry& e : first->control_log->entries) EXPECT_EQ(e.previous_controller, 0);

  undo_unit_control(second);
  EXPECT_EQ(controller(11, 15), NATION_POLAND) << "and gives it back to the first previous controller";
  EXPECT_EQ(controller(12, 15), NATION_POLAND);
  EXPECT_EQ(controller(9, 16), NATION_GERMANY);
}

// Italy's hex and Germany's own hex are not taken, so undoing the move changes neither.
TEST_F(HexControl, OwnAndAlliedHexesWalkedThroughAreNotGivenAway) {
  stack_rec* u = mover(9, 15);
  w.set_hex(8, 15, NATION_ITALY, NATION_ITALY);
  enter(u, 8, 15);
  enter(u, 7, 15);
  undo_unit_control(u);
  EXPECT_EQ(controller(8, 15), NATION_ITALY);
  EXPECT_EQ(controller(7, 15), NATION_GERMANY);
}

// Seven hexes, x 10 to 16, are entered, but the log keeps only the first six, so x 16 stays
// German.
TEST_F(HexControl, ALogHoldsSixHexesAndASeventhIsKept) {
  stack_rec* u = mover(9, 12);
  for (int x = 10; x <= 16; ++x) enter(u, x, 12);
  undo_unit_control(u);
  for (int x = 10; x <= 15; ++x) EXPECT_EQ(controller(x, 12), NATION_POLAND) << x;
  EXPECT_EQ(controller(16, 12), NATION_GERMANY) << "not logged, so not given back";
}

// Taking a fortress leaves clear terrain marked HEX_FORTRESS_LOST, and an undo restores the
// fortress. An island fort becomes plain island and stays that way after the undo.
TEST_F(HexControl, ALevelledFortressComesBackWithItsControllerAndAnIslandFortDoesNot) {
  w.set_landform(12, 18, LAND_FORTRESS);
  w.set_landform(13, 18, LAND_ISLAND_FORT);
  stack_rec* u = mover(11, 18);
  enter(u, 12, 18);
  enter(u, 13, 18);
  EXPECT_EQ(hex_landform(hex_at(12, 18)), LAND_CLEAR);
  EXPECT_EQ(hex_fortress_state(hex_at(12, 18)), HEX_FORTRESS_LOST);
  EXPECT_EQ(hex_landform(hex_at(13, 18)), LAND_ISLAND);
  undo_unit_control(u);
  EXPECT_EQ(hex_landform(hex_at(12, 18)), LAND_FORTRESS);
  EXPECT_EQ(hex_landform(hex_at(13, 18)), LAND_ISLAND);

  // Once combat begins the levelled fortress can no longer come back.
  enter(u, 12, 18);
  // Clearing the capture flags makes the undo return control only, and the hex stays clear.
  clear_hex_capture_flags();
  undo_unit_control(u);
  EXPECT_EQ(controller(12, 18), NATION_POLAND);
  EXPECT_EQ(hex_landform(hex_at(12, 18)), LAND_CLEAR);
}

// The three fortresses are taken directly, without a moving unit. Two keep their forts. The third
// is levelled, and sevastopol_fortress drops to 0.
TEST_F(HexControl, GibraltarAndMaltaKeepTheirFortsAndSevastopolLosesItsFortress) {
  w.fill(0, 24, 35, 34, NATION_POLAND, NATION_POLAND);
  for (auto [x, y] : {std::pair{4, 26}, std::pair{19, 32}, std::pair{32, 21}}) w.set_landform(x, y, LAND_FORTRESS);
  sevastopol_fortress = 1;
  for (auto [x, y] : {std::pair{4, 26}, std::pair{19, 32}, std::pair{32, 21}}) take_hex_control(NATION_GERMANY, x, y, nullptr);
  EXPECT_EQ(hex_landform(hex_at(4, 26)), LAND_FORTRESS);
  EXPECT_EQ(hex_landform(hex_at(19, 32)), LAND_FORTRESS);
  EXPECT_EQ(hex_landform(hex_at(32, 21)), LAND_CLEAR);
  EXPECT_EQ(sevastopol_fortress, 0);
  // sevastopol_fortress is a global, so it is set back for later tests.
  sevastopol_fortress = 1;
}

// The capture is recorded under the loser's index, Poland, holding the taker, Germany. The undo
// resets it to 0.
TEST_F(HexControl, ACapitalTakenAndGivenBackClearsItsCaptureMark) {
  hex_at(14, 14).terrain_word |= HEX_CAPITAL;
  stack_rec* u = mover(13, 14);
  enter(u, 14, 14);
  EXPECT_EQ(work->capital_captured_by[NATION_POLAND], NATION_GERMANY);
  undo_unit_control(u);
  EXPECT_EQ(work->capital_captured_by[NATION_POLAND], 0);
  EXPECT_EQ(controller(14, 14), NATION_POLAND);
}

// A capital two allied units took in this movement stays taken when the
// first one's move is given back: it passes to the other unit's nation,
// and so does the capture.
TEST_F(HexControl, ACapitalTakenByTwoAlliedUnitsPassesToTheOneThatStays) {
  // Italy must also be at war with Poland for the Italian unit's entry to count.
  w.at_war(NATION_ITALY, NATION_POLAND);
  hex_at(14, 14).terrain_word |= HEX_CAPITAL;
  stack_rec* german = mover(9, 14);
  // mover only makes German units, so the Italian unit gets its log by hand.
  stack_rec* italian = w.place(9, 15, KIND_GROUND, NATION_ITALY, 3);
  attach_control_log(italian);
  enter(german, 14, 14);
  enter(italian, 14, 14);
  // The capture goes to Germany, the first taker, even though Italy entered the hex afterwards.
  ASSERT_EQ(work->capital_captured_by[NATION_POLAND], NATION_GERMANY);
  undo_unit_control(german);
  EXPECT_EQ(controller(14, 14), NATION_ITALY);
  EXPECT_EQ(work->capital_captured_by[NATION_POLAND], NATION_ITALY);
  undo_unit_control(italian);
  EXPECT_EQ(controller(14, 14), NATION_POLAND) << "the Italian unit gives it back to Poland";
  EXPECT_EQ(work->capital_captured_by[NATION_POLAND], 0);
}

// Poland owns the capital but Germany holds it. Poland retaking it clears STATUS_CAPITAL_LOST. If
// Germany takes it and Poland retakes it, Poland is recorded as its own captor.
TEST_F(HexControl, AnOwnCapitalRetakenRestoresTheOwnersStatus) {
  hex_at(14, 14).terrain_word |= HEX_CAPITAL;
  w.set_hex(14, 14, NATION_POLAND, NATION_GERMANY);
  w.set_status(NATION_POLAND, STATUS_CAPITAL_LOST);
  take_hex_control(NATION_POLAND, 14, 14, nullptr);
  EXPECT_EQ(controller(14, 14), NATION_POLAND);
  EXPECT_EQ(nation_table[NATION_POLAND].status, STATUS_NONE);
  take_hex_control(NATION_GERMANY, 14, 14, nullptr);
  take_hex_control(NATION_POLAND, 14, 14, nullptr);
  EXPECT_EQ(work->capital_captured_by[NATION_POLAND], NATION_POLAND) << "retaken in this movement";
}

// Nation 12 is set as an Axis minor, and 22 and Poland as Allied minors. Only 22 is at war with
// Germany. A hex changes hands only when the row expects an enemy to take it.
TEST_F(HexControl, AlliancesLeaveTheControllerAlone) {
  w.set_order(12, ORDER_AXIS_MINOR);
  w.set_order(22, ORDER_ALLIED_MINOR);
  w.set_order(NATION_POLAND, ORDER_ALLIED_MINOR);
  w.at_war(22, NATION_GERMANY);
  struct row {
    int nation, controller;
    bool taken;
    const char* why;
  } rows[] = {
      {NATION_GERMANY, NATION_ITALY, false, "an ally's hex"},
      {NATION_GERMANY, 12, false, "an Axis minor"},
      {NATION_ITALY, 12, false, "an Axis minor for Italy too"},
      {NATION_BRITAIN, 22, false, "an Allied minor ally"},
      {NATION_USSR, NATION_POLAND, true, "Poland not allied to the USSR"},
      {NATION_GERMANY, 22, true, "an enemy minor"},
      {NATION_GERMANY, NATION_FRANCE, true, "an enemy major"},
  };
  for (const row& r : rows) {
    // The hex is reset for each row so that no row depends on the one before.
    w.set_hex(20, 30, r.controller, r.controller);
    take_hex_control(r.nation, 20, 30, nullptr);
    EXPECT_EQ(controller(20, 30), r.taken ? r.nation : r.controller) << r.why;
  }
  // Once Poland is allied to the USSR, the USSR no longer takes its hex.
  w.allied(NATION_POLAND, NATION_USSR);
  w.set_hex(20, 30, NATION_POLAND, NATION_POLAND);
  take_hex_control(NATION_USSR, 20, 30, nullptr);
  EXPECT_EQ(controller(20, 30), NATION_POLAND) << "an allied Poland keeps its hexes";
}

TEST_F(HexControl, TakingAHexBesideTheCanalFromItsHolderDamagesItOnce) {
  w.fill(30, 35, 35, 39, NATION_BRITAIN, NATION_BRITAIN);
  // computer_control and suez_state are globals, and both are restored at the end.
  computer_control = SIDE_AXIS;  // the computer hears no notice
  suez_state = 1;
  take_hex_control(NATION_GERMANY, 32, 39, nullptr);
  EXPECT_EQ(suez_state, 1) << "one of the three hexes that never damage it";
  // Taking 34,38 from Britain, the holder, drops suez_state from 1 to 0.
  take_hex_control(NATION_GERMANY, 34, 38, nullptr);
  EXPECT_EQ(suez_state, 0);
  computer_control = 0;
  suez_state = 1;
}

// A snapshot taken after the move holds Germany for the hex taken, 10,15, and Poland for 11,15,
// which was not entered.
TEST_F(HexControl, TheSnapshotHoldsEachHexsControllerWhenTaken) {
  stack_rec* u = mover(9, 15);
  enter(u, 10, 15);
  snapshot_hex_control();
  EXPECT_EQ(hex_snapshot_controller(hex_at(10, 15)), NATION_GERMANY);
  EXPECT_EQ(hex_snapshot_controller(hex_at(11, 15)), NATION_POLAND);
}

}  // namespace
