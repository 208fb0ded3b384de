// The computer's strategic redeployment: the destination test rule by rule,
// a lift by sea past Gibraltar as the events it replays, an Italian unit
// sent to Africa in a German one's place, and the US Box emptied.
#include <gtest/gtest.h>

#include <functional>

#include "ai_operations/redeployment/sea_redeployment.h"
#include "ai_operations/redeployment/sr_search.h"
#include "ai_operations/turn/replay.h"
#include "model/rules/hex_lists.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/order_chains.h"
#include "strategy/redeployment/sr_allowances.h"
#include "tests/support/queued_input.h"
#include "tests/support/synthetic_world.h"

namespace {

void make_port(synthetic_world& w, int x, int y, int nation, unsigned waters) {
  w.set_hex(x, y, nation, nation);
  hex_at(x, y).terrain_word |= HEX_PORT;
  set_hex_water_fronts(hex_at(x, y), waters);
}

stack_rec* escort_at(synthetic_world& w, int x, int y, int nation) {
  stack_rec* fleet = w.place(x, y, KIND_NAVAL, nation, 9);
  fleet->origin_x = static_cast<std::uint8_t>(x);
  fleet->origin_y = static_cast<std::uint8_t>(y);
  return fleet;
}

TEST(SeaRedeployment, ALiftPastGibraltarAnswersTheStraitOnlyThere) {
  synthetic_world w;
  w.standard_alignments();
  phasing_side = SIDE_ALLIES;
  w.fill(8, 8, 12, 12, NATION_BRITAIN, NATION_BRITAIN);
  make_port(w, 9, 9, NATION_BRITAIN, FRONT_WEST);
  escort_at(w, 9, 9, NATION_BRITAIN);
  make_port(w, 4, 26, NATION_BRITAIN, FRONT_WEST | FRONT_MED);
  escort_at(w, 4, 26, NATION_BRITAIN);
  make_port(w, 20, 30, NATION_BRITAIN, FRONT_MED);
  w.set_hex(21, 30, NATION_BRITAIN, NATION_BRITAIN);
  w.set_land_fronts(21, 30, FRONT_MED);
  w.place(10, 10, KIND_GROUND, NATION_BRITAIN, 3);
  sr_unit u{10, 10, NATION_BRITAIN, 2, CATEGORY_INFANTRY, 3, NATION_BRITAIN};

  std::vector<sea_leg> legs = plan_sea_sr(u, 21, 30);
  ASSERT_EQ(legs.size(), 4u) << "no direct lift from the Atlantic to the Mediterranean";
  auto clicks = [](const sea_leg& leg) {
    std::string text;
    for (const sr_click& c : leg.clicks)
      text += c.key ? std::string(" key ") + static_cast<char>(c.key) : " hex " + std::to_string(c.x) + "," + std::to_string(c.y);
    return text;
  };
  EXPECT_EQ(legs[0].sr_mode, AI_SR_SEA);
  EXPECT_EQ(clicks(legs[0]), " hex 10,10");
  EXPECT_EQ(legs[1].sr_mode, AI_SR_SEA);
  EXPECT_EQ(clicks(legs[1]), " hex 9,9 key y");
  EXPECT_EQ(legs[2].sr_mode, AI_SR_PAST_GIBRALTAR);
  EXPECT_EQ(clicks(legs[2]), " hex 4,26 key y");
  EXPECT_EQ(legs[3].sr_mode, AI_SR_SEA);
  EXPECT_EQ(clicks(legs[3]), " hex 20,30 hex 21,30");

  u.category = 0;  // an air unit is asked whether it flies on
  EXPECT_EQ(clicks(plan_sea_sr(u, 21, 30).back()), " hex 20,30 hex 21,30 key n");
  set_hex_controller(hex_at(4, 26), NATION_GERMANY);
  EXPECT_TRUE(plan_sea_sr(u, 21, 30).empty()) << "Gibraltar lost: no lift at all";
}

// Turn 5 of an Allied player turn on a British stretch of map from column 8
// to the last column given; a 3-factor British infantry unit at (x, 3).
sr_unit british_stretch(synthetic_world& w, int last_column, int x) {
  w.standard_alignments();
  phasing_side = SIDE_ALLIES;
  turn_number = 5;
  w.fill(8, 2, last_column, 8, NATION_BRITAIN, NATION_BRITAIN);
  w.place(x, 3, KIND_GROUND, NATION_BRITAIN, 3);
  return sr_unit{x, 3, NATION_BRITAIN, 2, CATEGORY_INFANTRY, 3, NATION_BRITAIN};
}

struct suitable_row {
  const char* what;
  std::function<void(synthetic_world&, sr_unit&)> shape;
  bool expected;
};

TEST(SrDestination, EachRuleRefusesOnItsOwn) {
  const suitable_row rows[] = {
      {"a free hex of the side", [](synthetic_world&, sr_unit&) {}, true},
      {"1: held by the other side", [](synthetic_world& w, sr_unit&) { w.set_hex(12, 4, 5, 5); }, false},
      {"2: next to the enemy", [](synthetic_world& w, sr_unit&) { w.place(13, 4, KIND_GROUND, 5, 2); }, false},
      {"3: holding a ground unit", [](synthetic_world& w, sr_unit&) { w.place(12, 4, KIND_GROUND, 2, 2); }, false},
      {"4: air needs a city or base",
       [](synthetic_world&, sr_unit& u) {
         u.category = 0;
         u.factors = 1;
       },
       false},
      {"7: a British replacement before turn 12 outside its hexes",
       [](synthetic_world&, sr_unit& u) { u.category = CATEGORY_REPLACEMENT; }, false},
      {"17: no Western Allied unit to the east front",
       [](synthetic_world& w, sr_unit&) { w.set_land_fronts(12, 4, FRONT_EAST); }, false},
  };
  for (const suitable_row& r : rows) {
    SCOPED_TRACE(r.what);
    synthetic_world w;
    sr_unit u = british_stretch(w, 15, 9);
    r.shape(w, u);
    EXPECT_EQ(ai_sr_hex_suitable(12, 4, u, SIDE_ALLIES, SR_SEARCH_FRONT, 1, SR_ROUTE_NONE), r.expected);
  }
  turn_number = 1;
}

// The computer sends no unit where the redeployment step would refuse it:
// an air unit flies over land one hop of at most 8 hexes, where a safe path
// takes a ground unit farther.
TEST(SrDestination, TheStepsOwnTestsOfTheMoveHoldForTheComputer) {
  struct row {
    const char* what;
    int unit_x;
    std::function<void(synthetic_world&, sr_unit&)> shape;
    bool expected;
  };
  const row rows[] = {
      {"infantry far away, by a safe path", 22, [](synthetic_world&, sr_unit&) {}, true},
      {"air within one hop", 16, [](synthetic_world&, sr_unit& u) { u.category = 0, u.factors = 1; }, true},
      {"air beyond one hop", 22, [](synthetic_world&, sr_unit& u) { u.category = 0, u.factors = 1; }, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    synthetic_world w;
    sr_unit u = british_stretch(w, 24, r.unit_x);
    hex_at(12, 4).terrain_word |= HEX_CITY;
    r.shape(w, u);
    EXPECT_EQ(ai_sr_hex_suitable(12, 4, u, SIDE_ALLIES, SR_SEARCH_PLAIN, 0, SR_ROUTE_OVERLAND), r.expected);
  }
  turn_number = 1;
}

// A German unit bound for western North Africa beyond the supply limit:
// only Italian air passes, and the unit on top of the unit's hex goes to
// Italian control at once, even when a later rule refuses the hex.
TEST(SrDestination, AGermanPickForAfricaIsHandedToItalyEvenWhenTheHexIsRefused) {
  synthetic_world w;
  w.standard_alignments();
  phasing_side = SIDE_AXIS;
  turn_number = 5;
  reset_sr_allowances();
  w.fill(18, 10, 22, 14, NATION_GERMANY, NATION_GERMANY);
  w.set_hex(14, 34, 28, NATION_GERMANY);  // western North Africa, held by Germany
  hex_at(14, 34).terrain_word |= HEX_CITY;
  for (int i = 0; i < 6; i++) w.place(14, 35, KIND_GROUND, NATION_GERMANY, 3);  // the 18 factors of the limit
  w.set_hex(14, 35, 28, NATION_GERMANY);
  stack_rec* air = w.place(20, 12, KIND_AIR, NATION_ITALY, 1);
  air->controller = NATION_GERMANY;
  sr_unit u{20, 12, NATION_GERMANY, 30, 0, 1, NATION_ITALY};
  w.set_land_fronts(14, 34, FRONT_MED);
  EXPECT_FALSE(ai_sr_hex_suitable(14, 34, u, SIDE_AXIS, SR_SEARCH_PLAIN, 0, SR_ROUTE_OVERLAND))
      << "no overland route to Africa";
  EXPECT_EQ(air->controller, NATION_ITALY) << "handed over before the route was asked";

  stack_rec* infantry = w.place(20, 11, KIND_GROUND, NATION_GERMANY, 1);
  sr_unit g{20, 11, NATION_GERMANY, 30, CATEGORY_INFANTRY, 1, NATION_GERMANY};
  EXPECT_FALSE(ai_sr_hex_suitable(14, 34, g, SIDE_AXIS, SR_SEARCH_FRONT, 0, SR_ROUTE_NONE));
  EXPECT_EQ(infantry->controller, NATION_GERMANY);
  turn_number = 1;
}

}  // namespace

namespace {

// With France and Britain both fallen, the US Box's units go to whichever
// the Axis holds with more ground factors; Allied ground there does not
// count.
TEST(UsBox, WithFranceAndBritainFallenTheAxisStrengthChooses) {
  struct row {
    const char* what;
    bool france_down, britain_down;
    int axis_in_britain, axis_in_france, allied_in_britain;
    int expected;
  };
  const row rows[] = {
      {"France stands", false, true, 9, 0, 0, NATION_FRANCE},
      {"only France has fallen", true, false, 0, 9, 0, NATION_BRITAIN},
      {"more Axis in Britain", true, true, 5, 3, 0, NATION_BRITAIN},
      {"more Axis in France, the Allies strong in Britain", true, true, 3, 5, 12, NATION_FRANCE},
      {"equal Axis strength: France", true, true, 4, 4, 0, NATION_FRANCE},
  };
  for (const row& r : rows) {
    synthetic_world w;
    w.standard_alignments();
    if (r.france_down) w.set_status(NATION_FRANCE, STATUS_CONQUERED);
    if (r.britain_down) w.set_status(NATION_BRITAIN, STATUS_CONQUERED);
    w.set_hex(10, 10, NATION_BRITAIN, NATION_GERMANY);
    w.set_hex(11, 10, NATION_BRITAIN, NATION_BRITAIN);
    w.set_hex(15, 15, NATION_FRANCE, NATION_GERMANY);
    if (r.axis_in_britain) w.place(10, 10, KIND_GROUND, NATION_GERMANY, r.axis_in_britain);
    if (r.allied_in_britain) w.place(11, 10, KIND_GROUND, NATION_USA, r.allied_in_britain);
    if (r.axis_in_france) w.place(15, 15, KIND_GROUND, NATION_GERMANY, r.axis_in_france);
    EXPECT_EQ(us_box_first_target(), r.expected) << r.what;
  }
}

}  // namespace

namespace {

std::vector<std::vector<std::string>> replayed;

// Each batch the computer replays is read and dropped: the redeployment
// step's own handlers are not here.
void watch_replays() {
  replayed.clear();
  replay_watch = [] { replayed.push_back(take_queue()); };
}

// A German infantry unit in Italy is bound for western North Africa by sea,
// with a 3-factor Italian infantry unit beside it: the Italian sails in its
// place from the escort port at (20, 14) to the port
// of (14, 34), and the German keeps the Italian's former objective. An
// Italian unit that already has orders stays, and the German sails itself.
TEST(SeaRedeployment, AnItalianUnitSailsToAfricaInAGermansPlace) {
  constexpr int FORMER_GOAL = 7, AFRICA = 30, AFRICA_OWNER = 28;
  for (bool italian_busy : {false, true}) {
    SCOPED_TRACE(italian_busy ? "the Italian unit has orders" : "the Italian unit is free");
    synthetic_world w;
    w.standard_alignments();
    clear_ops_hex_lists();
    phasing_side = SIDE_AXIS;
    turn_number = 5;
    w.fill(18, 10, 22, 14, NATION_ITALY, NATION_ITALY);
    make_port(w, 20, 14, NATION_ITALY, FRONT_MED);
    escort_at(w, 20, 14, NATION_ITALY);
    w.fill(13, 33, 16, 36, AFRICA_OWNER, NATION_ITALY);
    hex_at(14, 34).terrain_word |= HEX_PORT;
    set_hex_water_fronts(hex_at(14, 34), FRONT_MED);
    stack_rec* german = w.place(20, 11, KIND_GROUND, NATION_GERMANY, 3);
    german->axis_goal = AFRICA;
    stack_rec* italian = w.place(21, 12, KIND_GROUND, NATION_ITALY, 3);
    italian->origin_x = 21, italian->origin_y = 12;
    italian->axis_goal = FORMER_GOAL;
    if (italian_busy) new_single_order(italian, AI_ORDER_ATTACK, 5, 5);
    watch_replays();

    const bool substituted =
        ai_sr_to_africa({20, 11, NATION_GERMANY, AFRICA, CATEGORY_INFANTRY, 3, NATION_GERMANY}, 15, 35);

    replay_watch = nullptr;
    const std::vector<std::string> lift = {"hex 20,14", "key y", "hex 14,34", "hex 15,35"};
    EXPECT_EQ(substituted, !italian_busy);
    if (italian_busy) {
      EXPECT_EQ(replayed, (std::vector<std::vector<std::string>>{{"hex 20,11"}, lift})) << "the German sails";
      EXPECT_EQ(german->axis_goal, AFRICA);
      EXPECT_EQ(italian->axis_goal, FORMER_GOAL);
    } else {
      EXPECT_EQ(replayed, (std::vector<std::vector<std::string>>{{"hex 21,12"}, lift})) << "the Italian sails";
      EXPECT_EQ(italian->axis_goal, AFRICA);
      EXPECT_EQ(german->axis_goal, FORMER_GOAL) << "the German takes the Italian's objective";
    }
    clear_all_orders();
  }
  turn_number = 1;
}

}  // namespace

namespace {

// Turn 12: a US infantry unit waits in the Box. France's listed hex is held
// by Germany, so the unit goes to Britain's instead while Britain stands,
// and is put down again in the Box when Britain has fallen too, even with
// that hex an American-held port on the Atlantic.
TEST(UsBox, AUnitWithNoPlaceInFranceGoesToBritainWhileBritainStands) {
  constexpr int FRANCE_HEX_X = 10, FRANCE_HEX_Y = 22, BRITAIN_HEX_X = 10, BRITAIN_HEX_Y = 4;
  struct row {
    const char* what;
    int french_hex_holder;
    bool britain_down;
    std::vector<std::string> clicks;
    int goal;
  } const rows[] = {
      {"France free", NATION_FRANCE, false, {"hex 0,0", "hex 10,22"}, NATION_FRANCE},
      {"France held by Germany", NATION_GERMANY, false, {"hex 0,0", "hex 10,4"}, NATION_BRITAIN},
      {"France held, Britain fallen", NATION_GERMANY, true, {"hex 0,0", "hex 0,0"}, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    synthetic_world w;
    w.standard_alignments();
    phasing_side = SIDE_ALLIES;
    turn_number = 12;
    current_mode = MODE_SR;
    if (r.britain_down) w.set_status(NATION_BRITAIN, STATUS_CONQUERED);
    w.fill(0, 0, 4, 4, NATION_USA, NATION_USA);
    w.fill(8, 20, 12, 24, NATION_FRANCE, NATION_FRANCE);
    w.set_hex(FRANCE_HEX_X, FRANCE_HEX_Y, NATION_FRANCE, r.french_hex_holder);
    w.fill(8, 2, 12, 6, NATION_BRITAIN, NATION_BRITAIN);
    if (r.britain_down) {
      w.set_hex(BRITAIN_HEX_X, BRITAIN_HEX_Y, NATION_BRITAIN, NATION_USA);
      hex_at(BRITAIN_HEX_X, BRITAIN_HEX_Y).terrain_word |= HEX_PORT;
      set_hex_water_fronts(hex_at(BRITAIN_HEX_X, BRITAIN_HEX_Y), FRONT_WEST);
    }
    // Each country's list: its lead hex, then the one hex to land on.
    clear_ops_hex_lists();
    for (auto* list : {mops_x, mops_y, aops_x, aops_y, iops_x, iops_y}) list[0] = list[1] = HEX_LIST_END;
    const std::uint8_t xs[] = {9, FRANCE_HEX_X, HEX_LIST_END, 9, BRITAIN_HEX_X, HEX_LIST_END, HEX_LIST_END};
    const std::uint8_t ys[] = {21, FRANCE_HEX_Y, HEX_LIST_END, 3, BRITAIN_HEX_Y, HEX_LIST_END, HEX_LIST_END};
    std::copy(std::begin(xs), std::end(xs), mops_x);
    std::copy(std::begin(ys), std::end(ys), mops_y);
    stack_rec* infantry = w.place(0, 0, KIND_GROUND, NATION_USA, 3, CATEGORY_INFANTRY);
    watch_replays();

    ai_empty_off_map_boxes();

    replay_watch = nullptr;
    ASSERT_FALSE(replayed.empty());
    EXPECT_EQ(replayed[0], r.clicks);
    EXPECT_EQ(infantry->allied_goal, r.goal);
    EXPECT_EQ(infantry->turn_flags, r.goal ? 0 : 1) << "a unit with nowhere to go is put aside for the turn";
    clear_ops_hex_lists();
  }
  turn_number = 1;
  current_mode = 0;
}

}  // namespace
