// Sevastopol's fortress at the start of a player turn, on the 1939 map.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/map/hex_geometry.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "strategy/supply/sevastopol_fortress.h"
#include "tests/support/game_dir.h"
#include "tests/support/game_screen.h"
#include "ui/toolkit/input_queue.h"

namespace {

// The hex of Sevastopol on the 1939 map, which every case reads and changes.
constexpr int SEVASTOPOL_X = 32, SEVASTOPOL_Y = 21;

class sevastopol : public scenario_screen_test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(generated_game_dir()) / "binmap.bin"))
      GTEST_SKIP() << "no world data in the game directory";
    start_scenario(SCENARIO_1939);
  }
  // A reference into the map itself, so a controller or landform set through it is what the check
  // sees.
  hex_rec& hex() { return hex_at(SEVASTOPOL_X, SEVASTOPOL_Y); }
  // Runs the check; true when it stopped for a notice (answered with Ok).
  bool check_shows_notice() {
    bool notice = false;
    // The callback runs only while the check pumps input for a notice. It records that a notice
    // was up and queues 'o' to answer it.
    on_next_pumps([&] {
      notice = true;
      queue_key('o', 0);
      return true;
    });
    check_sevastopol_fortress();
    // notice was captured by reference. An empty callback put in its place keeps later pumps from
    // writing to the finished local.
    on_next_pumps([] { return true; });
    return notice;
  }
};

TEST_F(sevastopol, KeepsLosesOrRegainsItsFortressByItsLinks) {
  struct {
    const char* what;
    int rule_in_force, controller, landform_before;
    int landform_after;
    bool notice;
  } const cases[] = {
      {"Soviet and linked: stays a fortress", 1, NATION_USSR, LAND_FORTRESS, LAND_FORTRESS, false},
      {"taken by Germany: no longer a fortress", 1, NATION_GERMANY, LAND_FORTRESS, LAND_CLEAR, true},
      {"back in Soviet hands: a fortress again", 1, NATION_USSR, LAND_CLEAR, LAND_FORTRESS, true},
      {"German and already clear: nothing", 1, NATION_GERMANY, LAND_CLEAR, LAND_CLEAR, false},
      {"rule lifted: nothing changes", 0, NATION_GERMANY, LAND_FORTRESS, LAND_FORTRESS, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case sets the rule flag itself, and the flag is put back to 1 after the loop because it
    // is a global that outlives the test.
    sevastopol_fortress = c.rule_in_force;
    set_hex_controller(hex(), c.controller);
    set_hex_landform(hex(), c.landform_before);
    // A notice is expected only where the landform changes, clear to fortress or the reverse.
    EXPECT_EQ(check_shows_notice(), c.notice);
    EXPECT_EQ(static_cast<int>(hex_landform(hex())), c.landform_after);
  }
  sevastopol_fortress = 1;
}

// Cut off by land, the fortress holds while a Black Sea port in Soviet
// hands is in supply; it falls when the ports are lost too.
TEST_F(sevastopol, ABlackSeaPortKeepsACutOffFortress) {
  set_hex_controller(hex(), NATION_USSR);
  // hex_neighbour moves x and y in place, one step for each of the six directions. Neighbours off
  // the map are skipped, and the rest all go to Germany, which cuts the fortress off by land.
  for (int direction = 1; direction <= 6; ++direction) {
    int x = SEVASTOPOL_X, y = SEVASTOPOL_Y;
    hex_neighbour(x, y, direction);
    if (hex_on_map(x, y)) set_hex_controller(hex_at(x, y), NATION_GERMANY);
  }
  EXPECT_FALSE(check_shows_notice());
  EXPECT_EQ(static_cast<int>(hex_landform(hex())), LAND_FORTRESS);
  static const int ports[4][2] = {{38, 23}, {30, 19}, {30, 22}, {29, 25}};
  // Once all four ports listed here are German, no port is left to keep the fortress.
  for (const auto& p : ports) set_hex_controller(hex_at(p[0], p[1]), NATION_GERMANY);
  EXPECT_TRUE(check_shows_notice());
  EXPECT_EQ(static_cast<int>(hex_landform(hex())), LAND_CLEAR);
}

}  // namespace
