// The rules on the generated world's 1939 scenario: the state every
// scenario opens with, eliminations of every unit on the map with each unit
// ending in exactly one list, supply at the capitals, and the tallies of
// ground factors by country.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "model/files/game_data.h"
#include "model/files/scenario.h"
#include "model/map/hex_geometry.h"
#include "model/map/supply_rules.h"
#include "model/rules/capitals.h"
#include "model/rules/elimination.h"
#include "model/rules/map_tallies.h"
#include "model/rules/rule_predicates.h"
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

class Loaded1939 : public ::testing::Test {
 protected:
  void SetUp() override {
    start_ = fs::current_path();
    fs::current_path(generated_game_dir());
    if (!fs::exists(scenario_file_name(SCENARIO_1939))) GTEST_SKIP() << "the generated game directory has no scenario files";
    load_hex_map();
    load_counter_catalogue();
    scenario = SCENARIO_1939;
    set_work_buffer(WORKBUF_SETUP);
    load_scenario();
    current_mode = MODE_MOVEMENT;
    loaded_ = true;
  }
  void TearDown() override {
    if (loaded_) {
      set_work_buffer(WORKBUF_NONE);
      free_game_data();
    }
    fs::current_path(start_);
  }

  // How many lists hold each unit: the hexes, every nation's pools and
  // air bases, the majors' build sets, the bridgehead pools and the
  // builder list.
  std::map<const stack_rec*, int> listings() const {
    std::map<const stack_rec*, int> seen;
    auto walk = [&](const stack_rec* head) {
      for (int guard = 0; head && guard < 100000; head = head->next, ++guard) ++seen[head];
    };
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y) walk(hex_at(x, y).units);
    for (int n = 0; n < NATION_COUNT; ++n) {
      for (const stack_rec* head : nation_table[n].pool) walk(head);
      walk(nation_table[n].air_bases);
    }
    for (int m = FIRST_MAJOR; m <= LAST_MAJOR; ++m)
      for (const build_set_rec& set : schedule_table[m].sets)
        for (const stack_rec* head : set.units) walk(head);
    walk(bridgehead_pool[0]);
    walk(bridgehead_pool[1]);
    walk(builder_free_list);
    return seen;
  }

  fs::path start_;
  bool loaded_ = false;
};

TEST_F(Loaded1939, EveryTwoNationsShareAnEnemyThroughNobody) {
  for (int a = 1; a <= 41; ++a) {
    EXPECT_FALSE(nations_at_war(a, NATION_NOBODY)) << a;
    EXPECT_TRUE(at_war_both_ways(a, NATION_NOBODY)) << a;
    for (int b = 1; b <= 41; ++b) ASSERT_TRUE(nations_share_enemy(a, b)) << a << " " << b;
  }
}

TEST_F(Loaded1939, EliminatedUnitsGoBackToTheirOwnPoolsEachInOneList) {
  std::map<const stack_rec*, int> before = listings();
  ASSERT_GT(deploy_pools_on_own_hexes(), 100);
  std::vector<stack_rec*> placed;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next) placed.push_back(u);
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (int guard = 0; hex_at(x, y).units && guard < 500; ++guard) eliminate_unit_at(hex_at(x, y).units, 1);
  std::map<const stack_rec*, int> after = listings();
  EXPECT_EQ(after.size(), before.size()) << "no unit left play and none appeared";
  for (const auto& [unit, count] : after) EXPECT_EQ(count, 1) << "a unit in " << count << " lists";
  for (const stack_rec* u : placed) {
    bool home = false;
    for (const stack_rec* p = nation_table[u->nationality].pool[u->slot]; p && !home; p = p->next) home = p == u;
    EXPECT_TRUE(home) << "a unit of nation " << int(u->nationality) << " slot " << int(u->slot);
    EXPECT_EQ(u->controller == u->nationality || nation_table[u->nationality].status == STATUS_MINOR_ALLY, true);
  }
}

TEST_F(Loaded1939, TheMajorsCapitalsAreSupplySourcesForThem) {
  for (int major : {NATION_FRANCE, NATION_BRITAIN, NATION_USSR, NATION_GERMANY, NATION_ITALY}) {
    int x, y;
    capital_hex(major, x, y);
    ASSERT_TRUE(hex_on_map(x, y)) << major;
    if (hex_controller(hex_at(x, y)) != major) continue;
    EXPECT_EQ(hex_in_supply(x, y, major, major), 1) << major;
  }
}

// The one pass over the map answers for every country and side as the tally
// of one country does, with German units standing where the country rules
// bite: in Britain north and south of row 12, and in East Europe's special
// area on hexes East Europe does not own.
TEST_F(Loaded1939, CountryStrengthsInOnePassAnswerAsEachCountryAlone) {
  int british_north = 0, british_south = 0, special = 0;
  for (int x = 1; x < MAP_COLUMNS; ++x)
    for (int y = 1; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      int* wanted = hex_owner(h) == NATION_BRITAIN ? (y > 12 ? &british_south : &british_north)
                    : (h.owner_word & HEX_SPECIAL_AREA) && hex_owner(h) != NATION_EAST_EUROPE ? &special
                                                                                               : nullptr;
      if (hex_on_map(x, y) && wanted && *wanted < 2 && place_pool_unit(NATION_GERMANY, KIND_GROUND, x, y)) ++*wanted;
    }
  ASSERT_GT(british_north, 0);
  ASSERT_GT(british_south, 0);
  ASSERT_GT(special, 0);
  ASSERT_GT(deploy_pools_on_own_hexes(), 100);
  const country_strengths strengths = side_ground_factors_by_country();
  for (int country = 0; country < 64; ++country)
    for (int side : {SIDE_NONE, SIDE_ALLIES, SIDE_AXIS})
      EXPECT_EQ(strengths.of(country, side), side_ground_factors_in_country(country, side))
          << "country " << country << " side " << side;
  EXPECT_GT(strengths.of(NATION_BRITAIN, SIDE_AXIS), 0);
  EXPECT_GT(strengths.of(NATION_EAST_EUROPE, SIDE_AXIS), 0);
}

}  // namespace
