// Saved games of every scenario written, read back and written again; the
// size of the file; damaged, short, long and foreign files refused without
// touching the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/front_end.h"
#include "game/save_dialog.h"
#include "model/files/game_data.h"
#include "model/files/saved_game_globals.h"
#include "model/files/saved_game_heading.h"
#include "model/files/saved_games.h"
#include "model/files/scenario.h"
#include "model/rules/capitals.h"
#include "model/rules/elimination.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "tests/support/game_dir.h"
#include "tests/support/pool_deployment.h"

namespace fs = std::filesystem;

namespace {

struct map_census {
  std::size_t units = 0;
  std::size_t builders = 0;
};

map_census count_map() {
  map_census c;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        ++c.units;
        if (u->kind == KIND_BUILDER) ++c.builders;
      }
  return c;
}

int fleet_builds() {
  int count = 0;
  for (const fleet_build_rec* b = fleet_build_list; b; b = b->next) ++count;
  return count;
}

// A fresh program: the map and catalogue loaded, no game yet.
void fresh_program() {
  free_game_data();
  load_hex_map();
  load_counter_catalogue();
}

class SavedGame : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    start_ = fs::current_path();
    enter_scratch_game_dir();
    if (!fs::exists(scenario_file_name(SCENARIO_1939))) GTEST_SKIP() << "the generated game directory has no scenario files";
    load_hex_map();
    load_counter_catalogue();
    loaded_ = true;
  }
  void TearDown() override {
    if (loaded_) free_game_data();
    fs::current_path(start_);
  }

  // The scenario with its pools on the map, a fleet under construction
  // with its builder counter, and state the fixed fields leave out.
  void start_scenario(int number) {
    scenario = number;
    set_work_buffer(WORKBUF_SETUP);
    load_scenario();
    set_work_buffer(WORKBUF_NONE);
    deploy_pools_on_own_hexes();
    stack_rec* builder = builder_free_list;
    builder_free_list = builder->next;
    builder->type = builder_stage_types[2];
    builder->next = hex_at(20, 20).units;
    hex_at(20, 20).units = builder;
    fleet_build_rec* build = fleet_build_free_list;
    fleet_build_free_list = build->next;
    build->x = 20;
    build->y = 20;
    build->completion_turn = turn_number + 2;
    build->fleet = make_stack(NATION_BRITAIN, NATION_BRITAIN, naval_slot(NATION_BRITAIN), 1);
    build->next = fleet_build_list;
    fleet_build_list = build;
    place_german_air_base();
    sevastopol_fortress = 0;
    free_siberian_transfer = 1;
    schedule_table[NATION_GERMANY].sets[0].brps_granted = 300;
    calendar_turn = 999;  // what a load leaves, so that the calendar is drawn again
  }

  // A German air base on the first German hex that is not Berlin, as
  // placing it leaves it once its turn is over: its origin the hex.
  stack_rec* place_german_air_base() {
    int cx, cy;
    capital_hex(NATION_GERMANY, cx, cy);
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y) {
        const hex_rec& h = hex_at(x, y);
        if ((x == cx && y == cy) || hex_controller(h) != NATION_GERMANY) continue;
        stack_rec* base = pop_unit(nation_table[NATION_GERMANY].air_bases);
        base->origin_x = static_cast<std::uint8_t>(base_x = x);
        base->origin_y = static_cast<std::uint8_t>(base_y = y);
        push_unit(hex_at(x, y).units, base);
        return base;
      }
    ADD_FAILURE() << "Germany holds no hex but Berlin";
    return nullptr;
  }

  static int naval_slot(int nation) {
    for (int slot = 0; slot < counter_type_counts[nation - 1]; ++slot)
      if (counter_templates[nation - 1][slot].kind == KIND_NAVAL) return slot;
    return 0;
  }

  fs::path start_;
  bool loaded_ = false;
  int base_x = -1, base_y = -1;  // where the German air base stands
};

TEST_P(SavedGame, SaveLoadSaveKeepsEveryByteAndTheSizeFormula) {
  start_scenario(GetParam());
  map_census census = count_map();
  ASSERT_GT(census.units, 0u);
  std::vector<std::uint8_t> first = saved_game_bytes("Spring offensive");
  EXPECT_EQ(first.size(), SAVED_GAME_BASE_SIZE + 62 * fleet_builds() + 42 * census.units + census.builders);

  // A load keeps every list in its saved order: each save after a load
  // matches the first byte for byte.
  std::vector<std::uint8_t> second, third;
  std::string error;
  for (std::vector<std::uint8_t>* next : {&second, &third}) {
    const std::vector<std::uint8_t>& previous = next == &second ? first : second;
    fresh_program();
    sevastopol_fortress = 1;
    free_siberian_transfer = 0;
    ASSERT_TRUE(read_saved_game(previous, error)) << error;
    EXPECT_EQ(sevastopol_fortress, 0);
    EXPECT_EQ(free_siberian_transfer, 1);
    EXPECT_EQ(schedule_table[NATION_GERMANY].sets[0].brps_granted, 300);
    EXPECT_EQ(scenario, GetParam());
    EXPECT_EQ(fleet_builds(), 1);
    *next = saved_game_bytes("Spring offensive");
  }
  for (const std::vector<std::uint8_t>* again : {&second, &third}) {
    ASSERT_EQ(again->size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
      if ((*again)[i] != first[i]) {
        ADD_FAILURE() << "first difference at byte " << i << (again == &second ? " of the second save" : " of the third");
        break;
      }
  }
}

// A loaded air base whose hex is lost goes back to its capital, as it
// would have before the save.
TEST_P(SavedGame, ALoadedAirBaseThatLosesItsHexGoesToItsCapital) {
  start_scenario(GetParam());
  const std::vector<std::uint8_t> bytes = saved_game_bytes("Air base");
  fresh_program();
  std::string error;
  ASSERT_TRUE(read_saved_game(bytes, error)) << error;
  stack_rec* base = hex_at(base_x, base_y).units;
  ASSERT_TRUE(base && base->kind == KIND_AIR_BASE);
  eliminate_unit(hex_at(base_x, base_y).units, base);
  int cx, cy;
  capital_hex(NATION_GERMANY, cx, cy);
  EXPECT_FALSE(unit_in_hex(base, base_x, base_y));
  EXPECT_TRUE(unit_in_hex(base, cx, cy));
}

// What a player sees of a stack, from the top down.
using stack_faces = std::vector<std::tuple<int, int, int>>;

std::vector<stack_faces> every_stack() {
  std::vector<stack_faces> stacks;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      stack_faces& faces = stacks.emplace_back();
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) faces.emplace_back(u->kind, u->nationality, u->slot);
    }
  return stacks;
}

std::vector<int> fleet_build_turns() {
  std::vector<int> turns;
  for (const fleet_build_rec* b = fleet_build_list; b; b = b->next) turns.push_back(b->completion_turn);
  return turns;
}

// After a save and a load every hex shows the counter it showed on top,
// with the rest of its stack in the same order, and the fleets under
// construction keep their order.
TEST_P(SavedGame, EveryStackComesBackInItsOrder) {
  start_scenario(GetParam());
  fleet_build_rec* second_build = fleet_build_free_list;
  fleet_build_free_list = second_build->next;
  *second_build = *fleet_build_list;
  second_build->fleet = make_stack(NATION_BRITAIN, NATION_BRITAIN, naval_slot(NATION_BRITAIN), 1);
  second_build->completion_turn = turn_number + 4;
  second_build->next = fleet_build_list;
  fleet_build_list = second_build;
  // Under the builder counter, a fleet: a stack of two unlike counters.
  stack_rec* fleet = make_stack(NATION_BRITAIN, NATION_BRITAIN, naval_slot(NATION_BRITAIN), 1);
  fleet->next = hex_at(20, 20).units->next;
  hex_at(20, 20).units->next = fleet;
  const std::vector<stack_faces> before = every_stack();
  const std::vector<int> builds_before = fleet_build_turns();
  const std::vector<std::uint8_t> bytes = saved_game_bytes("Order");
  fresh_program();
  std::string error;
  ASSERT_TRUE(read_saved_game(bytes, error)) << error;
  const std::vector<stack_faces> after = every_stack();
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      const std::size_t hex = static_cast<std::size_t>(x * MAP_ROWS + y);
      EXPECT_EQ(after[hex], before[hex]) << "hex (" << x << ", " << y << ")";
    }
  EXPECT_EQ(fleet_build_turns(), builds_before);
}

// Sevastopol's fortress mark comes back as it was saved, either way: a
// game saved while the mark stands loads with it standing.
TEST_P(SavedGame, TheSevastopolMarkComesBackAsSaved) {
  start_scenario(GetParam());
  for (int mark : {1, 0}) {
    SCOPED_TRACE(mark);
    sevastopol_fortress = mark;
    const std::vector<std::uint8_t> bytes = saved_game_bytes("Sevastopol");
    fresh_program();
    sevastopol_fortress = 1 - mark;
    std::string error;
    ASSERT_TRUE(read_saved_game(bytes, error)) << error;
    EXPECT_EQ(sevastopol_fortress, mark);
  }
}

// The lists of saved games read only the start of a file: the description,
// the scenario and the turn; a file too short for the turn shows the
// spring of 1939 and no scenario.
TEST_P(SavedGame, TheListsReadTheDescriptionScenarioAndTurn) {
  start_scenario(GetParam());
  turn_number = 13;
  const std::vector<std::uint8_t> bytes = saved_game_bytes("Spring offensive");
  saved_game_heading heading;
  ASSERT_TRUE(read_saved_game_heading(bytes, heading));
  EXPECT_STREQ(heading.description, "Spring offensive");
  EXPECT_EQ(heading.scenario, GetParam());
  EXPECT_EQ(heading.turn, 13);
  static const char* const prefixes[] = {"", "Sc1939: ", "Sc1942: ", "Sc1944: ", "Camp: "};
  char label[100];
  saved_game_file_label(bytes, label, sizeof label);
  EXPECT_EQ(std::string(label), std::string(prefixes[GetParam()]) + "Sum42 - Spring offensive");

  const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + SAVED_GAME_LABEL_BYTES - 1);
  EXPECT_FALSE(read_saved_game_heading(cut, heading));
  EXPECT_STREQ(heading.description, "Spring offensive");
  EXPECT_EQ(heading.scenario, 0);
  EXPECT_EQ(heading.turn, 0);
  saved_game_file_label(cut, label, sizeof label);
  EXPECT_STREQ(label, "Spr39 - Spring offensive");
}

TEST(TurnSeasonText, CountsSeasonsFromTheSpringOf1939) {
  const struct {
    int turn;
    const char* text;
  } rows[] = {{0, "Spr39"}, {1, "Sum39"}, {2, "Fall39"}, {3, "Win39"}, {4, "Spr40"}, {27, "Win45"}};
  for (const auto& r : rows) EXPECT_EQ(turn_season_text(r.turn), r.text) << r.turn;
}

INSTANTIATE_TEST_SUITE_P(EveryScenario, SavedGame,
                         ::testing::Values(SCENARIO_1939, SCENARIO_1942, SCENARIO_1944, SCENARIO_CAMPAIGN));

class DamagedSave : public SavedGame {};

// A file of this program with its own record cleared reads as a file
// without a checksum: only the structure checks stand between it and the game.
void clear_own_record(std::vector<std::uint8_t>& bytes) {
  for (std::size_t i = 366; i <= 400; ++i) bytes[i] = 0;
}

void put_u32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST_F(DamagedSave, IsRefusedAndTheGameIsLeftAlone) {
  start_scenario(SCENARIO_1942);
  const std::vector<std::uint8_t> good = saved_game_bytes("good");
  struct damage {
    const char* what;
    void (*apply)(std::vector<std::uint8_t>&);
  } cases[] = {
      {"empty", [](std::vector<std::uint8_t>& b) { b.clear(); }},
      {"cut in the globals", [](std::vector<std::uint8_t>& b) { b.resize(1000); }},
      {"cut in the map", [](std::vector<std::uint8_t>& b) { b.resize(b.size() / 2); }},
      {"one byte short", [](std::vector<std::uint8_t>& b) { b.pop_back(); }},
      {"one byte long", [](std::vector<std::uint8_t>& b) { b.push_back(0); }},
      {"much too long", [](std::vector<std::uint8_t>& b) { b.resize(b.size() * 3, 0x41); }},
      {"bit in the description", [](std::vector<std::uint8_t>& b) { b[3] ^= 0x01; }},
      {"bit in the turn", [](std::vector<std::uint8_t>& b) { b[204] ^= 0x04; }},
      {"bit in a nation", [](std::vector<std::uint8_t>& b) { b[5000] ^= 0x80; }},
      {"bit in the last unit", [](std::vector<std::uint8_t>& b) { b[b.size() - 20] ^= 0x10; }},
      {"bit in the checksum", [](std::vector<std::uint8_t>& b) { b[391] ^= 0x01; }},
      {"own record half cleared", [](std::vector<std::uint8_t>& b) { b[366] = 0; }},
      {"unknown scenario", [](std::vector<std::uint8_t>& b) { clear_own_record(b); put_u32(b, 192, 9); }},
      {"phasing side 7", [](std::vector<std::uint8_t>& b) { clear_own_record(b); put_u32(b, 184, 7); }},
      {"minor conqueror 200", [](std::vector<std::uint8_t>& b) { clear_own_record(b); put_u32(b, 1124 + 40, 200); }},
      {"24 fleets under construction", [](std::vector<std::uint8_t>& b) { clear_own_record(b); put_u32(b, 1304, 24); }},
      {"a fleet off the map", [](std::vector<std::uint8_t>& b) { clear_own_record(b); put_u32(b, 1308, 51); }},
      {"a pool count of a million", [](std::vector<std::uint8_t>& b) { clear_own_record(b); put_u32(b, 1308 + 62 + 148 + 4, 1000000); }},
      {"a hex with 300 units", [](std::vector<std::uint8_t>& b) { clear_own_record(b); put_u32(b, 1308 + 62 + 18150 + 22, 300); }},
      {"a hex owned by nation 60", [](std::vector<std::uint8_t>& b) { clear_own_record(b); b[1308 + 62 + 18150 + 10] = 60; }},
  };
  for (const damage& d : cases) {
    std::vector<std::uint8_t> bytes = good;
    d.apply(bytes);
    fresh_program();
    std::string error;
    EXPECT_FALSE(read_saved_game(bytes, error)) << d.what;
    EXPECT_FALSE(error.empty()) << d.what;
    EXPECT_EQ(nation_table, nullptr) << d.what;
    EXPECT_EQ(fleet_build_list, nullptr) << d.what;
    EXPECT_EQ(count_map().units, 0u) << d.what;
  }

  // Without the checksum a sound file is still accepted.
  std::vector<std::uint8_t> older = good;
  clear_own_record(older);
  fresh_program();
  std::string error;
  EXPECT_TRUE(read_saved_game(older, error)) << error;
}

// Values that pass the checksum's absence and the structure but would
// overflow or index past a table later.
TEST_F(DamagedSave, GlobalsOutsideTheirRangesAreRefusedByName) {
  start_scenario(SCENARIO_1942);
  std::vector<std::uint8_t> good = saved_game_bytes("good");
  clear_own_record(good);
  struct bad_global {
    const void* value;
    int index;
    std::int32_t stored;
    const char* reason;
  } cases[] = {
      {&sw_asw, 0, INT32_MAX, "strategic-warfare value"},
      {&sw_submarines, 0, -1, "strategic-warfare value"},
      {sw_brp_losses, 5, 1 << 30, "strategic-warfare value"},
      {&view_column, 0, -1000000000, "map view"},
      {&view_row, 0, MAX_VIEW_ROW + 1, "map view"},
      {&turn_number, 0, 21, "turn lies outside the scenario's dates"},
      {&turn_number, 0, -1, "turn lies outside the scenario's dates"},
      {&pushed_mode, 0, 13, "mode of play"},
      {&current_mode, 0, -5, "mode of play"},
      {&pushed_sub_mode, 0, 22, "step of play is unknown: pushed_sub_mode is 22"},
      {&computer_control, 0, 4, "computer-run sides"},
      {&russian_winter, 0, 0x84, "Russian Winter"},
      {&vichy_state, 0, 3, "Vichy"},
      {&selected_hex_x, 0, 51, "selected hex"},
      {&pick_x, 0, MAP_COLUMNS, "picked hex lies off the map: pick_x is 51"},
      {&pick_y, 0, -1, "picked hex lies off the map: pick_y is -1"},
      {&fleet_builds_free, 2, MOST_FREE_FLEET_BUILDS + 1, "fleet builds"},
      {&fleet_builds_free, 2, -1, "fleet builds"},
      {&ussr_city_brps_1, 0, INT32_MAX, "BRPs of a Soviet city are out of range: ussr_city_brps_1 is 2147483647"},
      {&ussr_city_brps_2, 0, 16, "BRPs of a Soviet city are out of range: ussr_city_brps_2 is 16"},
      {&suez_state, 0, INT32_MAX, "Suez Canal is unknown: suez_state is 2147483647"},
      {&calendar_turn, 0, INT32_MAX, "calendar_turn is 2147483647"},
      {&minor_recapture_state, 7, 4, "minor_recapture_state[7] is 4"},
  };
  for (const bad_global& c : cases) {
    std::vector<std::uint8_t> bytes = good;
    std::size_t at = saved_global_offset(c.value, c.index);
    ASSERT_NE(at, 0u) << c.reason;
    put_u32(bytes, at, static_cast<std::uint32_t>(c.stored));
    fresh_program();
    std::string error;
    EXPECT_FALSE(read_saved_game(bytes, error)) << c.reason;
    EXPECT_THAT(error, ::testing::HasSubstr(c.reason)) << error;
    EXPECT_EQ(nation_table, nullptr) << c.reason;
  }
  // The last turn itself, a severe winter in its own bit and the free fleets
  // a computer-run Britain holds are legal.
  std::vector<std::uint8_t> bytes = good;
  put_u32(bytes, saved_global_offset(&turn_number), 20);
  put_u32(bytes, saved_global_offset(&russian_winter), 0x81);
  put_u32(bytes, saved_global_offset(fleet_builds_free, 2), 45);
  put_u32(bytes, saved_global_offset(fleet_builds_free, NATION_BRITAIN), 55);  // Britain at level 8 from turn 2
  put_u32(bytes, saved_global_offset(&pick_x), NATION_COUNT - 1);  // the air-base step's nation
  put_u32(bytes, saved_global_offset(&pick_y), MAP_ROWS - 1);
  fresh_program();
  std::string error;
  EXPECT_TRUE(read_saved_game(bytes, error)) << error;
}

void put_value(std::vector<std::uint8_t>& bytes, const saved_global_range& field, std::int32_t v) {
  if (field.is_byte) bytes[field.offset] = static_cast<std::uint8_t>(v);
  else put_u32(bytes, field.offset, static_cast<std::uint32_t>(v));
}

std::string field_name(const saved_global_range& field) {
  return field.index < 0 ? field.name : std::string(field.name) + "[" + std::to_string(field.index) + "]";
}

// Every saved global, found by the save's own table of its fields, with the
// checksum made again as an editor would: each value just past an end of
// its range, and the extremes its width holds, is refused naming the
// field; the ends themselves load, but for the fields checked together
// with others (the dates, the steps of play, the selected hex and the two
// copies of the computer-run sides).
TEST_F(DamagedSave, EveryGlobalIsRefusedOutsideTheRangePlayGivesIt) {
  start_scenario(SCENARIO_CAMPAIGN);
  const std::vector<std::uint8_t> good = saved_game_bytes("good");
  const std::set<std::string> checked_together = {
      "scenario", "turn_number", "last_turn", "current_mode", "current_sub_mode", "pushed_mode", "pushed_sub_mode",
      "phase_caption_mode", "phase_caption_sub_mode", "selected_hex_x", "selected_hex_y", "computer_control",
      "computer_control (second copy)"};
  int crafted = 0, accepted_outside = 0;
  for (const saved_global_range& field : saved_global_ranges()) {
    std::vector<std::int64_t> outside = {std::int64_t{field.lo} - 1, std::int64_t{field.hi} + 1};
    if (field.is_byte) outside.push_back(255);
    else outside.insert(outside.end(), {INT32_MIN, INT32_MAX, -1, 65535, -32768, 32767});
    for (std::int64_t v : outside) {
      if (v >= field.lo && v <= field.hi) continue;
      if (field.is_byte ? v < 0 || v > 255 : v < INT32_MIN || v > INT32_MAX) continue;
      std::vector<std::uint8_t> bytes = good;
      put_value(bytes, field, static_cast<std::int32_t>(v));
      seal_saved_game(bytes);
      ++crafted;
      std::string error;
      if (saved_game_acceptable(bytes, error)) {
        ++accepted_outside;
        ADD_FAILURE() << field_name(field) << " " << v << " was accepted";
      }
      EXPECT_THAT(error, ::testing::HasSubstr(field_name(field) + " is " + std::to_string(v)));
    }
    if (checked_together.count(field.name)) continue;
    for (std::int32_t v : {field.lo, field.hi}) {
      std::vector<std::uint8_t> bytes = good;
      put_value(bytes, field, v);
      seal_saved_game(bytes);
      ++crafted;
      std::string error;
      EXPECT_TRUE(saved_game_acceptable(bytes, error)) << field_name(field) << " " << v << ": " << error;
    }
  }
  std::printf("%d saves crafted field by field; %d accepted with a value outside its range\n", crafted,
              accepted_outside);
}

// The nations' and the units' fields that a sum or a table meets later:
// a value play cannot give is refused by name, the ends play reaches load.
TEST_F(DamagedSave, NationAndUnitFieldsAreRefusedOutsideTheirRanges) {
  start_scenario(SCENARIO_1939);
  stack_rec* unit = nullptr;
  for (int x = 0; x < MAP_COLUMNS && !unit; ++x)
    for (int y = 0; y < MAP_ROWS && !unit; ++y)
      for (stack_rec* u = hex_at(x, y).units; u && !unit; u = u->next)
        if (u->kind == KIND_GROUND) unit = u;
  ASSERT_NE(unit, nullptr);
  nation_rec& germany = nation_table[NATION_GERMANY];
  struct edit {
    const char* what;
    std::function<void()> apply;
    const char* refusal;  // null: loads
  } cases[] = {
      {"spending INT_MAX", [&] { germany.brps_spent = INT32_MAX; }, "nation[5].brps_spent is 2147483647"},
      {"spending -100000", [&] { germany.brps_spent = -100000; }, "nation[5].brps_spent is -100000"},
      {"Lend-Lease a million", [&] { germany.lend_lease_pending = 1000000; }, "nation[5].lend_lease_pending"},
      {"relation 0xFF", [&] { germany.relation[NATION_POLAND] = 0xff; }, "nation[5].relation[15] is 255"},
      {"relation 0x44", [&] { germany.relation[NATION_POLAND] = 0x44; }, "nation[5].relation[15] is 68"},
      {"capture flag 2", [&] { germany.dow_capture_flag = 2; }, "nation[5].dow_capture_flag is 2"},
      {"occupied 9", [&] { germany.occupied = 9; }, "nation[5].occupied is 9"},
      {"movement 65535", [&] { unit->movement_used = -1; }, ".movement_used is -1"},
      {"movement 1000", [&] { unit->movement_used = 1000; }, ".movement_used is 1000"},
      {"a conquest's relation", [&] { germany.relation[NATION_POLAND] = 0x33; }, nullptr},
      {"BRPs at both 16-bit ends", [&] { germany.brps = 32767, nation_table[NATION_ITALY].brps = -32768; }, nullptr},
      {"movement 999", [&] { unit->movement_used = 999; }, nullptr},
  };
  const nation_rec kept_germany = germany;
  const stack_rec kept_unit = *unit;
  for (const edit& c : cases) {
    c.apply();
    std::vector<std::uint8_t> bytes = saved_game_bytes("edited");
    germany = kept_germany;
    nation_table[NATION_ITALY].brps = 0;
    unit->movement_used = kept_unit.movement_used;
    std::string error;
    EXPECT_EQ(saved_game_acceptable(bytes, error), c.refusal == nullptr) << c.what << ": " << error;
    if (c.refusal) {
      EXPECT_THAT(error, ::testing::HasSubstr(c.refusal)) << c.what;
    }
  }
}

TEST_F(DamagedSave, AFileIsCheckedWithoutTouchingTheProgram) {
  start_scenario(SCENARIO_1939);
  std::vector<std::uint8_t> bytes = saved_game_bytes("");
  clear_own_record(bytes);
  put_u32(bytes, saved_global_offset(&sw_asw), INT32_MAX);
  FILE* f = std::fopen("mvsave05.mvg", "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  // As the set-up screen asks it: no catalogue loaded before or after.
  free_game_data();
  loaded_ = false;
  std::string error;
  EXPECT_FALSE(saved_game_file_acceptable("mvsave05.mvg", error));
  EXPECT_EQ(error, "a strategic-warfare value is out of range: sw_asw is 2147483647");
  EXPECT_EQ(counter_templates[0], nullptr);
  EXPECT_EQ(builder_free_list, nullptr);
  EXPECT_FALSE(saved_game_file_acceptable("mvsave06.mvg", error));
  EXPECT_EQ(error, "there is no such file");
}

TEST_F(DamagedSave, AUnitOfAnotherKindThanItsCounterIsRefused) {
  start_scenario(SCENARIO_1939);
  std::vector<std::uint8_t> bytes = saved_game_bytes("");
  clear_own_record(bytes);
  // The first unit on the map: find it by walking the hexes' counts.
  std::size_t at = 1308 + 62 * 1 + 18150;
  while (true) {
    at += 22;
    std::uint32_t count = bytes[at] | bytes[at + 1] << 8;
    at += 4;
    if (count) break;
  }
  std::vector<std::uint8_t> wrong_kind = bytes, unknown_kind = bytes, wrong_nation = bytes, wrong_controller = bytes;
  wrong_kind[at] = wrong_kind[at] == KIND_NAVAL ? KIND_AIR : KIND_NAVAL;
  unknown_kind[at] = 9;
  wrong_nation[at + 2] = 43;
  wrong_controller[at + 3] = 200;
  for (auto* damaged : {&wrong_kind, &unknown_kind, &wrong_nation, &wrong_controller}) {
    fresh_program();
    std::string error;
    EXPECT_FALSE(read_saved_game(*damaged, error));
    EXPECT_EQ(nation_table, nullptr);
  }
}

// Saves edited with the checksum made again, so that only the loader's
// checks stand between them and play: values and pairs that no play
// reaches are refused naming the field, those play reaches are loaded.
TEST_F(DamagedSave, EditedSavesAreJudgedByWhatPlayReaches) {
  start_scenario(SCENARIO_1942);
  const std::vector<std::uint8_t> good = saved_game_bytes("good");
  struct edit {
    const void* value;
    int index, copy;
    std::int32_t stored;
    const char* refusal;  // null: accepted
  } cases[] = {
      {&turn_number, 0, 0, 11, "turn_number is 11"},
      {&last_turn, 0, 0, 28, "last_turn is 28"},
      {&computer_control, 0, 1, 7, "computer_control (second copy) is 7"},
      {&computer_control, 0, 1, -1, "computer_control (second copy) is -1"},
      {&computer_control, 0, 1, 255, "computer_control (second copy) is 255"},
      {&pushed_sub_mode, 0, 0, 7, "pushed_sub_mode is 7"},
      {&fleet_builds_free, NATION_USA, 0, MOST_FREE_FLEET_BUILDS, nullptr},
  };
  struct pair_case {
    std::int32_t mode, sub_mode, pushed_mode, pushed_sub_mode, caption_mode, caption_sub_mode;
    const char* refusal;
  } pairs[] = {
      {MODE_MOVEMENT, SUB_MOVE_MURMANSK, 0, 0, 0, 0, nullptr},
      {MODE_MOVEMENT, 3, 0, 0, 0, 0, "current_sub_mode is 3"},
      {MODE_GAME_OVER, SUB_SUPPLY_FLEETS, 0, 0, 0, 0, "current_sub_mode is 1"},
      {MODE_UNIT_DIALOG, 0, 0, 0, 0, 0, "current_sub_mode is 0"},
      {MODE_UNIT_DIALOG, SUB_DIALOG_COMBINE_NAVAL, MODE_COMBAT, SUB_COMBAT_ATTACK, 0, 0, nullptr},
      {MODE_ELIMINATE, 0, MODE_COMBAT, 22, 0, 0, "pushed_sub_mode is 22"},
      {MODE_ELIMINATE, 0, 13, 0, 0, 0, "pushed_mode is 13"},
      // A step kept under one that does not stand over another stopped the
      // loaded game in a fatal error as that step ended; the silent mode of
      // the 1942 opening is no step to go back to.
      {MODE_SUPPLY, SUB_SUPPLY_FLEETS, MODE_SILENT, 0, 0, 0, "kept where nothing would go back to it: pushed_mode is 12345"},
      {MODE_SUPPLY, SUB_SUPPLY_FLEETS, MODE_COMBAT, SUB_COMBAT_ATTACK, 0, 0, "pushed_mode is 7"},
      {MODE_ELIMINATE, 0, MODE_SILENT, 0, 0, 0, "pushed_mode is 12345"},
      {MODE_ELIMINATE, 0, MODE_COMBAT, SUB_COMBAT_ATTACK, 0, 0, nullptr},
      {MODE_SUPPLY, SUB_SUPPLY_FLEETS, 0, 0, 0, SUB_COMBAT_ATTACK, nullptr},
      {MODE_SUPPLY, SUB_SUPPLY_FLEETS, 0, 0, MODE_SR, 3, "phase_caption_sub_mode is 3"},
  };
  auto judge = [](std::vector<std::uint8_t>& bytes, const char* refusal, const std::string& what) {
    seal_saved_game(bytes);
    fresh_program();
    std::string error;
    if (refusal) {
      EXPECT_FALSE(read_saved_game(bytes, error)) << what;
      EXPECT_THAT(error, ::testing::HasSubstr(refusal)) << what;
      EXPECT_EQ(nation_table, nullptr) << what;
    } else {
      EXPECT_TRUE(read_saved_game(bytes, error)) << what << ": " << error;
    }
  };
  std::vector<std::uint8_t> bytes = good;
  for (const edit& e : cases) {
    // Each edit is made on the one before it: a refused one is undone.
    std::vector<std::uint8_t> before = bytes;
    put_u32(bytes, saved_global_offset(e.value, e.index, e.copy), static_cast<std::uint32_t>(e.stored));
    judge(bytes, e.refusal, std::to_string(e.stored) + " at " + std::to_string(saved_global_offset(e.value, e.index, e.copy)));
    if (e.refusal) bytes = before;
  }
  for (const pair_case& p : pairs) {
    bytes = good;
    put_u32(bytes, saved_global_offset(&current_mode), static_cast<std::uint32_t>(p.mode));
    put_u32(bytes, saved_global_offset(&current_sub_mode), static_cast<std::uint32_t>(p.sub_mode));
    put_u32(bytes, saved_global_offset(&pushed_mode), static_cast<std::uint32_t>(p.pushed_mode));
    put_u32(bytes, saved_global_offset(&pushed_sub_mode), static_cast<std::uint32_t>(p.pushed_sub_mode));
    put_u32(bytes, saved_global_offset(&phase_caption_mode), static_cast<std::uint32_t>(p.caption_mode));
    put_u32(bytes, saved_global_offset(&phase_caption_sub_mode), static_cast<std::uint32_t>(p.caption_sub_mode));
    judge(bytes, p.refusal, "mode " + std::to_string(p.mode) + " sub-mode " + std::to_string(p.sub_mode));
  }
}

// The saves of a campaign game that were edited by hand: three that the
// game once accepted and then hung or broke on are refused naming the
// file's first bad field; Britain's 24 free fleet builds are a value play
// reaches.
TEST_F(DamagedSave, HandEditedCampaignSavesAreRefusedOrLoaded) {
  struct file_case {
    const char* name;
    const char* refusal;
  } files[] = {
      {"mode99.mvg", "a step of play is unknown: current_sub_mode is 1"},
      {"cc2_255.mvg", "the computer-run sides differ in their two copies: computer_control (second copy) is 255"},
      {"pushed_sub7.mvg", "a step of play is unknown: pushed_sub_mode is 7"},
      {"fb24.mvg", nullptr},
  };
  free_game_data();
  loaded_ = false;
  for (const file_case& f : files) {
    fs::copy_file(fs::path(MORVANE_SOURCE_DIR) / "tests/model/saves" / f.name, f.name,
                  fs::copy_options::overwrite_existing);
    std::string error;
    EXPECT_EQ(saved_game_file_acceptable(f.name, error), f.refusal == nullptr) << f.name << ": " << error;
    if (f.refusal) {
      EXPECT_EQ(error, f.refusal) << f.name;
    }
  }
}

}  // namespace
