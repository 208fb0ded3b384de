// Hand-over of hex control when a nation is conquered, and the Soviet
// eastern edge.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/map/path_search.h"
#include "model/rules/control_transfer.h"
#include "model/state/codes.h"
#include "strategy/turn/urals_hex_pick.h"
#include "tests/support/synthetic_world.h"
#include "ui/toolkit/windows.h"

namespace {

// controller_of reads the controller through hex_controller. captured_flag tests the HEX_CAPTURED
// bit of owner_word.
int controller_of(int x, int y) { return hex_controller(hex_at(x, y)); }
bool captured_flag(int x, int y) { return (hex_at(x, y).owner_word & HEX_CAPTURED) != 0; }

// Poland falls to Germany. A Polish-held hex in the special area goes to East Europe. Every other
// Polish-owned hex goes to the conqueror, even one the USSR held.
TEST(ConquestHandOver, PolandsEastEuropeanHexesGoToEastEurope) {
  synthetic_world w;
  w.standard_alignments();
  w.set_hex(26, 14, NATION_POLAND, NATION_POLAND);
  w.set_special_area(26, 14);
  w.set_hex(24, 14, NATION_POLAND, NATION_POLAND);
  w.set_hex(22, 14, NATION_POLAND, NATION_USSR);
  transfer_conquered_nation(NATION_POLAND, NATION_GERMANY);
  EXPECT_EQ(controller_of(26, 14), NATION_EAST_EUROPE) << "still held by Poland in the special area";
  EXPECT_EQ(controller_of(24, 14), NATION_GERMANY);
  EXPECT_EQ(controller_of(22, 14), NATION_GERMANY) << "every Polish hex outside the area";
  // The transfer leaves no path-search marks allocated behind it.
  EXPECT_EQ(path_marks, nullptr);
}

// Britain falls. The two hexes the test name calls Gibraltar and Malta go to nobody unless an
// enemy unit stands there; the US unit at (19,32) gives that hex to the USA. Other British-owned
// hexes go to Germany, including one the USA held without units.
TEST(ConquestHandOver, BritishGibraltarAndMaltaGoToNobodyUnlessAnEnemyStandsThere) {
  synthetic_world w;
  w.standard_alignments();
  w.set_hex(4, 26, NATION_BRITAIN, NATION_BRITAIN);
  w.set_hex(19, 32, NATION_BRITAIN, NATION_BRITAIN);
  w.set_hex(12, 12, NATION_BRITAIN, NATION_BRITAIN);
  w.set_hex(12, 13, NATION_BRITAIN, NATION_USA);
  w.place(19, 32, KIND_GROUND, NATION_USA, 3);
  transfer_conquered_nation(NATION_BRITAIN, NATION_GERMANY);
  EXPECT_EQ(controller_of(4, 26), NATION_NOBODY);
  EXPECT_EQ(controller_of(19, 32), NATION_USA) << "a hostile unit holds it";
  EXPECT_EQ(controller_of(12, 12), NATION_GERMANY);
  EXPECT_EQ(controller_of(12, 13), NATION_GERMANY) << "held by Britain's side, without units";
}

// A unit of the conquered nation keeps a corridor to its source. Its own hex and the source hex at
// the corridor's end stay with nation 20 and gain HEX_CAPTURED. A hex off the corridor goes to the
// conqueror without the flag.
TEST(ConquestHandOver, AMinorsOwnUnitsKeepTheirSupplyCorridor) {
  synthetic_world w;
  w.standard_alignments();
  w.fill(19, 19, 24, 22, 20, 20);  // nation 20 around its capital (23,21), a source
  w.place(20, 20, KIND_GROUND, 20, 3);
  transfer_conquered_nation(20, NATION_GERMANY);
  EXPECT_EQ(controller_of(20, 20), 20);
  EXPECT_TRUE(captured_flag(20, 20));
  EXPECT_EQ(controller_of(23, 21), 20) << "the source at the corridor's end";
  EXPECT_TRUE(captured_flag(23, 21));
  EXPECT_EQ(controller_of(19, 22), NATION_GERMANY) << "off the corridor";
  EXPECT_FALSE(captured_flag(19, 22));
}

// Both units end with their hexes flagged, so the second corridor was found despite sharing hexes
// with the first.
TEST(ConquestHandOver, EachCorridorIsTracedOnACleanMap) {
  // Two units of the conquered nation whose corridors share hexes: the
  // second trace is not blocked by the hexes the first one visited.
  synthetic_world w;
  w.standard_alignments();
  w.fill(19, 19, 24, 22, 20, 20);
  w.place(20, 20, KIND_GROUND, 20, 3);
  w.place(20, 22, KIND_GROUND, 20, 3);
  transfer_conquered_nation(20, NATION_GERMANY);
  EXPECT_TRUE(captured_flag(20, 20));
  EXPECT_TRUE(captured_flag(20, 22));
  EXPECT_EQ(controller_of(20, 22), 20);
}

// First world: a special-area hex with owner 0, held by the USSR, goes to East Europe's conqueror.
// Second world: when Italy falls to Britain, each Italian-held hex goes to nobody if its owner is
// conquered, to a unit hostile to the conqueror if one stands there, and otherwise back to its
// owner.
TEST(ConquestHandOver, EastEuropeAndTheSecondPass) {
  synthetic_world w;
  w.standard_alignments();
  w.set_hex(30, 14, 0, NATION_USSR);
  w.set_special_area(30, 14);
  transfer_conquered_nation(NATION_EAST_EUROPE, NATION_GERMANY);
  EXPECT_EQ(controller_of(30, 14), NATION_GERMANY);

  synthetic_world v;
  v.standard_alignments();
  v.set_status(NATION_FRANCE, STATUS_CONQUERED);
  v.set_hex(30, 30, NATION_FRANCE, NATION_ITALY);
  v.set_hex(30, 31, 28, NATION_ITALY);
  v.place(30, 31, KIND_GROUND, NATION_GERMANY, 3);
  v.set_hex(30, 32, 28, NATION_ITALY);
  transfer_conquered_nation(NATION_ITALY, NATION_BRITAIN);
  EXPECT_EQ(controller_of(30, 30), NATION_NOBODY) << "its owner is conquered";
  EXPECT_EQ(controller_of(30, 31), NATION_GERMANY) << "a unit hostile to the conqueror holds it";
  EXPECT_EQ(controller_of(30, 32), 28) << "back to its owner";
}

// When East Europe falls to the USSR, each special-area hex goes to the nation of its top unit if
// it has one, and to the conqueror if it is empty. The German base is listed last, so it lies on
// top of the Soviet air.
TEST(ConquestHandOver, EastEuropeLeavesItsConquerorNoHexAnEnemyHolds) {
  // A German air base cut off from German supply traces no corridor; its hex
  // stays German, with the Soviet air units under it, instead of becoming a
  // Soviet hex with a German base in it.
  synthetic_world w;
  w.standard_alignments();
  struct row {
    int y, controller;
    std::vector<std::pair<int, int>> units;  // kind, nation, from the bottom
    int expected;
    const char* why;
  } rows[] = {
      {10, NATION_GERMANY, {{KIND_AIR, NATION_USSR}, {KIND_AIR, NATION_USSR}, {KIND_AIR_BASE, NATION_GERMANY}},
       NATION_GERMANY, "a German base on top"},
      {11, NATION_GERMANY, {}, NATION_USSR, "empty"},
      {12, NATION_EAST_EUROPE, {{KIND_GROUND, NATION_USSR}}, NATION_USSR, "a Soviet unit"},
      {13, NATION_GERMANY, {{KIND_AIR, NATION_ITALY}}, NATION_ITALY, "an Italian air unit"},
  };
  for (const row& r : rows) {
    w.set_hex(26, r.y, 0, r.controller);
    w.set_special_area(26, r.y);
    // An air base is placed with 0 factors and every other unit with 3.
    for (auto [kind, nation] : r.units) w.place(26, r.y, kind, nation, kind == KIND_AIR_BASE ? 0 : 3);
  }
  transfer_conquered_nation(NATION_EAST_EUROPE, NATION_USSR);
  for (const row& r : rows) EXPECT_EQ(controller_of(26, r.y), r.expected) << r.why;
}

// Only hexes of nation 20 that hold units change hands, going to the top unit's controller. An
// empty hex keeps its controller, and hex_occupier reports nobody for it. A bridgehead placed over
// the Italian unit is skipped, so the Italian unit is the occupier.
TEST(ControlToOccupiers, HexesWithUnitsPassToTheTopUnitsController) {
  synthetic_world w;
  w.set_hex(20, 20, 20, 20);
  w.set_hex(21, 20, 20, 20);
  w.place(20, 20, KIND_GROUND, NATION_GERMANY, 3);
  control_to_occupiers(20);
  EXPECT_EQ(controller_of(20, 20), NATION_GERMANY);
  EXPECT_EQ(controller_of(21, 20), 20);
  EXPECT_EQ(hex_occupier(21, 20), NATION_NOBODY);
  w.place(21, 20, KIND_GROUND, NATION_ITALY, 3);
  w.place(21, 20, KIND_BRIDGEHEAD, 1);
  EXPECT_EQ(hex_occupier(21, 20), NATION_ITALY) << "bridgeheads are passed over";
}

// The edge is x = 50 on even rows and x = 49 on odd rows.
TEST(EasternEdge, EvenRowsEndAtFiftyOddRowsAtFortyNine) {
  synthetic_world w;
  EXPECT_TRUE(on_east_edge(50, 0));
  EXPECT_TRUE(on_east_edge(49, 1));
  EXPECT_FALSE(on_east_edge(49, 0));
  EXPECT_FALSE(on_east_edge(50, 1));
  int x = -1, y = -1;
  // On failure the search returns false and leaves x and y untouched.
  EXPECT_FALSE(find_soviet_east_edge_hex(x, y));
  EXPECT_EQ(x, -1);
  w.set_hex(50, 30, NATION_USSR, NATION_USSR);
  w.set_hex(49, 25, NATION_USSR, NATION_USSR);
  w.set_hex(49, 24, NATION_USSR, NATION_USSR);  // an even row: not on the edge
  ASSERT_TRUE(find_soviet_east_edge_hex(x, y));
  // Both (50,30) and (49,25) lie on the edge, but the hit in column 49 is returned.
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(49, 25)) << "column 49 is searched first";
}

}  // namespace

namespace {

// A click is accepted only on a Soviet-held hex that is one of the two easternmost of its row: 48
// and 49 on odd row 3, 49 and 50 on even row 4. (49,2) is German-held, and (51,4) is past the
// edge. Acceptance sets dialog_done and stores the hex.
TEST(UralsHexPick, OnlyASovietHexAmongTheTwoEasternmostOfItsRow) {
  synthetic_world w;
  for (int x = 47; x <= 50; ++x)
    for (int y = 2; y <= 4; ++y) w.set_hex(x, y, NATION_USSR, NATION_USSR);
  w.set_hex(49, 2, NATION_USSR, NATION_GERMANY);
  struct row {
    int x, y;
    bool accepted;
  } rows[] = {{48, 3, true}, {49, 3, true}, {47, 3, false}, {48, 4, false},
              {50, 4, true}, {49, 2, false}, {50, 3, false}, {51, 4, false}};
  for (const row& r : rows) {
    // Both globals are reset before each click, so a rejection shows as values left unchanged.
    dialog_done = 0;
    urals_hex_x = urals_hex_y = -1;
    pick_urals_hex_click(r.x, r.y);
    EXPECT_EQ(dialog_done, r.accepted ? 1 : 0) << r.x << "," << r.y;
    EXPECT_EQ(urals_hex_x, r.accepted ? r.x : -1) << r.x << "," << r.y;
  }
  // Cleared again so no later test starts with the dialog marked done.
  dialog_done = 0;
}

}  // namespace
