// Where the computer may place a build: each rule of the hex test refusing
// a hex that passes all the others.
#include <gtest/gtest.h>

#include <functional>

#include "ai_operations/economy/build_hexes.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/order_chains.h"
#include "tests/support/synthetic_world.h"

namespace {

// Each row gives the building nation, the hex, the search code and build class, a shaping step run
// after home_country, and whether build_hex_acceptable should accept the hex.
struct case_row {
  const char* what;
  int nation, x, y, code, build_class;
  std::function<void(synthetic_world&)> shape;
  bool expected;
};

// The nation's country around the hex, its capital there, the standard
// alignments, and the nation's side phasing on turn 5.
void home_country(synthetic_world& w, int nation, int x, int y) {
  w.standard_alignments();
  // The nation fills a 9-by-9 square centred on the capital, so every hex the rows test lies
  // inside its own country.
  w.fill(x - 4, y - 4, x + 4, y + 4, nation, nation);
  hex_at(x, y).terrain_word |= HEX_CAPITAL;
  // The turn-start snapshot over the same square is the nation's own, so rule 6 passes unless a
  // row overwrites it.
  for (int dx = -4; dx <= 4; dx++)
    for (int dy = -4; dy <= 4; dy++) hex_at(x + dx, y + dy).snapshot = static_cast<std::uint8_t>(nation);
  // Nations numbered at or above NATION_GERMANY are played as the Axis, the rest as the Allies.
  phasing_side = nation >= NATION_GERMANY ? SIDE_AXIS : SIDE_ALLIES;
  // Turn 5 lies before turn 12, the turn from which rows 15 and 16 change their answer.
  turn_number = 5;
}

// The first row is a baseline that passes; each later row changes one thing from it, so a refusal
// comes from that rule alone.
TEST(BuildHexes, EachRuleRefusesOnItsOwn) {
  const int G = NATION_GERMANY, B = NATION_BRITAIN, F = NATION_FRANCE, R = NATION_USSR;
  const int INF = BUILD_CLASS_INFANTRY, REPL = BUILD_CLASS_REPLACEMENT, AIR = BUILD_CLASS_AIR;
  const int FRONT = BUILD_SEARCH_FRONT, QUIET = BUILD_SEARCH_QUIET_EMPTY, EMPTY = BUILD_SEARCH_EMPTY;
  auto nothing = [](synthetic_world&) {};
  // Returns a shaping step that puts one 3-factor ground unit of the given nation in the given
  // hex.
  auto one_unit = [](int nation, int x, int y) {
    return [=](synthetic_world& w) { w.place(x, y, KIND_GROUND, nation, 3); };
  };
  const case_row rows[] = {
      {"an open hex of the nation", G, 20, 11, FRONT, INF, nothing, true},
      {"1: another nation's hex", G, 20, 11, FRONT, INF, [](synthetic_world& w) { w.set_hex(20, 11, 6, 6); }, false},
      {"3: held by another", G, 20, 11, FRONT, INF, [](synthetic_world& w) { w.set_hex(20, 11, 5, 6); }, false},
      {"5: in enemy armour's zone", G, 20, 11, FRONT, INF,
       [](synthetic_world& w) {
         // set_hex's first value is the hex's nation and its second the holder: "another nation's
         // hex" changes both, "held by another" only the second.
         w.set_hex(21, 11, 1, 1);
         w.place(21, 11, KIND_GROUND, 1, 4, CATEGORY_ARMOR);
       },
       false},
      {"5: a fortress in that zone", G, 20, 11, FRONT, INF,
       [](synthetic_world& w) {
         w.set_hex(21, 11, 1, 1);
         w.place(21, 11, KIND_GROUND, 1, 4, CATEGORY_ARMOR);
         w.set_landform(20, 11, LAND_FORTRESS);
       },
       true},
      {"6: the enemy held it at the turn's start", G, 20, 11, FRONT, INF,
       [](synthetic_world&) { hex_at(20, 11).snapshot = 1; }, false},
      {"7: next to a hex the enemy captured", G, 20, 11, FRONT, INF,
       [](synthetic_world& w) {
         w.set_hex(21, 11, 5, 1);
         hex_at(21, 11).owner_word |= HEX_CAPTURED;
       },
       false},
      {"8: at the stacking limit", G, 20, 11, FRONT, INF,
       [](synthetic_world& w) {
         // Three 1-factor ground units bring the hex to the stacking limit.
         for (int i = 0; i < 3; i++) w.place(20, 11, KIND_GROUND, 5, 1);
       },
       false},
      {"9: a quiet hex holding a unit", G, 20, 11, QUIET, INF, one_unit(5, 20, 11), false},
      {"9: a quiet empty hex", G, 20, 11, QUIET, INF, nothing, true},
      {"10: the USSR into an occupied hex", R, 35, 10, FRONT, INF, one_unit(4, 35, 10), false},
      {"11: southern England occupied", B, 13, 12, FRONT, INF, one_unit(2, 13, 12), false},
      {"12: an empty-hex search", G, 20, 11, EMPTY, INF, one_unit(5, 20, 11), false},
      {"13: air needs a city, port or base", G, 21, 11, BUILD_SEARCH_AIR, AIR, nothing, false},
      {"13: air in the capital", G, 20, 11, BUILD_SEARCH_AIR, AIR, nothing, true},
      {"14: a fleet needs a port", G, 20, 11, BUILD_SEARCH_PORT, BUILD_CLASS_FLEET, nothing, false},
      {"15: Allied replacements not with a fleet from turn 12", B, 11, 11, EMPTY, REPL,
       [](synthetic_world& w) {
         // This runs after home_country has set turn 5, so the row is judged on turn 12.
         turn_number = 12;
         w.place(11, 11, KIND_NAVAL, 2, 9);
       },
       false},
      {"16: a British replacement outside its hexes", B, 12, 9, EMPTY, REPL, nothing, false},
      {"16: a British replacement in its hexes", B, 11, 11, EMPTY, REPL, nothing, true},
      {"16: on turn 11 still only in its hexes", B, 12, 9, EMPTY, REPL, [](synthetic_world&) { turn_number = 11; },
       false},
      {"16: from turn 12 anywhere in Britain", B, 12, 9, EMPTY, REPL, [](synthetic_world&) { turn_number = 12; },
       true},
      {"17: a French replacement next to Paris", F, 14, 14, EMPTY, REPL, nothing, false},
      {"17: a French replacement two hexes out", F, 15, 14, EMPTY, REPL, nothing, true},
      {"18: a rear hex beside the enemy", G, 20, 11, BUILD_SEARCH_REAR, BUILD_CLASS_AIRBORNE,
       [](synthetic_world& w) {
         w.place(21, 11, KIND_GROUND, 1, 2);
         // The hex is given a city, and the row still expects a refusal because of the adjacent
         // unit of nation 1.
         hex_at(20, 11).terrain_word |= HEX_CITY;
       },
       false},
  };
  // Each row gets a new synthetic_world, so no row's changes reach the next.
  for (const case_row& r : rows) {
    SCOPED_TRACE(r.what);
    synthetic_world w;
    // The capitals: Berlin, Paris, London, and a Soviet hex.
    int cx = r.nation == G ? 20 : r.nation == F ? 13 : r.nation == B ? 12 : 35;
    int cy = r.nation == G ? 11 : r.nation == F ? 14 : r.nation == B ? 10 : 10;
    home_country(w, r.nation, cx, cy);
    // The shaping step runs after home_country so that it overrides the baseline.
    r.shape(w);
    int side = r.nation >= NATION_GERMANY ? SIDE_AXIS : SIDE_ALLIES;
    EXPECT_EQ(build_hex_acceptable(r.x, r.y, r.nation, r.nation, side, r.code, r.build_class), r.expected);
  }
  // turn_number is a global that rows change, so it is reset for later tests.
  turn_number = 1;
}

TEST(BuildHexes, RulesTwoAndFourRefuseMaltaAndTheOtherSidesHexes) {
  synthetic_world w;
  home_country(w, NATION_GERMANY, 20, 11);
  // The side passed, SIDE_ALLIES, does not match the German nation, so the hex is refused.
  EXPECT_FALSE(build_hex_acceptable(20, 11, NATION_GERMANY, 5, SIDE_ALLIES, BUILD_SEARCH_FRONT, BUILD_CLASS_INFANTRY));
  w.fill(17, 30, 21, 34, NATION_GERMANY, NATION_GERMANY);
  // (19,32) is refused even as a German hex inside a German-filled square; the test's name puts
  // this down to Malta.
  EXPECT_FALSE(build_hex_acceptable(19, 32, NATION_GERMANY, 5, SIDE_AXIS, BUILD_SEARCH_FRONT, BUILD_CLASS_INFANTRY));
  turn_number = 1;
}

}  // namespace

namespace {

TEST(SrMarker, AMarkerOnAPoolCounterFreesTheChainItReplaces) {
  synthetic_world w;
  stack_rec* counter = w.pool_unit(NATION_GERMANY, 2, KIND_GROUND, 3);
  counter->orders = new_order();
  counter->orders->next = new_order();
  // The counter already has a two-order chain, which new_sr_order must replace with a single SR
  // order.
  new_sr_order(counter);
  ASSERT_NE(counter->orders, nullptr);
  EXPECT_EQ(counter->orders->kind, AI_ORDER_SR);
  EXPECT_EQ(counter->orders->next, nullptr);
  // Frees the new chain, so a leak report can only come from the old chain.
  free_unit_orders(counter);  // the leak checker of the sanitised build sees the old chain freed
}

}  // namespace
