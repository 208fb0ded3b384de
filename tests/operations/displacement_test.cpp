// Enemy units leaving a captured hex: air bases and the enemy's
// bridgeheads eliminated, fleets and air units sent to the nearest port or
// base or eliminated, a fleet under construction cancelled.
#include <gtest/gtest.h>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/movement_work.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "operations/ground/displacement.h"
#include "tests/support/synthetic_world.h"

namespace {

// Hex (20, 20) lies inside a British area but is German-controlled; the fixture saves the heads of
// the fleet build list and its free list so TearDown can delete the records a test adds and
// restore the lists.
class Displacement : public ::testing::Test {
 protected:
  void SetUp() override {
    w.standard_alignments();
    w.fill(15, 15, 30, 25, NATION_BRITAIN, NATION_BRITAIN);
    w.set_hex(20, 20, NATION_BRITAIN, NATION_GERMANY);  // just taken by Germany
    phasing_side = first_side = SIDE_AXIS;
    computer_control = SIDE_AXIS;  // no notices for the computer's side
    saved_builds = fleet_build_list;
    fleet_build_list = nullptr;
  }
  void TearDown() override {
    computer_control = 0;
    while (fleet_build_list) {
      fleet_build_rec* r = fleet_build_list;
      fleet_build_list = r->next;
      delete r;
    }
    // Records freed during a test sit in front of the saved head, and this loop deletes them until
    // it reaches that head again.
    while (fleet_build_free_list != saved_free) {
      fleet_build_rec* r = fleet_build_free_list;
      fleet_build_free_list = r->next;
      delete r;
    }
    fleet_build_list = saved_builds;
    set_work_buffer(WORKBUF_NONE);
  }
  // The record goes to the front of the list and is deleted in TearDown unless it was moved to the
  // free list first.
  fleet_build_rec* building(int x, int y, stack_rec* fleet, int due) {
    fleet_build_rec* r = new fleet_build_rec{x, y, fleet, due, fleet_build_list};
    fleet_build_list = r;
    return r;
  }
  synthetic_world w;
  fleet_build_rec* saved_builds = nullptr;
  // This is captured when the fixture is constructed, before SetUp or the test touch the free
  // list.
  fleet_build_rec* saved_free = fleet_build_free_list;
};

// The city at (23, 20) is the only air base, so the British air unit must go there and be marked
// as displaced; the Allied bridgehead, the British fleet and the British air unit leave, while the
// German air unit stays.
TEST_F(Displacement, EachKindLeavesItsOwnWay) {
  w.set_hex(23, 20, NATION_BRITAIN, NATION_BRITAIN);
  hex_at(23, 20).terrain_word |= HEX_CITY;  // room for air
  // A bridgehead's nationality is its side less one.
  stack_rec* allied_bridgehead = w.place(20, 20, KIND_BRIDGEHEAD, SIDE_ALLIES - 1);
  stack_rec* axis_bridgehead = w.place(20, 20, KIND_BRIDGEHEAD, SIDE_AXIS - 1);
  stack_rec* fleet = w.place(20, 20, KIND_NAVAL, NATION_BRITAIN, 5);
  stack_rec* air = w.place(20, 20, KIND_AIR, NATION_BRITAIN, 3);
  stack_rec* german_air = w.place(20, 20, KIND_AIR, NATION_GERMANY, 2);
  // The counter is reset so that it counts this call alone.
  units_displaced = 0;
  displace_units_from_hex(20, 20);
  EXPECT_EQ(w.where(allied_bridgehead), "bridgeheads 0");
  EXPECT_EQ(w.where(axis_bridgehead), "hex 20,20") << "the phasing side's bridgehead stays";
  // Only the start of the pool text is checked, because the slot may vary.
  EXPECT_EQ(w.where(fleet).rfind("pool 2/", 0), 0u) << "no port to go to: " << w.where(fleet);
  EXPECT_EQ(w.where(air), "hex 23,20") << "to the nearest air base";
  EXPECT_EQ(air->origin_y, DISPLACED_AIR_MARK);
  EXPECT_EQ(w.where(german_air), "hex 20,20");
  EXPECT_EQ(units_displaced, 1);
  EXPECT_TRUE(w.every_unit_listed_once());
}

// The filled area contains no city, so the unit has nowhere to go.
TEST_F(Displacement, AnAirUnitWithNoBaseInReachIsEliminated) {
  stack_rec* air = w.place(20, 20, KIND_AIR, NATION_BRITAIN, 3);
  displace_units_from_hex(20, 20);
  EXPECT_EQ(w.where(air).rfind("pool 2/", 0), 0u) << w.where(air);
}

// The builder has stage 1, and only the fleet due at turn_number + 2 is cancelled: it returns to
// the pool in slot 4, Britain's naval_to_place rises by its 9 factors, and its record heads the
// free list.
TEST_F(Displacement, ABuilderInACapturedPortCancelsTheFleetDueForItsStage) {
  stack_rec* builder = w.place(20, 20, KIND_BUILDER, NATION_BRITAIN);
  // This writes to the shared type record, not to the unit itself.
  const_cast<counter_type_rec*>(builder->type)->stage = 1;
  stack_rec* due_fleet = w.make_unit(KIND_NAVAL, NATION_BRITAIN, 9, 0);
  due_fleet->slot = 4;
  stack_rec* later_fleet = w.make_unit(KIND_NAVAL, NATION_BRITAIN, 9, 0);
  building(20, 20, later_fleet, turn_number + 3);
  fleet_build_rec* cancelled = building(20, 20, due_fleet, turn_number + 3 - 1);
  int to_place = nation_table[NATION_BRITAIN].naval_to_place;
  displace_units_from_hex(20, 20);
  EXPECT_EQ(w.where(due_fleet), "pool 2/4");
  EXPECT_EQ(nation_table[NATION_BRITAIN].naval_to_place, to_place + 9);
  EXPECT_EQ(fleet_build_free_list, cancelled);
  ASSERT_NE(fleet_build_list, nullptr);
  EXPECT_EQ(fleet_build_list->fleet, later_fleet) << "the other stage's fleet is still built";
  EXPECT_EQ(fleet_build_list->next, nullptr);
  EXPECT_EQ(w.where(builder), "builders");
  // The pointer is cleared before the fleet is freed, so the record left for TearDown points at no
  // freed unit.
  fleet_build_list->fleet = nullptr;
  free_unit(later_fleet);
}

// Nation 12 is an Axis minor; while the work record lists it as the nation of the sub-turn, its
// unit stays, and once the sub-turn count is zero it is displaced.
TEST_F(Displacement, AMinorAllysOwnUnitsStayInItsSubTurn) {
  w.set_order(12, ORDER_AXIS_MINOR);
  movement_work_rec* work = alloc_movement_work();
  work->minor_subturns = 1;
  work->subturn_nations[0] = 12;
  stack_rec* minor_air = w.place(20, 20, KIND_AIR, 12, 1);
  displace_units_from_hex(20, 20);
  EXPECT_EQ(w.where(minor_air), "hex 20,20");
  work->minor_subturns = 0;
  displace_units_from_hex(20, 20);
  EXPECT_NE(w.where(minor_air), "hex 20,20") << "outside its sub-turn a minor is no phasing major";
}

}  // namespace
