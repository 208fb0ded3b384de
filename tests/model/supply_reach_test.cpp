// The supply check answered from one flood per nation and nationality gives
// every unit the answer its own search gives: supplied or not, and whether
// its route went by the Axis sea lanes. Checked on the scenarios as they
// open and on positions kept from computer games, Africa among them.
#include <gtest/gtest.h>

#include <algorithm>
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
std::vector<supply_answer> own_searches(const std::vector<supply_question>& questions) {
  std::map<std::pair<int, int>, hex_bitset> sourceless;
  std::vector<supply_answer> out;
  for (const supply_question& q : questions) {
    hex_bitset& known = sourceless.try_emplace({q.nation, q.nationality}).first->second;
    const bool skipped = hex_bit_set(known, q.x, q.y) && !path_enemy_armor_zoc(q.nation, q.x, q.y);
    supply_answer a = ask(q);
    if (skipped) a.route_limited = 0;
    if (!a.supplied)
      for (int i = 0; i < HEX_BITSET_BYTES; ++i) known.bytes[i] |= path_marks->bytes[i];
    out.push_back(a);
  }
  return out;
}

std::vector<supply_answer> swept(const std::vector<supply_question>& questions) {
  supply_sweep sweep;
  std::vector<supply_answer> out;
  for (const supply_question& q : questions) out.push_back(ask(q));
  return out;
}

struct tally {
  int questions = 0, supplied = 0, route_limited = 0;
};

void compare_answers(const std::string& position, tally& t) {
  const std::vector<supply_question> questions = questions_of_the_position();
  single_supply_search = 0;
  supply_scratch_alloc();
  const std::vector<supply_answer> expected = own_searches(questions);
  const std::vector<supply_answer> got = swept(questions);
  supply_scratch_free();
  int differences = 0;
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const supply_question& q = questions[i];
    if (expected[i] != got[i] && ++differences <= 10)
      ADD_FAILURE() << position << ": (" << q.x << "," << q.y << ") nation " << q.nation << " nationality "
                    << q.nationality << ": own search " << expected[i].supplied << "/" << expected[i].route_limited
                    << ", sweep " << got[i].supplied << "/" << got[i].route_limited;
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
