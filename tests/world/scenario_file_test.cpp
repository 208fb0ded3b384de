// The scenario files read with the ranges the game's reader enforces.
#include <gtest/gtest.h>

#include <map>

#include "platform/byte_io.h"
#include "tests/world/game_files.h"

namespace {

// Holds what read_scenario keeps from a file. ok and problem record only the first fault, and
// later reads never overwrite it.
struct scenario_contents {
  bool ok = true;
  std::string problem;
  int turn = 0, last_turn = 0;
  std::vector<std::pair<int, int>> setup;
  std::vector<int> brps;
  std::map<int, std::vector<int>> wars;
  std::map<int, int> classes;                     // nation -> counter class
  std::map<int, std::map<int, int>> pools;        // nation -> type -> count
  std::map<int, std::pair<int, int>> allowances;  // nation -> set-up air, naval
};

struct range_reader {
  byte_reader r;
  scenario_contents& out;
  // Reads one signed 16-bit value. A short read or a value outside low..high clears ok and names
  // label, but only when nothing has failed before. The value is returned either way.
  int value(const char* label, int low, int high) {
    int v = r.s16();
    if (!r.ok() && out.ok) out.ok = false, out.problem = std::string("short at ") + label;
    if ((v < low || v > high) && out.ok) out.ok = false, out.problem = std::string(label) + " out of range";
    return v;
  }
};

// A fixed header (turns, set-up order, BRPs, growth, wars) is followed by one force block per
// nation until the bytes run out.
scenario_contents read_scenario(const std::string& name) {
  std::vector<std::uint8_t> bytes = read_game_file(name);
  scenario_contents s;
  range_reader in{byte_reader(bytes), s};
  s.turn = in.value("turn", 1, 32);
  s.last_turn = in.value("last_turn", 1, 32);
  int count = in.value("setup count", 1, 22);
  for (int i = 0; i < count; ++i) {
    int nation = in.value("setup nation", 1, 43);
    s.setup.push_back({nation, in.value("setup order", 1, 22)});
  }
  int b = in.value("brp count", 1, 43);
  // brps[0] pads the vector so that brps[n] is nation n's value: s39.brps[5] is Germany's.
  s.brps.push_back(0);
  for (int i = 0; i < b; ++i) s.brps.push_back(in.value("brps", 0, 1000));
  int g = in.value("growth count", 1, 43);
  // Growth values are range-checked but not kept.
  for (int i = 0; i < g; ++i) in.value("growth", 0, 60);
  int w = in.value("war count", 1, 43);
  for (int i = 0; i < w; ++i) {
    int nation = in.value("war nation", 1, 43);
    int e = in.value("enemies", 0, 20);
    for (int j = 0; j < e; ++j) s.wars[nation].push_back(in.value("enemy", 1, 43));
  }
  // Each pass reads one nation's block. It stops at the first fault or when no bytes remain.
  while (s.ok && !in.r.at_end()) {
    // The nation number of a block is read without a range check.
    int nation = in.r.s16();
    s.classes[nation] = in.value("inf_num", 1, 8);
    int p = in.value("pool types", 1, 17);
    int air = in.value("setup air", 0, 30);
    int naval = in.value("setup naval", 0, 90);
    s.allowances[nation] = {air, naval};
    int t0 = in.value("first build types", 0, 17);
    in.value("first build air", 0, 70);
    in.value("first build naval", 0, 120);
    // A nation has its first build set and up to two later sets, each with a turn, a type count
    // and air and naval allowances. set_types gathers the type counts in order: t0 = 3 followed by
    // one set of 2 types means 3 and then 2 type/count pairs below.
    int k = in.value("new sets", 0, 2);  // the schedule has room for two
    std::vector<int> set_types(1, t0);
    for (int i = 0; i < k; ++i) {
      in.value("next turn", 1, 32);
      set_types.push_back(in.value("next types", 0, 17));
      in.value("next air", 0, 30);
      in.value("next naval", 0, 90);
    }
    for (int i = 0; i < p; ++i) {
      int type = in.value("pool type", 1, 17);
      // The count is added with +=, so a type listed twice sums into one pool entry.
      s.pools[nation][type] += in.value("pool count", 1, 70);
    }
    for (int types : set_types)
      for (int i = 0; i < types; ++i) {
        in.value("build type", 1, 17);
        in.value("build count", 1, 35);
      }
    int n = in.value("nation setup count", 0, 43);
    for (int i = 0; i < n; ++i) in.value("nation setup", 1, 43);
  }
  return s;
}

// The expected counter class: nations 1..6 use their own number, nations 8, 10, 12 and 16 share
// class 8, nations 40 and 41 take France's class 1, and every other nation takes class 7.
int class_for(int nation) {
  if (nation >= 1 && nation <= 6) return nation;
  if (nation == 8 || nation == 10 || nation == 12 || nation == 16) return 8;
  if (nation == 40 || nation == 41) return 1;
  return 7;
}

TEST(ScenarioFiles, ReadWholeWithinEveryRange) {
  struct expected {
    const char* file;
    int turn, first_nation;
  };
  // Gives each file's starting turn and the first nation of its set-up order.
  const expected table[] = {{"39scen.bin", 2, 15}, {"42scen.bin", 12, 3}, {"44scen.bin", 20, 3}, {"campscen.bin", 2, 15}};
  for (const expected& e : table) {
    SCOPED_TRACE(e.file);
    scenario_contents s = read_scenario(e.file);
    ASSERT_TRUE(s.ok) << s.problem;
    EXPECT_EQ(s.turn, e.turn);
    EXPECT_GE(s.last_turn, s.turn);
    ASSERT_FALSE(s.setup.empty());
    EXPECT_EQ(s.setup.front().first, e.first_nation);
    for (const auto& [nation, cls] : s.classes) EXPECT_EQ(cls, class_for(nation)) << "nation " << nation;
    // Every nation in the set-up order must also have a force block, or it would set up with
    // nothing.
    for (auto [nation, order] : s.setup) EXPECT_TRUE(s.classes.count(nation)) << "nation " << nation << " sets up without forces";
  }
}

TEST(ScenarioFiles, OpeningWarsAndForces) {
  scenario_contents s39 = read_scenario("39scen.bin");
  ASSERT_TRUE(s39.ok) << s39.problem;
  EXPECT_EQ(s39.wars[5], (std::vector<int>{15, 2, 1}));  // Germany against Poland, Britain, France
  EXPECT_GT(s39.brps[5], 15);                            // Germany can pay for its Polish offensive
  // Pools are keyed by type as stored in the file, so slot 10 appears under key 11.
  EXPECT_EQ(s39.pools[2][11], 6);                        // six British 9-factor fleets (type 11 = slot 10)
  EXPECT_EQ(s39.allowances[2].second, 54);
  scenario_contents s44 = read_scenario("44scen.bin");
  ASSERT_TRUE(s44.ok) << s44.problem;
  EXPECT_GE(s44.pools[2][11], 4);  // four British 9-factor fleets in the Mediterranean
  EXPECT_EQ(s44.classes.count(6), 0u);  // Italy does not set up in 1944
}

}  // namespace
