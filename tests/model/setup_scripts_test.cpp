// Setup scripts: a side's deployment written to a file and placed again
// from fresh force pools; map labels; damaged files place nothing.
#include "model/files/setup_scripts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>

#include "model/files/game_data.h"
#include "model/files/scenario.h"
#include "model/map/hex_geometry.h"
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

using placement = std::tuple<int, int, int, int, int>;  // x, y, nationality, kind, slot

std::map<placement, int> side_units(int side) {
  std::map<placement, int> seen;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        if (u->kind > KIND_AIR_BASE) continue;
        // A side writes its majors and the nations allied to its leading power.
        int n = u->nationality, order = nation_table[n].setup_order;
        bool axis = order == ORDER_AXIS_MAJOR || relation_state(n, NATION_GERMANY) == REL_ALLIED || n == NATION_VICHY;
        bool allied = order == ORDER_ALLIED_MAJOR || relation_state(n, NATION_BRITAIN) == REL_ALLIED;
        if (side == SIDE_AXIS ? axis : allied) ++seen[{x, y, u->nationality, u->kind, u->slot}];
      }
  return seen;
}

class SetupScript : public ::testing::Test {
 protected:
  void SetUp() override {
    start_ = fs::current_path();
    enter_scratch_game_dir();
    if (!fs::exists(scenario_file_name(SCENARIO_1939))) GTEST_SKIP() << "the generated game directory has no scenario files";
    loaded_ = true;
  }
  void TearDown() override {
    if (loaded_) free_game_data();
    fs::current_path(start_);
  }
  void new_game(int number) {
    free_game_data();
    load_hex_map();
    load_counter_catalogue();
    scenario = number;
    set_work_buffer(WORKBUF_SETUP);
    load_scenario();
    set_work_buffer(WORKBUF_NONE);
  }
  fs::path start_;
  bool loaded_ = false;
};

TEST_F(SetupScript, WrittenAndReadBackPlacesTheSameUnits) {
  for (int side : {SIDE_AXIS, SIDE_ALLIES}) {
    new_game(SCENARIO_1939);
    deploy_pools_on_own_hexes();
    std::map<placement, int> before = side_units(side);
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(write_setup_script("script0.139", side, "Deep defence"));
    new_game(SCENARIO_1939);
    std::map<placement, int> untouched = side_units(side);
    run_setup_script("script0.139");
    std::map<placement, int> after = side_units(side);
    for (const auto& [where, count] : untouched) after[where] -= count;
    std::erase_if(after, [](const auto& entry) { return entry.second == 0; });
    for (const auto& [where, count] : untouched) before[where] -= count;
    std::erase_if(before, [](const auto& entry) { return entry.second == 0; });
    EXPECT_EQ(after, before) << "side " << side;
  }
}

TEST_F(SetupScript, LabelsNameTheirHexes) {
  new_game(SCENARIO_1939);
  struct row {
    const char* letters;
    const char* number;
    bool valid;
    int x, y;
  } rows[] = {
      {"AA", "20", true, 17, 26}, {"B", "20", true, 4, 1}, {"A", "16", true, 0, 0},
      {"AB", "20", false, 0, 0},  {"a", "20", false, 0, 0}, {"", "20", false, 0, 0},
      {"B", "x", false, 0, 0},    {"A", "99", false, 0, 0}, {"NN", "-40", false, 0, 0},
  };
  for (const row& r : rows) {
    int x = -1, y = -1;
    EXPECT_EQ(parse_hex_label(r.letters, r.number, y, x), r.valid) << r.letters << r.number;
    if (r.valid) {
      EXPECT_EQ(std::make_pair(x, y), std::make_pair(r.x, r.y)) << r.letters << r.number;
    }
  }
}

TEST_F(SetupScript, CodesOfSidesAndScenarios) {
  EXPECT_EQ(setup_script_code(SCENARIO_1944, SIDE_AXIS), 144);
  EXPECT_EQ(setup_script_code(SCENARIO_CAMPAIGN, SIDE_ALLIES), 250);
  EXPECT_EQ(setup_script_code(SCENARIO_1939, SIDE_AXIS), 139);
  EXPECT_EQ(setup_script_code(SCENARIO_1942, SIDE_ALLIES), 242);
}

TEST_F(SetupScript, ADamagedFilePlacesNothing) {
  new_game(SCENARIO_1939);
  int before = 0;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) before += unit_list_length(hex_at(x, y).units);
  const char* files[] = {
      "name\n5 1 1 4 K 20 \n5 1 1 4 K\n",        // a line short of a field
      "name\n5 1 1 4 K 20 \n99 1 1 4 K 20 \n",   // a nation out of range
      "name\n5 one 1 4 K 20 \n",                  // a word for a number
      "name\n5 1 1 4 K 20 \n5 1 1 4 KKK 20 \n",  // a label too long
  };
  replaying_input = 1;  // the message box closes at once, as in the computer's replay
  for (const char* text : files) {
    std::ofstream("script5.139") << text;
    run_setup_script("script5.139");
    int after = 0;
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y) after += unit_list_length(hex_at(x, y).units);
    EXPECT_EQ(after, before) << text;
  }
  replaying_input = 0;
}

// The counters of a kind of the nation (of any nation for a bridgehead) in
// the hex.
int counters_in_hex(int x, int y, int kind, int nation) {
  int count = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    count += u->kind == kind && (kind == KIND_BRIDGEHEAD || u->nationality == nation);
  return count;
}

std::string hex_label(int x, int y) {
  char letters[4], number[8];
  hex_label_letters(x, y, letters);
  hex_label_number(x, y, number, sizeof number);
  return std::string(letters) + " " + number;
}

constexpr int BERLIN_X = 20, BERLIN_Y = 11;

// An air base on the map is written as its nation, its kind and the 5 every
// air base counts, and is placed again from the air bases its nation has
// left.
TEST_F(SetupScript, AnAirBaseIsWrittenAndPlacedAgainFromItsNationsAirBases) {
  new_game(SCENARIO_1939);
  stack_rec* base = pop_unit(nation_table[NATION_GERMANY].air_bases);
  ASSERT_NE(base, nullptr) << "the scenario gives Germany air bases";
  push_unit(hex_at(BERLIN_X, BERLIN_Y).units, base);
  ASSERT_TRUE(write_setup_script("script0.139", SIDE_AXIS, "Bases"));
  std::ifstream in("script0.139");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string line = std::to_string(NATION_GERMANY) + " 4 0 5 " + hex_label(BERLIN_X, BERLIN_Y) + " \n";
  EXPECT_NE(text.find("\n" + line), std::string::npos) << text;

  new_game(SCENARIO_1939);
  const int left = unit_list_length(nation_table[NATION_GERMANY].air_bases);
  const int in_berlin = counters_in_hex(BERLIN_X, BERLIN_Y, KIND_AIR_BASE, NATION_GERMANY);
  run_setup_script("script0.139");
  EXPECT_EQ(counters_in_hex(BERLIN_X, BERLIN_Y, KIND_AIR_BASE, NATION_GERMANY), in_berlin + 1);
  EXPECT_EQ(unit_list_length(nation_table[NATION_GERMANY].air_bases), left - 1);
}

// Lines a hand wrote: a bridgehead comes from the pool of its nation's side,
// and only a nation of a side has one; an air base needs a hex of the map
// and an air base left.
TEST_F(SetupScript, HandWrittenBridgeheadAndAirBaseLines) {
  struct row {
    const char* what;
    int nation, kind;
    std::string label;
    int placed;            // counters the hex gains
    int allied_pool_change;  // what the Allied and the Axis bridgehead pools lose or gain
    int axis_pool_change;
  };
  new_game(SCENARIO_1939);  // the map, for its labels
  const std::string berlin = hex_label(BERLIN_X, BERLIN_Y);
  const row rows[] = {
      {"an Allied bridgehead", NATION_BRITAIN, KIND_BRIDGEHEAD, berlin, 1, -1, 0},
      {"an Axis bridgehead", NATION_GERMANY, KIND_BRIDGEHEAD, berlin, 1, 0, -1},
      {"a bridgehead of a nation of neither side", NATION_VICHY, KIND_BRIDGEHEAD, berlin, 0, 0, 0},
      {"a bridgehead off the map", NATION_BRITAIN, KIND_BRIDGEHEAD, "A 99", 0, 0, 0},
      {"an air base off the map", NATION_GERMANY, KIND_AIR_BASE, "A 99", 0, 0, 0},
      {"an air base of a nation with none", NATION_POLAND, KIND_AIR_BASE, berlin, 0, 0, 0},
  };
  for (const row& r : rows) {
    new_game(SCENARIO_1939);
    const int allied_pool = unit_list_length(bridgehead_pool[0]), axis_pool = unit_list_length(bridgehead_pool[1]);
    const int bases = unit_list_length(nation_table[r.nation].air_bases);
    const int in_hex = unit_list_length(hex_at(BERLIN_X, BERLIN_Y).units);
    std::ofstream("script5.139") << "By hand\n"
                                 << r.nation << " " << r.kind << " 0 " << (r.kind == KIND_AIR_BASE ? 5 : 0) << " "
                                 << r.label << " \n";
    run_setup_script("script5.139");
    EXPECT_EQ(unit_list_length(hex_at(BERLIN_X, BERLIN_Y).units), in_hex + r.placed) << r.what;
    EXPECT_EQ(unit_list_length(bridgehead_pool[0]), allied_pool + r.allied_pool_change) << r.what;
    EXPECT_EQ(unit_list_length(bridgehead_pool[1]), axis_pool + r.axis_pool_change) << r.what;
    if (r.kind == KIND_AIR_BASE) {
      EXPECT_EQ(unit_list_length(nation_table[r.nation].air_bases), bases - r.placed) << r.what;
    }
    if (r.placed) {
      EXPECT_EQ(hex_at(BERLIN_X, BERLIN_Y).units->kind, r.kind) << r.what << ": on top of the hex";
    }
  }
}

std::string shown_message;

// A file longer than any setup is refused unread, as a damaged one is,
// however sound its lines.
TEST_F(SetupScript, AFileLongerThanAnySetupPlacesNothing) {
  new_game(SCENARIO_1939);
  int before = 0;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) before += unit_list_length(hex_at(x, y).units);
  std::string text = "name\n";
  while (text.size() <= SETUP_SCRIPT_MOST_BYTES) text += "5 1 1 4 K 20 \n";
  std::ofstream("script5.139") << text;
  const setup_screen_calls kept = setup_screen;
  setup_screen.show_message_box = [](const char* message) { shown_message = message; };
  run_setup_script("script5.139");
  setup_screen = kept;
  int after = 0;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) after += unit_list_length(hex_at(x, y).units);
  EXPECT_EQ(after, before);
  EXPECT_EQ(shown_message, "This setup file is damaged or not a setup file: nothing was placed.");
}

}  // namespace
