// The opening state of each scenario from the generated world data, as the
// model_dump tool prints it, against a reviewed copy kept beside this test.
// Set MORVANE_UPDATE_GOLDEN=1 to rewrite the copies after a deliberate change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/files/game_data.h"
#include "model/files/scenario.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/work_buffer.h"
#include "tests/support/fatal_trap.h"
#include "tests/support/game_dir.h"
#include "tools/model_dump.h"

namespace fs = std::filesystem;

namespace {

fs::path golden_path(int number) {
  return fs::path(MORVANE_SOURCE_DIR) / "tests" / "model" / "golden" / ("opening_state_" + std::to_string(number) + ".txt");
}

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class OpeningState : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(generated_game_dir()) / scenario_file_name(GetParam())))
      GTEST_SKIP() << "the generated game directory has no scenario files";
    start = fs::current_path();
    dir = enter_scratch_game_dir();
    start_as_a_fresh_program();
  }
  // A game starts in a fresh program: the state an earlier scenario of this
  // test left behind goes back to its initial values.
  static void start_as_a_fresh_program() {
    vichy_state = VICHY_UNDECIDED;
    vichy_age = 0;
    ussr_may_dow_germany = 0;
    sw_submarines = sw_asw = sw_sac = sw_interceptors = 0;
  }
  void TearDown() override {
    free_game_data();
    scenario = SCENARIO_1939;
    current_mode = current_sub_mode = 0;
    if (dir.empty()) return;
    fs::current_path(start);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
  fs::path start;
  std::string dir;
};

TEST_P(OpeningState, MatchesTheReviewedDump) {
  std::string dump;
  std::string stopped = run_until_stop([&] {
    load_hex_map();
    load_counter_catalogue();
    scenario = GetParam();
    current_mode = MODE_SETUP;
    set_work_buffer(WORKBUF_SETUP);
    load_scenario();
    dump = model_dump::opening_state_text();
  });
  ASSERT_EQ(stopped, "");
  fs::path golden = golden_path(GetParam());
  const char* update = std::getenv("MORVANE_UPDATE_GOLDEN");
  if (update && *update == '1') {
    fs::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary) << dump;
  }
  ASSERT_TRUE(fs::exists(golden)) << golden << " is missing; write it with MORVANE_UPDATE_GOLDEN=1 and review it";
  EXPECT_EQ(dump, read_text(golden));
}

INSTANTIATE_TEST_SUITE_P(Scenarios, OpeningState,
                         ::testing::Values(SCENARIO_1939, SCENARIO_1942, SCENARIO_1944, SCENARIO_CAMPAIGN));

}  // namespace
