// The supply check answered from one flood per nation and nationality gives
// every unit the answer its own search gives: supplied or not, and whether
// its route went by the Axis sea lanes. Checked on the scenarios as they
// open and on positions kept from computer games, Africa among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/files/game_data.h"
#include "model/files/saved_games.h"
#include "model/files/scenario.h"
#include "model/map/hex_geometry.h"
#include "model/map/path_search.h"
#include "model/map/supply_rules.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "tests/support/game_dir.h"
#include "tests/support/pool_deployment.h"
#include "tests/support/synthetic_world.h"

namespace fs = std::filesystem;

namespace {

struct supply_question {
  int x, y, nation, nationality;
  auto key() const { return std::tie(x, y, nation, nationality); }
  bool operator<(const supply_question& o) const { return key() < o.key(); }
};

struct supply_answer {
  int supplied, route_limited;
  bool operator==(const supply_answer&) const = default;
};

// The scratch map a question left: a second test of the same stack (a
// Vichy unit's) reads it.
using scratch_maps = std::vector<std::vector<std::uint8_t>>;

void keep_scratch_map(scratch_maps& maps) { maps.emplace_back(std::begin(path_marks->bytes), std::end(path_marks->bytes)); }

// Every unit's hex with its controller and nationality, west to east as
// the supply step goes; then every hex for the two Axis majors, whose
// routes may go by the sea lanes.
std::vector<supply_question> questions_of_the_position() {
  std::vector<supply_question> out;
  std::map<supply_question, bool> asked;
  auto ask = [&](supply_question q) {
    if (!asked[q]) out.push_back(q), asked[q] = true;
  };
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->kind != KIND_BRIDGEHEAD) ask({x, y, u->controller, u->nationality});
  for (int nation : {NATION_GERMANY, NATION_ITALY})
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y) ask({x, y, nation, nation});
  return out;
}

supply_answer ask(const supply_question& q) {
  clear_hex_bitset(*path_marks);
  supply_route_limited = 0;
  const int supplied = supply_test(q.x, q.y, q.nation, q.nationality, true);
  return {supplied, supply_route_limited};
}

// The questions answered as the supply step answered them with one search
// per unit: a search that found no source lent the hexes it reached to the
// later ones of the same nation and nationality, and a unit among them,
// outside the zones of enemy armour, was answered unsupplied without a
// search, its route never marked.
std::vector<supply_answer> own_searches(const std::vector<supply_question>& questions, scratch_maps& maps) {
  std::map<std::pair<int, int>, hex_bitset> sourceless;
  std::vector<supply_answer> out;
  for (const supply_question& q : questions) {
    hex_bitset& known = sourceless.try_emplace({q.nation, q.nationality}).first->second;
    const bool skipped = hex_bit_set(known, q.x, q.y) && !path_enemy_armor_zoc(q.nation, q.x, q.y);
    supply_answer a = ask(q);
    if (skipped) a.route_limited = 0;
    if (!a.supplied)
      for (int i = 0; i < HEX_BITSET_BYTES; ++i) known.bytes[i] |= path_marks->bytes[i];
    keep_scratch_map(maps);
    out.push_back(a);
  }
  return out;
}

std::vector<supply_answer> swept(const std::vector<supply_question>& questions, scratch_maps& maps) {
  supply_sweep sweep;
  std::vector<supply_answer> out;
  for (const supply_question& q : questions) {
    out.push_back(ask(q));
    keep_scratch_map(maps);
  }
  return out;
}

struct tally {
  int questions = 0, supplied = 0, route_limited = 0;
};

void compare_answers(const std::string& position, tally& t) {
  const std::vector<supply_question> questions = questions_of_the_position();
  single_supply_search = 0;
  supply_scratch_alloc();
  scratch_maps own_maps, swept_maps;
  const std::vector<supply_answer> expected = own_searches(questions, own_maps);
  const std::vector<supply_answer> got = swept(questions, swept_maps);
  supply_scratch_free();
  const std::vector<std::uint8_t> clear(HEX_BITSET_BYTES, 0);
  int differences = 0;
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const supply_question& q = questions[i];
    if (expected[i] != got[i] && ++differences <= 10)
      ADD_FAILURE() << position << ": (" << q.x << "," << q.y << ") nation " << q.nation << " nationality "
                    << q.nationality << ": own search " << expected[i].supplied << "/" << expected[i].route_limited
                    << ", sweep " << got[i].supplied << "/" << got[i].route_limited;
    // A flood's answer leaves the scratch map clear; a search leaves it as
    // the unit's own search does.
    if (swept_maps[i] != clear && swept_maps[i] != own_maps[i] && ++differences <= 10)
      ADD_FAILURE() << position << ": (" << q.x << "," << q.y << ") nation " << q.nation << " nationality "
                    << q.nationality << ": the sweep's search left another scratch map than the own search";
    t.supplied += expected[i].supplied;
    t.route_limited += expected[i].route_limited;
  }
  t.questions += static_cast<int>(questions.size());
  EXPECT_EQ(differences, 0) << position;
}

std::vector<std::uint8_t> file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The kept positions, and those of a folder named by MORVANE_SUPPLY_SAVES
// (the saves a computer game keeps with --keep-saves) for a wider check.
std::vector<fs::path> kept_positions() {
  std::vector<fs::path> out;
  std::vector<fs::path> folders = {fs::path(MORVANE_SOURCE_DIR) / "tests/model/saves/supply"};
  if (const char* more = std::getenv("MORVANE_SUPPLY_SAVES")) folders.emplace_back(more);
  for (const fs::path& folder : folders)
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".mvg") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// Cases the games rarely show: a unit in the zone of two British armour
// units flanking its step into Berlin, with and without a way round; a
// Soviet unit supplied from the eastern map edge.
TEST(SupplyFloodCases, ArmourFlankingASourceAndTheSovietMapEdge) {
  for (bool way_round : {false, true}) {
    synthetic_world w;
    w.standard_alignments();
    w.set_hex(19, 11, NATION_GERMANY, NATION_GERMANY);
    w.set_hex(20, 11, NATION_GERMANY, NATION_GERMANY);  // Berlin
    w.place(19, 11, KIND_GROUND, NATION_GERMANY, 3);
    w.place(20, 10, KIND_GROUND, NATION_BRITAIN, 4, CATEGORY_ARMOR);
    w.place(20, 12, KIND_GROUND, NATION_BRITAIN, 4, CATEGORY_ARMOR);
    if (way_round) {
      w.fill(16, 8, 24, 9, NATION_GERMANY, NATION_GERMANY);
      w.fill(16, 10, 18, 11, NATION_GERMANY, NATION_GERMANY);
      w.fill(21, 10, 22, 11, NATION_GERMANY, NATION_GERMANY);
    }
    w.fill(44, 20, 50, 22, NATION_USSR, NATION_USSR);
    w.place(45, 21, KIND_GROUND, NATION_USSR, 3);
    tally t;
    compare_answers(way_round ? "a way round" : "no way round", t);
    single_supply_search = 0;
    supply_scratch_alloc();
    EXPECT_EQ(ask({19, 11, NATION_GERMANY, NATION_GERMANY}).supplied, way_round ? 1 : 0);
    EXPECT_EQ(ask({45, 21, NATION_USSR, NATION_USSR}).supplied, 1);
    supply_scratch_free();
  }
}

constexpr int table_sources[][2] = {{13, 14}, {12, 10}, {20, 11}, {18, 24}, {34, 7},  {15, 12}, {26, 24},
                                     {20, 8},  {26, 3},  {26, 29}, {23, 18}, {15, 10}, {20, 2},  {25, 12},
                                     {28, 22}, {6, 21},  {24, 4},  {33, 26}, {23, 21}, {12, 17}};

// Germany holds the whole map, a unit in every tenth hex, and a German hex
// of an overseas territory at (17,33) beside the Axis source (18,34): every
// German route may come near the sea lanes, so each unit is searched for,
// and whether its route is marked limited turns on the order in which its
// search takes hexes of equal promise. Only the source `kept` stays.
void german_map_near_the_lanes(synthetic_world& w, int kept_x, int kept_y) {
  w.standard_alignments();
  w.fill(0, 0, 50, 39, NATION_GERMANY, NATION_GERMANY);
  for (const auto& s : table_sources)
    if (s[0] != kept_x || s[1] != kept_y) w.set_hex(s[0], s[1], 20, 20);
  w.set_hex(17, 33, 30, NATION_GERMANY);
  for (int i = 0; i < MAP_COLUMNS * MAP_ROWS; i += 10) w.place(i / MAP_ROWS, i % MAP_ROWS, KIND_GROUND, NATION_GERMANY, 3);
}

// Searches that may come near the sea lanes: round a British wall down
// column 30 to the one source east of it; the same wall with no source, so
// that only the first search of each stretch is made, except from the
// zones of British armour; Berlin the one source, neutral to the east, with
// a unit between two British armour units flanking the one step into it.
TEST(SupplyFloodCases, SearchesNearTheSeaLanes) {
  const struct {
    const char* name;
    int kept_x, kept_y;
    bool wall, armour_in_the_west, armour_round_berlin;
  } cases[] = {
      {"round a wall", 33, 26, true, false, false},
      {"walled off from every source", -1, -1, true, true, false},
      {"armour flanking Berlin", 20, 11, false, false, true},
  };
  for (const auto& c : cases) {
    synthetic_world w;
    german_map_near_the_lanes(w, c.kept_x, c.kept_y);
    if (c.wall) w.fill(30, 0, 30, 35, NATION_BRITAIN, NATION_BRITAIN);
    if (c.armour_in_the_west)
      for (int y = 4; y < 36; y += 8) w.place(12, y, KIND_GROUND, NATION_BRITAIN, 4, CATEGORY_ARMOR);
    if (c.armour_round_berlin) {
      w.place(19, 11, KIND_GROUND, NATION_GERMANY, 3);
      w.place(20, 10, KIND_GROUND, NATION_BRITAIN, 4, CATEGORY_ARMOR);
      w.place(20, 12, KIND_GROUND, NATION_BRITAIN, 4, CATEGORY_ARMOR);
      w.fill(21, 10, 21, 12, 20, 20);
    }
    tally t;
    compare_answers(c.name, t);
    EXPECT_GT(t.route_limited, 0) << c.name << ": some routes go by the sea lanes";
    EXPECT_LT(t.route_limited, t.questions) << c.name << ": not every route does";
  }
}

// A fresh program with the map and catalogue of the generated game files.
void fresh_program() {
  free_game_data();
  load_hex_map();
  load_counter_catalogue();
}

TEST(SupplyFlood, AnswersEveryUnitAsItsOwnSearchOnOpeningsAndKeptGames) {
  const fs::path start = fs::current_path();
  fs::current_path(generated_game_dir());
  if (!fs::exists(scenario_file_name(SCENARIO_1939))) {
    fs::current_path(start);
    GTEST_SKIP() << "the generated game directory has no scenario files";
  }
  tally t;
  for (int s : {SCENARIO_1939, SCENARIO_1942, SCENARIO_1944, SCENARIO_CAMPAIGN}) {
    fresh_program();
    scenario = s;
    set_work_buffer(WORKBUF_SETUP);
    load_scenario();
    set_work_buffer(WORKBUF_NONE);
    deploy_pools_on_own_hexes();
    compare_answers("scenario " + std::to_string(s), t);
  }
  for (const fs::path& save : kept_positions()) {
    fresh_program();
    std::string error;
    if (read_saved_game(file_bytes(save), error))
      compare_answers(save.filename().string(), t);
    else
      ADD_FAILURE() << save << ": " << error;
  }
  free_game_data();
  fs::current_path(start);
  EXPECT_GT(t.supplied, 0);
  EXPECT_LT(t.supplied, t.questions) << "some answers are no";
  EXPECT_GT(t.route_limited, 0) << "some routes go by the sea lanes";
}

}  // namespace
