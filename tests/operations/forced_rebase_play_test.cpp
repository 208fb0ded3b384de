// Air units whose base is lost rebase through the event loop on the 1939
// map: the first waits for a click on one of its outlined hexes (another
// click is refused), the one after it goes to its nearest base, and the
// step gives the map and the mode back as they were. A computer-run owner
// picks the first outlined hex; a fleet with no port to go to is
// eliminated.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/map/hex_geometry.h"
#include "model/rules/factor_sums.h"
#include "model/rules/mode_machine.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/air/forced_rebase.h"
#include "operations/naval/sea_areas.h"
#include "tests/support/catalogue_units.h"
#include "tests/support/game_harness.h"
#include "tests/support/pool_deployment.h"
#include "ui/toolkit/input_queue.h"

namespace {

struct hex_point {
  int x = -1, y = -1;
  bool operator==(const hex_point&) const = default;
};

class forced_rebase_play : public game_test {
 protected:
  // A German city the Allies have just taken, in their attack step.
  bool set_up() {
    if (!start_headless_game(SCENARIO_1939, true)) return false;
    for (int x = 0; x < MAP_COLUMNS && lost.x < 0; ++x)
      for (int y = 0; y < MAP_ROWS && lost.x < 0; ++y) {
        const hex_rec& h = hex_at(x, y);
        if (hex_on_map(x, y) && hex_controller(h) == NATION_GERMANY && (h.terrain_word & HEX_CITY) && !h.units)
          lost = {x, y};
      }
    set_hex_controller(hex_at(lost.x, lost.y), NATION_POLAND);
    phasing_side = SIDE_ALLIES;
    set_mode(MODE_COMBAT, SUB_COMBAT_ATTACK);
    computer_control = 0;
    return lost.x >= 0;
  }
  // A German air unit waiting in the lost hex.
  stack_rec* displaced_air() {
    stack_rec* u = place_air(lost.x, lost.y, NATION_GERMANY);
    if (u) u->origin_y = DISPLACED_AIR_MARK;
    return u;
  }
  // The hexes outlined for the unit, in map order.
  std::vector<hex_point> outlined_for(const stack_rec* u) {
    mark_rebase_hexes(lost.x, lost.y, u->controller, u->type->factors, KIND_AIR, 8);
    std::vector<hex_point> marked;
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y)
        if (hex_at(x, y).marks & HEX_MARK_AIR_BASE_CANDIDATE) marked.push_back({x, y});
    clear_hex_marks();
    return marked;
  }
  // Runs the step; false when it was still waiting after a minute of play.
  bool rebase_from(hex_point h) {
    return run_step_within([h] { enter_forced_rebase(h.x, h.y); });
  }
  hex_point where(const stack_rec* unit) {
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y)
        for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
          if (u == unit) return {x, y};
    return {};
  }
  bool candidate_marks_left() {
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y)
        if (hex_at(x, y).marks & (HEX_MARK_AIR_BASE_CANDIDATE | HEX_MARK_PORT_CANDIDATE)) return true;
    return false;
  }
  hex_point lost;
};

TEST_F(forced_rebase_play, ThePlayerPicksAnOutlinedHexAndTheNextGoesToTheNearest) {
  if (!set_up()) GTEST_SKIP() << "no world data";
  stack_rec* follower = displaced_air();
  stack_rec* first = displaced_air();
  ASSERT_TRUE(first && follower);
  const std::vector<hex_point> outlined = outlined_for(first);
  ASSERT_GE(outlined.size(), 2u);
  const hex_point chosen = outlined.back();
  hex_point refused{lost.x, lost.y};
  queue_hex_click(refused.x, refused.y);  // not outlined: refused
  queue_hex_click(chosen.x, chosen.y);

  ASSERT_TRUE(rebase_from(lost)) << "the step waited on";
  EXPECT_EQ(where(first), chosen);
  EXPECT_EQ(first->origin_x, chosen.x) << "its new base is its origin: it no longer waits";
  EXPECT_EQ(first->origin_y, chosen.y);
  const hex_point next = where(follower);
  ASSERT_GE(next.x, 0) << "the unit after it found a base";
  EXPECT_LE(hex_distance(lost.x, lost.y, next.x, next.y), 9);
  EXPECT_NE(follower->origin_y, DISPLACED_AIR_MARK);
  EXPECT_TRUE(hex_free_of_rebase_marks(lost.x, lost.y));
  EXPECT_FALSE(candidate_marks_left());
  EXPECT_EQ(current_mode, MODE_COMBAT);
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);
  EXPECT_EQ(pushed_mode, 0);
}

// The owner is computer-run and not moving: it takes the first outlined hex
// and leaves nothing queued behind for the attack step.
TEST_F(forced_rebase_play, AComputerRunOwnerTakesTheFirstOutlinedHex) {
  if (!set_up()) GTEST_SKIP() << "no world data";
  stack_rec* unit = displaced_air();
  ASSERT_NE(unit, nullptr);
  const std::vector<hex_point> outlined = outlined_for(unit);
  ASSERT_FALSE(outlined.empty());
  hex_point first_clicked;
  for (const hex_point& h : outlined)
    if (h.x >= 1 && h.y >= 1) {
      first_clicked = h;
      break;
    }
  computer_control = SIDE_AXIS;
  ASSERT_TRUE(rebase_from(lost)) << "the step waited on";
  computer_control = 0;
  EXPECT_EQ(where(unit), first_clicked);
  EXPECT_EQ(input_queue, nullptr);
  EXPECT_EQ(current_mode, MODE_COMBAT);
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);
}

// A fleet in a lost port waits for a click on one of the outlined ports:
// friendly ports on its seas, never the one it lost.
TEST_F(forced_rebase_play, AFleetGoesToTheOutlinedPortClicked) {
  if (!set_up()) GTEST_SKIP() << "no world data";
  constexpr int BREMEN_X = 17, BREMEN_Y = 10;
  constexpr int KIEL_X = 18, KIEL_Y = 9;
  set_hex_controller(hex_at(BREMEN_X, BREMEN_Y), NATION_POLAND);
  stack_rec* fleet = take_pool_unit(NATION_GERMANY, KIND_NAVAL);
  ASSERT_NE(fleet, nullptr);
  push_unit(hex_at(BREMEN_X, BREMEN_Y).units, fleet);
  fleet->origin_y = DISPLACED_FLEET_MARK;
  ASSERT_GT(mark_rebase_hexes(BREMEN_X, BREMEN_Y, NATION_GERMANY, unit_factors(fleet), KIND_NAVAL, 1000), 0);
  std::vector<hex_point> outlined;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (hex_at(x, y).marks & HEX_MARK_PORT_CANDIDATE) outlined.push_back({x, y});
  clear_hex_marks();
  EXPECT_NE(std::find(outlined.begin(), outlined.end(), hex_point{KIEL_X, KIEL_Y}), outlined.end());
  for (const hex_point& h : outlined) {
    const hex_rec& port = hex_at(h.x, h.y);
    EXPECT_TRUE(port.terrain_word & HEX_PORT) << h.x << "," << h.y;
    EXPECT_EQ(nation_side(hex_controller(port)), SIDE_AXIS) << h.x << "," << h.y;
    EXPECT_TRUE(hexes_share_sea_area(BREMEN_X, BREMEN_Y, h.x, h.y)) << h.x << "," << h.y;
  }
  queue_hex_click(BREMEN_X, BREMEN_Y);  // the lost port itself: refused
  queue_hex_click(KIEL_X, KIEL_Y);
  ASSERT_TRUE(rebase_from({BREMEN_X, BREMEN_Y})) << "the step waited on";
  EXPECT_EQ(where(fleet), (hex_point{KIEL_X, KIEL_Y}));
  EXPECT_EQ(fleet->origin_x, KIEL_X);
  EXPECT_EQ(fleet->origin_y, KIEL_Y);
  EXPECT_FALSE(candidate_marks_left());
  EXPECT_EQ(current_mode, MODE_COMBAT);
}

// A fleet in the canal hex while the canal is damaged finds no port: it
// cannot wait for one and is eliminated.
TEST_F(forced_rebase_play, AFleetWithNowhereToGoIsEliminated) {
  if (!set_up()) GTEST_SKIP() << "no world data";
  constexpr int SUEZ_X = 33, SUEZ_Y = 38;
  stack_rec* fleet = take_pool_unit(NATION_GERMANY, KIND_NAVAL);
  ASSERT_NE(fleet, nullptr);
  push_unit(hex_at(SUEZ_X, SUEZ_Y).units, fleet);
  fleet->origin_y = DISPLACED_FLEET_MARK;
  suez_state = 0;
  computer_control = SIDE_ALLIES;  // the side moving is computer-run: no notice
  ASSERT_TRUE(rebase_from({SUEZ_X, SUEZ_Y}));
  computer_control = 0;
  EXPECT_EQ(where(fleet), hex_point{}) << "back in the force pool";
  EXPECT_TRUE(hex_free_of_rebase_marks(SUEZ_X, SUEZ_Y));
  EXPECT_EQ(current_mode, MODE_COMBAT);
}

}  // namespace
