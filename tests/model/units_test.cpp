/*
 * Checks unit and nation bookkeeping against a small counter catalogue and a test map. It covers
 * building unit stacks and air base counters, the fixed byte images of unit and nation records,
 * the typed work buffer, occupations found when the nation table is made, and copying and freeing
 * AI order chains. Before each test the Units fixture enters a fresh scratch directory, writes
 * counter.bin and the picture files, builds a clear test map and only then loads the catalogue;
 * NationTable skips the catalogue. Each TearDown frees the map before leaving the directory.
 */
#include "model/state/units.h"

#include <gtest/gtest.h>

#include "model/files/game_data.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/work_buffer.h"
#include "tests/support/fatal_trap.h"
#include "tests/support/model_files.h"
#include "tests/support/test_map.h"

namespace {

class Units : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = enter_empty_scratch_dir();
    write_numbered_critfail();
    write_picture_files();
    // The catalogue file must exist before load_counter_catalogue runs; the stack tests read these
    // rows back through counter_templates.
    write_test_file("counter.bin",
                    counter_file({{{1, 3, 4, CATEGORY_INFANTRY},
                                   {1, 1, 3, CATEGORY_REPLACEMENT},
                                   {1, 2, 3, CATEGORY_AIRBORNE},
                                   {2, 9},
                                   {3, 5, 4, 0}}}));
    make_test_map(LAND_CLEAR);
    load_counter_catalogue();
  }
  void TearDown() override {
    free_test_map();
    leave_scratch_dir(dir);
  }
  std::string dir;
};

TEST_F(Units, MakeStackBuildsAnOrderedListWithControlLogsForGroundUnits) {
  // A count of zero makes no stack at all: nullptr, not an empty list.
  EXPECT_EQ(make_stack(5, 1, 0, 0), nullptr);
  // Each case names a slot with the kind and control-log presence expected for every unit made
  // from it; slot 1 is ground yet gets no control log.
  struct make_case {
    int slot;
    std::uint8_t kind;
    bool control_log;
  } cases[] = {
      {0, KIND_GROUND, true}, {1, KIND_GROUND, false}, {2, KIND_GROUND, true}, {3, KIND_NAVAL, false},
      {4, KIND_AIR, false},
  };
  for (const auto& c : cases) {
    // A second argument of 1 selects row 0 of counter_templates, as the type check shows; the
    // first argument becomes both nationality and controller.
    stack_rec* list = make_stack(7, 1, c.slot, 3);
    ASSERT_EQ(unit_list_length(list), 3);
    for (stack_rec* u = list; u; u = u->next) {
      EXPECT_EQ(u->kind, c.kind);
      EXPECT_EQ(u->slot, c.slot);
      EXPECT_EQ(u->nationality, 7);
      EXPECT_EQ(u->controller, 7);
      EXPECT_EQ(u->type, counter_templates[0][c.slot].type);
      EXPECT_EQ(u->movement_used, 0);
      EXPECT_EQ(u->orders, nullptr);
      EXPECT_EQ(u->control_log != nullptr, c.control_log) << c.slot;
      if (u->control_log) {
        // A fresh control log records no earlier controller, so every entry holds 0.
        for (const auto& e : u->control_log->entries) EXPECT_EQ(e.previous_controller, 0);
      }
    }
    free_unit_list(list);
  }
  // A one-unit stack ends its list at once and is released with free_unit alone.
  stack_rec* one = make_stack(1, 1, 0, 1);
  EXPECT_EQ(one->next, nullptr);
  free_unit(one);
  // Arguments outside the catalogue make nothing.
  EXPECT_EQ(make_stack(1, 9, 0, 2), nullptr);
  EXPECT_EQ(make_stack(1, 1, 5, 2), nullptr);
  EXPECT_EQ(make_stack(1, 2, 0, 2), nullptr);
}

TEST_F(Units, AirBasesOfConqueredFranceGoToVichy) {
  create_nation_table();
  stack_rec* french = make_stack(1, 1, 0, 1);
  nation_table[NATION_FRANCE].air_bases = french;
  nation_table[NATION_FRANCE].status = STATUS_CONQUERED;
  // With France conquered, the French list stays as it was and Vichy receives AIR_BASES_PER_MAJOR
  // new counters whose nationality, controller and type are all French.
  create_air_base_counters();
  EXPECT_EQ(nation_table[NATION_FRANCE].air_bases, french);
  ASSERT_EQ(unit_list_length(nation_table[NATION_VICHY].air_bases), AIR_BASES_PER_MAJOR);
  for (stack_rec* u = nation_table[NATION_VICHY].air_bases; u; u = u->next) {
    EXPECT_EQ(u->kind, KIND_AIR_BASE);
    EXPECT_EQ(u->slot, SLOT_AIR_BASE);
    EXPECT_EQ(u->nationality, NATION_FRANCE);
    EXPECT_EQ(u->controller, NATION_FRANCE);
    EXPECT_EQ(u->type, air_base_types[NATION_FRANCE]);
  }
  // Majors 2 to 6 each get a full list of their own nationality.
  for (int major = 2; major <= 6; ++major) {
    ASSERT_EQ(unit_list_length(nation_table[major].air_bases), AIR_BASES_PER_MAJOR);
    EXPECT_EQ(nation_table[major].air_bases->nationality, major);
    EXPECT_EQ(air_base_types[major]->picture[0], major);  // the major's picture of "airbase.img"
  }
  // A second call replaces the lists and reads no pictures again.
  counter_type_rec* britain_type = air_base_types[2];
  create_air_base_counters();
  EXPECT_EQ(air_base_types[2], britain_type);
  EXPECT_EQ(unit_list_length(nation_table[2].air_bases), AIR_BASES_PER_MAJOR);
}

TEST_F(Units, UnitFileImageKeepsEveryFieldInPlace) {
  stack_rec u;
  u.kind = 2, u.slot = 10, u.nationality = 6, u.controller = 5;
  u.turn_flags = 0x01020304, u.supply_capacity = 7, u.origin_x = 200, u.origin_y = 61, u.used = 111;
  u.allied_goal = -3, u.axis_goal = 42, u.movement_used = 63, u.mission = 244;
  u.outline = 1, u.step_state = 62, u.airborne_mark = 1, u.supply = 9, u.supply_x = 13, u.supply_y = 14;
  // next points at the record itself to show the link is not part of the image: reading it back
  // gives nullptr.
  u.next = &u;
  byte_writer out;
  write_stack_rec(out, u);
  ASSERT_EQ(out.out.size(), static_cast<std::size_t>(UNIT_FILE_SIZE));
  // Multi-byte fields are little-endian: turn_flags 0x01020304 puts 4 at offset 12 and 1 at 15,
  // and allied_goal -3 becomes 0xfd then 0xff at 20 and 21.
  const std::uint8_t expected_at[][2] = {{0, 2},   {1, 10},  {2, 6},    {3, 5},  {8, 0},  {12, 4}, {15, 1},
                                         {16, 7},  {17, 200}, {18, 61}, {19, 111}, {20, 0xfd}, {21, 0xff},
                                         {22, 42}, {24, 63}, {26, 244}, {28, 1}, {29, 62}, {30, 1},
                                         {31, 9},  {32, 13}, {33, 14},  {34, 0}, {41, 0}};
  for (const auto& e : expected_at) EXPECT_EQ(out.out[e[0]], e[1]) << "offset " << int(e[0]);
  stack_rec back;
  byte_reader in(out.out);
  read_stack_rec(in, back);
  // ok() shows the reader had enough bytes for a whole record.
  EXPECT_TRUE(in.ok());
  EXPECT_EQ(back.next, nullptr);
  EXPECT_EQ(back.allied_goal, -3);
  EXPECT_EQ(back.mission, 244);
  EXPECT_EQ(back.turn_flags, 0x01020304);
}

// set_work_buffer returns 1 on success; asking again for the current type keeps its contents,
// while switching type gives a zeroed buffer of the new type and makes the old accessor return
// nullptr.
TEST(WorkBuffer, SameTypeKeepsItsDataAnotherTypeStartsZeroed) {
  ASSERT_EQ(set_work_buffer(WORKBUF_SETUP), 1);
  ASSERT_NE(setup_work(), nullptr);
  setup_work()->nation = 5;
  setup_work()->entries[3].nation = 12;
  ASSERT_EQ(set_work_buffer(WORKBUF_SETUP), 1);
  EXPECT_EQ(setup_work()->nation, 5);
  EXPECT_EQ(setup_work()->entries[3].nation, 12);
  ASSERT_EQ(set_work_buffer(WORKBUF_FRONTS), 1);
  EXPECT_EQ(setup_work(), nullptr);
  ASSERT_NE(fronts_work(), nullptr);
  EXPECT_EQ(fronts_work()->nation_count, 0);
  ASSERT_EQ(set_work_buffer(WORKBUF_SETUP), 1);
  EXPECT_EQ(setup_work()->nation, 0);
  EXPECT_EQ(setup_work()->entries[3].nation, 0);
  // WORKBUF_NONE releases the buffer and clears the type.
  ASSERT_EQ(set_work_buffer(WORKBUF_NONE), 1);
  EXPECT_EQ(work_buffer, nullptr);
  EXPECT_EQ(work_buffer_type, WORKBUF_NONE);
}

TEST(WorkBuffer, Sizes) {
  // NONE needs no bytes, while types outside the known range, such as -1 and 7, report -1.
  EXPECT_EQ(work_buffer_size(WORKBUF_NONE), 0);
  EXPECT_EQ(work_buffer_size(-1), -1);
  EXPECT_EQ(work_buffer_size(7), -1);
  for (int type = WORKBUF_SETUP; type <= WORKBUF_REDEPLOY; ++type) EXPECT_GT(work_buffer_size(type), 0) << type;
  EXPECT_EQ(work_buffer_size(WORKBUF_SETUP), static_cast<int>(sizeof(setup_work_rec)));
}

class NationTable : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = enter_empty_scratch_dir();
    write_numbered_critfail();
    make_test_map(LAND_CLEAR);
  }
  void TearDown() override {
    free_test_map();
    leave_scratch_dir(dir);
  }
  // Sets both owner and controller of one hex; create_nation_table scans these when it builds the
  // table.
  void own(int x, int y, int owner, int controller) {
    set_hex_owner(hex_map[x][y], owner);
    set_hex_controller(hex_map[x][y], controller);
  }
  std::string dir;
};

// create_nation_table zeroes every nation except the three front options, which start as
// OPTION_PASS, and clears every major's build schedule.
TEST_F(NationTable, StartsZeroedWithEveryFrontOptionPass) {
  create_nation_table();
  for (int n = 0; n < NATION_COUNT; ++n) {
    const nation_rec& r = nation_table[n];
    EXPECT_EQ(r.option_east, OPTION_PASS);
    EXPECT_EQ(r.option_west, OPTION_PASS);
    EXPECT_EQ(r.option_med, OPTION_PASS);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.brps, 0);
    EXPECT_EQ(r.pool[0], nullptr);
    for (std::uint8_t rel : r.relation) EXPECT_EQ(rel, 0);
  }
  for (int m = 0; m < MAJOR_COUNT; ++m)
    for (const build_set_rec& s : schedule_table[m].sets) EXPECT_EQ(s.arrival_turn, 0);
}

TEST_F(NationTable, ForeignControlMarksTheOwnerOccupied) {
  // Nation 13 owns three hexes, two of them held by nation 5, so 5 is its occupier; the hex it
  // controls itself changes nothing.
  own(10, 10, 13, 5);
  own(11, 10, 13, 5);
  own(12, 10, 13, 13);
  own(20, 20, 42, 5);  // nobody's hex: never an occupation
  own(21, 20, 0, 5);   // no owner
  own(22, 20, 7, 7);
  create_nation_table();
  EXPECT_EQ(nation_table[13].status, STATUS_OCCUPIED);
  EXPECT_EQ(nation_table[13].occupier, 5);
  EXPECT_EQ(nation_table[13].occupied, 1);
  EXPECT_EQ(nation_table[42].status, 0);
  EXPECT_EQ(nation_table[7].status, 0);
  EXPECT_EQ(nation_table[0].occupied, 0);
}

TEST_F(NationTable, TwoForeignControllersStopTheGame) {
  own(10, 10, 13, 5);
  own(30, 30, 13, 4);
  // Nation 13 held by both 5 and 4 is fatal; run_until_stop captures the printed stop, whose
  // values are the owner followed by the two controllers.
  std::string printed = run_until_stop(create_nation_table);
  EXPECT_EQ(fatal_number_of(printed), 118);
  std::string values = fatal_values_of(printed);
  EXPECT_EQ(values, " 13|5|4");
}

TEST(NationRecord, FileImageKeepsEveryFieldInPlace) {
  nation_rec n;
  n.brps = 300, n.brp_base = -2, n.spending_limit = 150, n.brps_spent = 70000, n.growth_rate = 60;
  n.further_sets = 2, n.relation[0] = 9, n.relation[42] = 0x21, n.setup_order = 7, n.status = 5;
  n.occupier = 6, n.occupied = 1, n.option_east = 1, n.option_west = 2, n.option_med = 3;
  byte_writer out;
  write_nation_rec(out, n);
  ASSERT_EQ(out.out.size(), static_cast<std::size_t>(NATION_FILE_SIZE));
  // Worked layout: brps 300 (0x012C) is 44 then 1 at 76, brps_spent 70000 (0x011170) is 0x70,
  // 0x11, 0x01 from 82, and relation starts at 98, so relation[42] lands at 140.
  const int expected_at[][2] = {{0, 0},    {76, 44},  {77, 1},  {78, 0xfe}, {80, 150}, {82, 0x70}, {84, 1},
                                {90, 60},  {91, 2},   {98, 9},  {140, 0x21}, {141, 7}, {142, 5},  {143, 6},
                                {144, 1},  {145, 1},  {146, 2}, {147, 3}};
  for (const auto& e : expected_at) EXPECT_EQ(out.out[e[0]], e[1]) << "offset " << e[0];
  nation_rec back;
  byte_reader in(out.out);
  read_nation_rec(in, back);
  // at_end shows reading consumes exactly NATION_FILE_SIZE bytes.
  EXPECT_TRUE(in.at_end());
  EXPECT_EQ(back.brps_spent, 70000);
  EXPECT_EQ(back.relation[42], 0x21);
  EXPECT_EQ(back.option_med, 3);
}

TEST_F(NationTable, OrderChainsCopyDeepAndFreeCleanly) {
  stack_rec* unit = put_test_unit(3, 20, KIND_GROUND, 5, 3);
  ai_order_rec* first = new_order();
  // A new order starts as a route with every point at the origin.
  EXPECT_EQ(first->kind, AI_ORDER_ROUTE);
  for (const auto& p : first->points) EXPECT_EQ(p.x + p.y, 0);
  first->kind = AI_ORDER_ATTACK;
  first->points[0] = {4, 5};
  first->next = new_order();
  first->next->kind = AI_ORDER_EXPLOIT;
  first->next->next = new_order();
  first->next->next->points[6] = {50, 39};
  unit->orders = first;
  // The copy must be deep: the loop walks both chains together, fails if either ends early, and
  // requires distinct nodes with equal kinds and points.
  ai_order_rec* copy = copy_order_chain(unit->orders);
  ASSERT_NE(copy, nullptr);
  const ai_order_rec* a = first;
  for (const ai_order_rec* b = copy; b || a; b = b->next, a = a->next) {
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->kind, b->kind);
    EXPECT_EQ(a->points[0].x, b->points[0].x);
    EXPECT_EQ(a->points[6].y, b->points[6].y);
  }
  EXPECT_EQ(copy_order_chain(nullptr), nullptr);
  // free_unit_orders clears the unit's field, so a second call and a null unit are both accepted.
  free_unit_orders(unit);
  EXPECT_EQ(unit->orders, nullptr);
  free_unit_orders(unit);
  free_unit_orders(nullptr);
  EXPECT_EQ(copy->next->kind, AI_ORDER_EXPLOIT);  // the copy outlives the original
  free_order_chain(copy);
}

TEST_F(NationTable, ClearAllOrdersLeavesThePoolsAlone) {
  create_nation_table();
  stack_rec* on_map = put_test_unit(30, 8, KIND_AIR, 4, 1);
  stack_rec* below = put_test_unit(30, 8, KIND_GROUND, 4, 1);
  on_map->orders = new_order();
  below->orders = new_order();
  stack_rec* pooled = alloc_stack();
  pooled->orders = new_order();
  nation_table[4].pool[0] = pooled;
  // clear_all_orders reaches every unit in a map hex, including the second unit of a stack, but
  // not a unit held in a nation's pool.
  clear_all_orders();
  EXPECT_EQ(on_map->orders, nullptr);
  EXPECT_EQ(below->orders, nullptr);
  EXPECT_NE(pooled->orders, nullptr);
}

}  // namespace
