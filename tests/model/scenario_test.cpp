/*
 * Tests load_scenario and its file helpers. Each test writes a scenario built with scenario_values
 * into an empty scratch directory, next to small catalogue, map, line and control files, then
 * checks the nation table, schedules, pools, relations and hex map that result. SetUp loads the
 * map and catalogue and selects the set-up work buffer. A test that loads again frees the game
 * data and repeats those three steps first. Stops are caught by run_until_stop, and the fatal
 * number and values it printed are compared. Further tests cover line files, control bitmaps,
 * territory handovers and make_allies.
 */
#include "model/files/scenario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/files/game_data.h"
#include "model/state/alliances.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "tests/model/scenario_files.h"
#include "tests/support/fatal_trap.h"
#include "tests/support/model_files.h"

using ::testing::HasSubstr;

namespace {

// Writes count as s16, then `triples` records of three bytes (i+1, i+2, i%64). Count and records
// may disagree: count 5 with 4 records leaves the file too short. Record 66 is (67, 68, 2), the
// values the line-file test finds in front_line[66].
std::vector<std::uint8_t> line_file(int count, int triples) {
  byte_writer out;
  out.s16(static_cast<std::int16_t>(count));
  for (int i = 0; i < triples; ++i) {
    out.u8(static_cast<std::uint8_t>(i + 1));
    out.u8(static_cast<std::uint8_t>(i + 2));
    out.u8(static_cast<std::uint8_t>(i % 64));
  }
  return out.out;
}

class Scenario : public ::testing::Test {
 protected:
  // The files must exist before load_hex_map and load_counter_catalogue read them, so every write
  // comes first.
  void SetUp() override {
    dir = enter_empty_scratch_dir();
    write_numbered_critfail();
    write_picture_files();
    // Every class: 17 entries, slot 1 a replacement, slot 6 air, slot 7 a fleet, slot 16 empty.
    std::vector<catalogue_entry> entries(17, catalogue_entry{1, 3, 3, CATEGORY_INFANTRY});
    entries[1] = {1, 1, 3, CATEGORY_REPLACEMENT};
    entries[6] = {3, 1, 4, 0};
    entries[7] = {2, 9};
    entries[16] = {0};
    // Eight identical classes, one for each class number 1..8 that a block may use. Pool type t
    // takes catalogue slot t-1, so type 7 is air and type 8 a fleet.
    write_test_file("counter.bin", counter_file(std::vector<std::vector<catalogue_entry>>(8, entries)));
    write_test_file("binmap.bin", binmap_file(LAND_CLEAR));
    // The pact, 1942 and 1944 lines get 2, 3 and 4 records, so each opening can be checked against
    // its own file.
    write_test_file("nsppline.bin", line_file(2, 2));
    write_test_file("1942line.bin", line_file(3, 3));
    write_test_file("1944line.bin", line_file(4, 4));
    // All-zero bitmaps mark no hex. The 1942 test rewrites vichy42.con to mark one.
    for (const char* name : {"germ42.con", "brit42.con", "italy42.con", "ussr42.con", "vichy42.con", "germ44.con",
                             "brit44.con", "ussr44.con"})
      write_test_file(name, std::vector<std::uint8_t>(CONTROL_BITMAP_BYTES, 0));
    load_hex_map();
    load_counter_catalogue();
    set_work_buffer(WORKBUF_SETUP);
    scenario = SCENARIO_1939;
    current_mode = MODE_SETUP;  // the set-up phase loads the scenario
  }
  // Resets the shared globals, so the next test again starts from 1939 with both modes at 0.
  void TearDown() override {
    free_game_data();
    scenario = SCENARIO_1939;
    current_mode = current_sub_mode = 0;
    leave_scratch_dir(dir);
  }
  // The file name follows the current `scenario`, so a test must set `scenario` before writing.
  void write_scenario(const std::vector<std::int16_t>& values) {
    write_test_file(scenario_file_name(scenario), scenario_bytes(values));
  }
  // An empty string means the load finished without printing a fatal message.
  std::string load_printing() { return run_until_stop(load_scenario); }
  std::string dir;
};

// A major's block with two further sets, the most a major may have. Pool types 1, 2, 4 and 8 land
// in pool[0], [1], [3] and [7]. The first set becomes schedule set 0 with arrival turn 0, and the
// further sets of turns 6 and 10 become sets 1 and 2.
nation_block france_block() {
  nation_block france;
  france.nation = NATION_FRANCE;
  france.class_number = 1;
  france.pool = {{1, 10}, {2, 2}, {4, 3}, {8, 2}};
  france.setup_air = 6;
  france.setup_naval = 18;
  france.first_set = {{1, 2}};
  france.first_air = 3;
  france.first_naval = 9;
  france.further = {{6, {{5, 1}}, 2, 0}, {10, {{1, 4}, {7, 1}}, 0, 9}};
  france.setup_list = {1, 2};
  return france;
}

// A minor of class 7 with three further sets, one more than a major may have. The set for turn 9
// is empty, which still loads.
nation_block minor_block(int nation) {
  nation_block minor;
  minor.nation = nation;
  minor.class_number = 7;
  minor.pool = {{9, 3}};
  minor.first_set = {{9, 2}};
  minor.further = {{8, {{9, 5}}, 0, 0}, {9, {}, 0, 0}, {10, {{10, 1}}, 0, 0}};
  return minor;
}

TEST_F(Scenario, ReadsTheFileIntoNationsSchedulesAndPools) {
  scenario_contents contents;
  contents.blocks = {france_block(), minor_block(15)};
  write_scenario(scenario_values(contents));
  ASSERT_EQ(load_printing(), "");
  EXPECT_EQ(turn_number, 2);
  EXPECT_EQ(last_turn, 28);
  setup_work_rec& work = *setup_work();
  // The four default set-up pairs give four entries, and entries[3] is the pair {5, 2}.
  EXPECT_EQ(work.entry_count, 4);
  EXPECT_EQ(work.entries[3].nation, 5);
  EXPECT_EQ(work.entries[3].order, 2);
  // Set-up order 2 read from the file maps to ORDER_AXIS_MAJOR.
  EXPECT_EQ(nation_table[5].setup_order, ORDER_AXIS_MAJOR);
  // Majors get BRPs, a spending limit of half and nothing spent; all get a base.
  EXPECT_EQ(nation_table[5].brp_base, 50);
  EXPECT_EQ(nation_table[5].brps, 50);
  // Half of Germany's 50 is 25, and half of nation 3's 30 is 15.
  EXPECT_EQ(nation_table[5].spending_limit, 25);
  EXPECT_EQ(nation_table[3].spending_limit, 15);
  EXPECT_EQ(nation_table[6].growth_rate, 5);
  // A war listed in the file runs one way only (make_allies may add more).
  EXPECT_EQ(nation_table[5].relation[15] & REL_STATE_MASK, REL_AT_WAR);

  const nation_rec& france = nation_table[NATION_FRANCE];
  // The block's set-up air 6 and set-up naval 18 land in these two fields, not in the schedule.
  EXPECT_EQ(france.air_to_place, 6);
  EXPECT_EQ(france.last_naval_allowance, 18);
  EXPECT_EQ(france.further_sets, 2);
  EXPECT_EQ(unit_list_length(france.pool[0]), 10);
  EXPECT_EQ(unit_list_length(france.pool[1]), 2);
  EXPECT_EQ(unit_list_length(france.pool[3]), 3);
  EXPECT_EQ(unit_list_length(france.pool[7]), 2);
  // Type 8 takes slot 7, the fleet entry of the catalogue, so it is built as a naval unit.
  EXPECT_EQ(france.pool[7]->kind, KIND_NAVAL);
  EXPECT_EQ(france.pool[0]->nationality, NATION_FRANCE);
  const schedule_rec& sched = schedule_table[NATION_FRANCE];
  EXPECT_EQ(sched.sets[0].arrival_turn, 0);
  EXPECT_EQ(sched.sets[0].air_allowance, 3);
  EXPECT_EQ(sched.sets[0].naval_allowance, 9);
  EXPECT_EQ(unit_list_length(sched.sets[0].units[0]), 2);
  EXPECT_EQ(sched.sets[1].arrival_turn, 6);
  EXPECT_EQ(sched.sets[1].air_allowance, 2);
  // Type 5 of the turn-6 set lands in units[4].
  EXPECT_EQ(unit_list_length(sched.sets[1].units[4]), 1);
  EXPECT_EQ(sched.sets[2].arrival_turn, 10);
  EXPECT_EQ(sched.sets[2].naval_allowance, 9);
  EXPECT_EQ(unit_list_length(sched.sets[2].units[6]), 1);
  // Type 7 takes slot 6, the air entry, so its unit is air.
  EXPECT_EQ(sched.sets[2].units[6]->kind, KIND_AIR);

  // A minor's build sets are read and dropped: its next block still loads.
  const nation_rec& poland = nation_table[NATION_POLAND];
  EXPECT_EQ(poland.further_sets, 3);
  EXPECT_EQ(unit_list_length(poland.pool[8]), 3);
  // Class 7 selects counter_templates[6], and type 9 selects entry 8.
  EXPECT_EQ(poland.pool[8]->type, counter_templates[6][8].type);

  // Every major gets its three air bases.
  for (int major = 1; major <= 6; ++major) EXPECT_EQ(unit_list_length(nation_table[major].air_bases), 3);
}

TEST_F(Scenario, FreeFrenchPoolCopiesFrancesLaterTypesIn1939AndTheCampaign) {
  // The Free French pool must be filled in 1939 and the campaign but left empty in 1942.
  for (int which : {SCENARIO_1939, SCENARIO_CAMPAIGN, SCENARIO_1942}) {
    scenario = which;
    scenario_contents contents;
    contents.blocks = {france_block()};
    if (which == SCENARIO_1942) contents.turn = 12;
    write_scenario(scenario_values(contents));
    ASSERT_EQ(load_printing(), "") << which;
    const nation_rec& free_french = nation_table[NATION_FREE_FRENCH];
    const nation_rec& france = nation_table[NATION_FRANCE];
    bool copies = which != SCENARIO_1942;
    // Only France's types above 3 are copied: type 4 (3 units) into pool[3] and type 8 (2 units)
    // into pool[7].
    EXPECT_EQ(unit_list_length(free_french.pool[3]), copies ? 3 : 0) << which;
    EXPECT_EQ(unit_list_length(free_french.pool[7]), copies ? 2 : 0) << which;
    EXPECT_EQ(free_french.pool[0], nullptr);  // type 1 is not above 3
    EXPECT_EQ(free_french.pool[1], nullptr);
    EXPECT_EQ(unit_list_length(france.pool[3]), 3);
    if (copies) {
      for (stack_rec* u = free_french.pool[3]; u; u = u->next) {
        EXPECT_EQ(u->nationality, NATION_FREE_FRENCH);
        EXPECT_EQ(u->controller, NATION_FREE_FRENCH);
        // Each copy is a stack of its own with Free French nationality and controller, not
        // France's stack.
        EXPECT_NE(u, france.pool[3]);
      }
    }
    // The next scenario needs fresh tables, so the data is freed and the map, catalogue and work
    // buffer are set up again.
    free_game_data();
    load_hex_map();
    load_counter_catalogue();
    set_work_buffer(WORKBUF_SETUP);
  }
}

// Each case changes one field of a file holding only France's block. Case values read "
// value|field|nation|low|high". Bounds are inclusive: 0 and 1000 BRPs load, 1001 stops with fatal
// 29.
TEST_F(Scenario, ValueRanges) {
  struct range_case {
    const char* what;
    std::function<void(scenario_contents&)> change;
    int fatal;  // 0: loads
    const char* values;
  } cases[] = {
      {"BRPs 0", [](scenario_contents& s) { s.brps[4] = 0; }, 0, ""},
      {"BRPs 1000", [](scenario_contents& s) { s.brps[4] = 1000; }, 0, ""},
      {"BRPs 1001", [](scenario_contents& s) { s.brps[4] = 1001; }, 29, " 1001|BRPs|nation 5|0|1000"},
      {"BRPs -1", [](scenario_contents& s) { s.brps[0] = -1; }, 29, " -1|BRPs|nation 1|0|1000"},
      {"turn 0", [](scenario_contents& s) { s.turn = 0; }, 29, " 0|scen turn_number|-|1|32"},
      {"last turn 33", [](scenario_contents& s) { s.last = 33; }, 29, " 33|scen last_turn|-|1|32"},
      {"growth 61", [](scenario_contents& s) { s.growth[1] = 61; }, 29, " 61|growth_rate|nation 2|0|60"},
      {"nation 43 in the set-up list", [](scenario_contents& s) { s.setup[0].first = 43; }, 29,
       " 43|setup nation|-|1|42"},
      {"43 nations with BRPs", [](scenario_contents& s) { s.brps.assign(43, 1); }, 29,
       " 43|num_countries w/ BRPs|-|1|42"},
      {"42 nations with BRPs", [](scenario_contents& s) { s.brps.assign(42, 1); }, 0, ""},
      {"an enemy numbered 43", [](scenario_contents& s) { s.wars[0].second = {43}; }, 29,
       " 43|nation enemy|nation 5|1|42"},
      {"21 enemies", [](scenario_contents& s) { s.wars[0].second.assign(21, 7); }, 29,
       " 21|num war enemies|nation 5|0|20"},
      {"block of nation 0", [](scenario_contents& s) { s.blocks[0].nation = 0; }, 29, " 0|nation|-|1|42"},
      {"block of nation 43", [](scenario_contents& s) { s.blocks[0].nation = 43; }, 29, " 43|nation|-|1|42"},
      {"class 9", [](scenario_contents& s) { s.blocks[0].class_number = 9; }, 29, " 9|inf_num|nation 1|1|8"},
      {"pool count 71", [](scenario_contents& s) { s.blocks[0].pool[0].second = 71; }, 29,
       " 71|1st build num|nation 1|1|70"},
      {"a major's third further set", [](scenario_contents& s) { s.blocks[0].further.push_back({12, {}, 0, 0}); },
       29, " 3|Number of new sets|nation 1|0|2"},
      {"a minor's third further set", [](scenario_contents& s) { s.blocks[0] = minor_block(15); }, 0, ""},
      {"an empty catalogue entry", [](scenario_contents& s) { s.blocks[0].pool[0].first = 17; }, 29,
       " 17|1st build type|nation 1|1|17"},
  };
  // Every case starts from fresh contents, so exactly one field differs from a file that loads.
  for (const range_case& c : cases) {
    scenario_contents contents;
    contents.blocks = {france_block()};
    c.change(contents);
    write_scenario(scenario_values(contents));
    std::string printed = load_printing();
    // A printed stop yields its fatal number, and a clean load compares as 0.
    EXPECT_EQ(fatal_number_of(printed), c.fatal) << c.what << ": " << printed;
    std::string values = fatal_values_of(printed);
    EXPECT_EQ(values, c.values) << c.what;
    free_game_data();
    load_hex_map();
    load_counter_catalogue();
    set_work_buffer(WORKBUF_SETUP);
  }
}

TEST_F(Scenario, AFileMayEndOnlyBetweenBlocks) {
  scenario_contents contents;
  contents.blocks = {france_block()};
  std::vector<std::int16_t> values = scenario_values(contents);
  write_scenario(values);
  EXPECT_EQ(load_printing(), "");
  free_game_data();
  load_hex_map();
  load_counter_catalogue();
  set_work_buffer(WORKBUF_SETUP);

  // Cut after the set-up air factors of the block: "setup total naval" is missing.
  std::vector<std::int16_t> header = scenario_values(scenario_contents{});
  values.resize(header.size() + 4);
  write_scenario(values);
  std::string printed = load_printing();
  EXPECT_EQ(fatal_number_of(printed), 28);
  std::string text = fatal_values_of(printed);
  EXPECT_EQ(text, " setup total naval|nation 1|39scen.bin");
  free_game_data();
  load_hex_map();
  load_counter_catalogue();
  set_work_buffer(WORKBUF_SETUP);

  // One byte of a nation number.
  std::vector<std::uint8_t> bytes = scenario_bytes(header);
  bytes.push_back(1);
  write_test_file("39scen.bin", bytes);
  EXPECT_EQ(fatal_number_of(load_printing()), 28);
}

// No scenario file was written, so the load stops with fatal 10, naming 39scen.bin.
TEST_F(Scenario, MissingScenarioFileStops) {
  std::string printed = load_printing();
  EXPECT_EQ(fatal_number_of(printed), 10);
  std::string values = fatal_values_of(printed);
  EXPECT_EQ(values, " 39scen.bin");
}

TEST_F(Scenario, OpeningStateOf1939) {
  scenario_contents contents;
  contents.blocks = {france_block()};
  write_scenario(scenario_values(contents));
  // The capital bit is set before the load, so its absence afterwards shows that the load flips
  // it.
  hex_map[12][17].terrain_word |= HEX_CAPITAL;
  ASSERT_EQ(load_printing(), "");
  // Nations 1..41 and nation 42 must be at war in both directions.
  for (int n = 1; n <= 41; ++n) {
    EXPECT_EQ(nation_table[n].relation[42] & REL_AT_WAR, REL_AT_WAR) << n;
    EXPECT_EQ(nation_table[42].relation[n] & REL_AT_WAR, REL_AT_WAR) << n;
  }
  EXPECT_FALSE(hex_map[12][17].terrain_word & HEX_CAPITAL);  // inverted
  EXPECT_TRUE(hex_map[19][24].terrain_word & HEX_CITY);
  EXPECT_TRUE(hex_map[0][2].terrain_word & HEX_PORT);
  EXPECT_EQ(nation_table[39].occupied, 1);
  EXPECT_EQ(nation_table[26].occupied, 1);
  struct holding {
    int nation, status, occupier, order;
  } holdings[] = {
      {33, 2, 1, 3}, {38, 2, 1, 3}, {37, 2, 1, 3}, {28, 2, 1, 3}, {35, 2, 6, 4}, {29, 2, 6, 4},
      {30, 2, 2, 3}, {31, 2, 2, 3}, {32, 2, 2, 3}, {34, 2, 2, 3}, {15, STATUS_INTERVENED, 2, 1},
  };
  // Each holding fixes the status, occupier and set-up order the 1939 opening gives that nation.
  for (const holding& h : holdings) {
    EXPECT_EQ(nation_table[h.nation].status, h.status) << h.nation;
    EXPECT_EQ(nation_table[h.nation].occupier, h.occupier) << h.nation;
    EXPECT_EQ(nation_table[h.nation].setup_order, h.order) << h.nation;
  }
  EXPECT_EQ(nation_table[29].occupied, 1);
  // Britain and France are allied both ways, and Britain with Poland.
  EXPECT_EQ(relation_state(2, 1), REL_ALLIED);
  EXPECT_EQ(relation_state(1, 2), REL_ALLIED);
  EXPECT_EQ(relation_state(2, 15), REL_ALLIED);
  EXPECT_EQ(nation_table[5].relation[15] & REL_DECLARED, REL_DECLARED);
  // nsppline.bin holds two records, so entry 1 gets x = 1+1 = 2 and entry 2, past the count, stays
  // 0.
  EXPECT_EQ(pact_line[1].x, 2);
  EXPECT_EQ(pact_line[2].x, 0);
  EXPECT_EQ(hex_landform(hex_map[17][12]), LAND_CLEAR);  // fortress group B cleared
}

// A later-year file: three set-up pairs, BRP base 7 for nations 1..41 except Germany's 100, and
// Germany at war with nations 2, 3 and 4 both ways. The blocks are minor 16 and a Free French
// block of class 1 with two type-1 units.
scenario_contents later_spec(int turn) {
  scenario_contents contents;
  contents.turn = turn;
  contents.setup = {{3, 1}, {2, 1}, {5, 2}};
  contents.brps.assign(41, 7);  // every nation 1..41 brings a base of 7
  contents.brps[4] = 100;       // Germany
  contents.wars = {{5, {2, 3, 4}}, {2, {5}}, {3, {5}}, {4, {5}}};
  contents.blocks = {minor_block(16), minor_block(NATION_FREE_FRENCH)};
  contents.blocks[1].class_number = 1;
  contents.blocks[1].pool = {{1, 2}};
  return contents;
}

TEST_F(Scenario, OpeningStateOf1942) {
  scenario = SCENARIO_1942;
  // Hex (25, 13) is a special-area hex owned by 15, and hex (12, 17) is French.
  hex_map[25][13].owner_word |= HEX_SPECIAL_AREA;
  set_hex_owner(hex_map[25][13], 15);
  set_hex_owner(hex_map[12][17], NATION_FRANCE);
  std::vector<std::uint8_t> vichy(CONTROL_BITMAP_BYTES, 0);
  // A bitmap row is 7 bytes and bit 0x80 is the row's first column. For (12, 17) that is byte
  // 17*7+1 = 120 and bit 0x80 >> 4 = 0x08.
  vichy[17 * 7 + 12 / 8] |= 0x80 >> (12 % 8);  // (12, 17)
  write_test_file("vichy42.con", vichy);
  write_scenario(scenario_values(later_spec(12)));
  ASSERT_EQ(load_printing(), "");
  EXPECT_EQ(ussr_may_dow_germany, 1);
  EXPECT_EQ(vichy_age, 3);
  EXPECT_EQ(sw_submarines, 6);
  EXPECT_EQ(current_mode, MODE_SETUP);  // the silent mode is left again
  EXPECT_EQ(current_sub_mode, 0);
  EXPECT_TRUE(hex_map[12][17].terrain_word & HEX_CAPITAL);  // inverted, then set
  // The French hex marked in vichy42.con goes to Vichy as both owner and controller.
  EXPECT_EQ(hex_owner(hex_map[12][17]), NATION_VICHY);
  EXPECT_EQ(hex_controller(hex_map[12][17]), NATION_VICHY);
  // The special-area hex changes owner to East Europe and controller to Germany.
  EXPECT_EQ(hex_owner(hex_map[25][13]), NATION_EAST_EUROPE);
  EXPECT_EQ(hex_controller(hex_map[25][13]), NATION_GERMANY);
  // 1942line.bin holds three records, so entry 2 gets x = 2+1 = 3.
  EXPECT_EQ(front_line[2].x, 3);
  EXPECT_EQ(pact_line[1].x, 2);
  EXPECT_EQ(nation_table[NATION_VICHY].setup_order, ORDER_NEUTRAL);
  struct holding {
    int nation, status, occupier, order;
  } holdings[] = {
      {29, 2, 6, 4}, {35, 2, 6, 4}, {30, 2, 2, 3}, {34, 2, 2, 3}, {28, 2, 40, 0}, {38, 2, 40, 0},
      {37, 2, 40, 0}, {39, 2, 5, 4}, {15, 2, 5, 4}, {1, 2, 5, 4},  {11, 2, 5, 4}, {33, 2, 2, 3},
      {16, STATUS_MINOR_ALLY, 5, ORDER_AXIS_MAJOR}, {10, STATUS_MINOR_ALLY, 5, ORDER_AXIS_MAJOR},
      {41, STATUS_MINOR_ALLY, 2, ORDER_ALLIED_MAJOR},
  };
  for (const holding& h : holdings) {
    EXPECT_EQ(nation_table[h.nation].status, h.status) << h.nation;
    EXPECT_EQ(nation_table[h.nation].occupier, h.occupier) << h.nation;
    EXPECT_EQ(nation_table[h.nation].setup_order, h.order) << h.nation;
  }
  // The four minor allies bring their bases to Germany, the Free French to Britain.
  EXPECT_EQ(nation_table[NATION_GERMANY].brps, 100 + 4 * 7);
  // Germany's 100 plus four bases of 7 gives 128, with a limit of 64. Britain's 7 plus the Free
  // French 7 gives 14.
  EXPECT_EQ(nation_table[NATION_GERMANY].spending_limit, (100 + 4 * 7) / 2);
  EXPECT_EQ(nation_table[NATION_BRITAIN].brps, 7 + 7);
  // The minor's pool passes to Germany's control, and the Free French pool to Britain's.
  EXPECT_EQ(nation_table[16].pool[8]->controller, NATION_GERMANY);
  EXPECT_EQ(nation_table[NATION_FREE_FRENCH].pool[0]->controller, NATION_BRITAIN);
  EXPECT_EQ(relation_state(16, 5), REL_ALLIED);
  EXPECT_EQ(relation_state(6, 5), REL_ALLIED);
  EXPECT_EQ(relation_state(16, 2) & REL_AT_WAR, REL_AT_WAR);  // Germany's wars pass to her allies
  EXPECT_EQ(hex_landform(hex_map[15][15]), LAND_CLEAR);
  EXPECT_EQ(hex_landform(hex_map[17][12]), LAND_CLEAR);
}

TEST_F(Scenario, OpeningStateOf1944) {
  scenario = SCENARIO_1944;
  write_scenario(scenario_values(later_spec(20)));
  ASSERT_EQ(load_printing(), "");
  EXPECT_EQ(vichy_state, VICHY_DEACTIVATED);
  EXPECT_EQ(sw_asw, 4);
  EXPECT_EQ(sw_sac, 5);
  // 1944line.bin holds four records, so entry 3 gets x = 4.
  EXPECT_EQ(front_line[3].x, 4);
  EXPECT_EQ(nation_table[NATION_GERMANY].brps, 145);  // no activation step: no minor's base
  struct holding {
    int nation, status, occupier, order;
  } holdings[] = {
      {1, 2, 5, 4},  {30, 2, 2, 3}, {40, 2, 0, 0}, {6, 2, 5, 3},  {39, 2, 5, 4}, {11, 2, 5, 4},
      {33, 2, 2, 3}, {29, 2, 2, 3}, {35, 2, 5, 4}, {28, 2, 2, 3},
  };
  for (const holding& h : holdings) {
    EXPECT_EQ(nation_table[h.nation].status, h.status) << h.nation;
    EXPECT_EQ(nation_table[h.nation].occupier, h.occupier) << h.nation;
    EXPECT_EQ(nation_table[h.nation].setup_order, h.order) << h.nation;
  }
  // Each of these minors is a minor ally whose occupier and activating major are the same major.
  for (auto [minor, major] : {std::pair{16, 5}, {10, 5}, {8, 5}, {12, 5}, {41, 2}}) {
    EXPECT_EQ(nation_table[minor].status, STATUS_MINOR_ALLY) << minor;
    EXPECT_EQ(nation_table[minor].occupier, major) << minor;
    EXPECT_EQ(nation_table[minor].activating_major, major) << minor;
  }
  EXPECT_EQ(nation_table[16].pool[8]->controller, NATION_GERMANY);
  EXPECT_EQ(nation_table[NATION_FREE_FRENCH].pool[0]->controller, NATION_BRITAIN);
  EXPECT_EQ(hex_landform(hex_map[16][16]), LAND_CLEAR);
  // Hex (17, 12) is cleared in 1939 and 1942 but stays a fortress in 1944.
  EXPECT_EQ(hex_landform(hex_map[17][12]), LAND_FORTRESS);
  EXPECT_EQ(hex_landform(hex_map[17][15]), LAND_FORTRESS);
}

TEST_F(Scenario, LineFilesKeepAtMost67Triples) {
  // 70 records are offered and the load keeps 67, so entry 66 holds record 66, (67, 68).
  write_test_file("1942line.bin", line_file(70, 70));
  load_hexside_lines("1942line.bin");
  EXPECT_EQ(front_line[66].x, 67);
  EXPECT_EQ(front_line[66].y, 68);
  // The third byte of record 2 is 2 % 64 = 2. With a count of 3, entry 3 stays 0.
  write_test_file("nsppline.bin", line_file(3, 3));
  load_hexside_lines("nsppline.bin");
  EXPECT_EQ(pact_line[2].mask, 2);
  EXPECT_EQ(pact_line[3].x, 0);
  write_test_file("1944line.bin", line_file(5, 4));
  // A count of 5 with only four records runs out of bytes, and the stop names the file.
  EXPECT_THAT(run_until_stop([] { load_hexside_lines("1944line.bin"); }), HasSubstr("1944line.bin is too short"));
}

TEST_F(Scenario, ControlBitmapMarksHexesByBit) {
  std::vector<std::uint8_t> bitmap(CONTROL_BITMAP_BYTES, 0);
  // (8, 1) is byte 1*7+1 = 8, bit 0x80. (50, 39) is byte 39*7+6 = 279, bit 0x80 >> 2 = 0x20. (7,
  // 0) is byte 0, bit 0x80 >> 7 = 0x01.
  bitmap[1 * 7 + 8 / 8] |= 0x80;   // (8, 1)
  bitmap[39 * 7 + 50 / 8] |= 0x20;  // (50, 39)
  bitmap[0] |= 0x01;                // (7, 0)
  write_test_file("test.con", bitmap);
  load_control_bitmap(NATION_GERMANY, "test.con");
  // Counting every hex shows that only the three set bits mark a hex.
  int marked = 0;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) marked += hex_controller(hex_map[x][y]) == NATION_GERMANY;
  EXPECT_EQ(marked, 3);
  EXPECT_EQ(hex_controller(hex_map[8][1]), NATION_GERMANY);
  EXPECT_EQ(hex_controller(hex_map[50][39]), NATION_GERMANY);
  EXPECT_EQ(hex_controller(hex_map[7][0]), NATION_GERMANY);
  // 279 bytes stop one short of byte 279, which the bitmap above used for (50, 39). The stop names
  // the file as too short.
  write_test_file("short.con", std::vector<std::uint8_t>(279, 0xff));
  EXPECT_THAT(run_until_stop([] { load_control_bitmap(2, "short.con"); }), HasSubstr("short.con is too short"));
}

TEST_F(Scenario, TerritoryHandovers) {
  hex_rec& special = hex_map[25][13];
  special.owner_word |= HEX_SPECIAL_AREA;
  set_hex_owner(special, 15);
  set_hex_controller(special, 15);
  hex_rec& outside = hex_map[9][13];
  outside.owner_word |= HEX_SPECIAL_AREA;
  set_hex_owner(outside, 15);
  // Hex (9, 13) has the same flag and owner as (25, 13) yet keeps owner 15, so flag and owner
  // alone do not select a hex for the handover.
  special_area_to_east_europe();
  EXPECT_EQ(hex_owner(special), NATION_EAST_EUROPE);
  EXPECT_EQ(hex_controller(special), NATION_GERMANY);
  EXPECT_TRUE(special.owner_word & HEX_SPECIAL_AREA);
  EXPECT_EQ(hex_owner(outside), 15);

  hex_rec& vichy = hex_map[12][17];
  set_hex_owner(vichy, NATION_FRANCE);
  set_hex_controller(vichy, NATION_VICHY);
  vichy.owner_word |= HEX_CAPTURED;
  hex_rec& occupied = hex_map[13][14];
  set_hex_owner(occupied, NATION_FRANCE);
  set_hex_controller(occupied, NATION_GERMANY);
  // Only the French hex that Vichy controls passes to Vichy, keeping its HEX_CAPTURED bit. The
  // French hex under German control stays French.
  vichy_territory_to_vichy();
  EXPECT_EQ(hex_owner(vichy), NATION_VICHY);
  EXPECT_TRUE(vichy.owner_word & HEX_CAPTURED);
  EXPECT_EQ(hex_owner(occupied), NATION_FRANCE);
}

// Runs on a bare nation table with no files loaded. Wars are set both ways before make_allies
// extends them.
TEST(Alliances, MakeAlliesExtendsAlliancesAndWars) {
  create_nation_table();
  auto war = [](int a, int b) {
    nation_table[a].relation[b] = REL_AT_WAR;
    nation_table[b].relation[a] = REL_AT_WAR;
  };
  war(5, 2);
  war(5, 15);
  nation_table[2].relation[1] = REL_AT_WAR | REL_DECLARED;
  nation_table[1].relation[2] = REL_AT_WAR | REL_DECLARED;
  make_allies(2, 1);
  EXPECT_EQ(nation_table[2].relation[1], REL_ALLIED | REL_AT_WAR | REL_DECLARED);  // OR-ed: nibble 3
  EXPECT_EQ(nation_table[1].relation[2], REL_ALLIED);                             // set exactly
  EXPECT_EQ(relation_state(1, 5) & REL_AT_WAR, REL_AT_WAR);  // Britain's war passes to France
  EXPECT_EQ(relation_state(5, 1) & REL_AT_WAR, REL_AT_WAR);
  make_allies(2, 15);
  EXPECT_EQ(relation_state(15, 1) & REL_ALLIED, REL_ALLIED);  // Britain's ally France joins Poland
  EXPECT_EQ(relation_state(1, 15) & REL_ALLIED, REL_ALLIED);
  // Frees the table built by create_nation_table, since this test has no fixture TearDown.
  free_nation_tables();
}

}  // namespace
