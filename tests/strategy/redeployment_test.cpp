// Strategic redeployment by clicks: what each kind of SR costs and whom,
// sea escort, air hops, lending Italian units, aborts and refusals.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/files/message_files.h"
#include "model/map/sea_gates.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/redeploy_work.h"
#include "model/state/work_buffer.h"
#include "platform/host.h"
#include "strategy/redeployment/redeployment.h"
#include "strategy/redeployment/sea_passages.h"
#include "strategy/redeployment/sr_allowances.h"
#include "ui/map/map_view.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/game_screen.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/message_line_log.h"
#include "tests/support/synthetic_world.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

namespace {

// Each major's SRs a turn: France, Britain, the USA, the USSR, Germany, Italy.
constexpr int ALLOWANCE[7] = {0, 5, 7, 10, 6, 9, 5};

// A click on a map hex, with the answers to the questions it asks.
struct hex_click {
  int x, y;
  std::deque<bool> answers = {};
};

// What a refused click leaves as it was: every unit on the map (where it
// stands, who controls it, whether it has moved or escorts, its group and
// outline), each major's SRs and the unit the player has in hand.
std::string redeployment_state() {
  std::string state;
  char text[160];
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        std::snprintf(text, sizeof text, "%d,%d %p controller %d used %d group %d outline %d\n", x, y,
                      static_cast<const void*>(u), u->controller, u->used, u->mission, u->outline);
        state += text;
      }
  for (int n = 1; n <= 6; ++n) state += "SRs " + std::to_string(sr_left[n]) + "\n";
  const redeploy_work_rec& w = *redeploy_work();
  std::snprintf(text, sizeof text, "in hand %p escort %p leg %d,%d escorted %d landed %d\n",
                static_cast<const void*>(w.unit), static_cast<const void*>(w.escort), w.leg_x, w.leg_y, w.escorted,
                w.landed);
  return state + text;
}

class redeployment_test : public synthetic_world_screen_test {
 protected:
  void SetUp() override {
    synthetic_world_screen_test::SetUp();
    ai_sr_mode = 0;
    suez_state = SUEZ_OPEN_TO_ALLIES;
    turn_number = 1;
    reset_sr_allowances();
  }
  void TearDown() override {
    reset_sr_allowances();
    synthetic_world_screen_test::TearDown();
  }
  void open(int side) {
    phasing_side = side;
    start_redeployment();
  }
  void new_world() {
    world.reset();
    world = std::make_unique<synthetic_world>();
    world->standard_alignments();
    reset_sr_allowances();
  }
  // The click as the player gives it, its questions answered; every text
  // the message line shows meanwhile (a refusal stays there two seconds)
  // is added to the lines.
  void click(const hex_click& c, std::set<std::string>& lines, void (*handler)(int, int) = sr_hex_click) {
    dialog_answers answers;
    answers.yes_no = c.answers;
    answers.waiting = [&lines] {
      if (message_line_text[0]) lines.insert(message_line_text);
      return true;
    };
    handler(c.x, c.y);
    if (message_line_text[0]) lines.insert(message_line_text);
  }
  // Britain holds a strip of coast with two ports on the Atlantic, Germany
  // the land far to the east.
  void british_coast() {
    world->fill(5, 5, 15, 15, NATION_BRITAIN, NATION_BRITAIN);
    world->fill(30, 5, 40, 15, NATION_GERMANY, NATION_GERMANY);
    for (auto [x, y] : {std::pair{5, 5}, {5, 15}}) {
      hex_at(x, y).terrain_word |= HEX_PORT;
      set_hex_water_fronts(hex_at(x, y), FRONT_WEST);
    }
  }
  // The British coast, Gibraltar held by Britain, and Egypt British with
  // two ports on the Mediterranean: the Suez and Alexandria (31,37).
  void route_to_the_suez() {
    british_coast();
    world->set_hex(GIBRALTAR_X, GIBRALTAR_Y, NATION_BRITAIN, NATION_BRITAIN);
    world->fill(30, 35, 34, 39, NATION_BRITAIN, NATION_BRITAIN);
    for (auto [x, y] : {std::pair{SUEZ_X, SUEZ_Y}, {31, 37}}) {
      hex_at(x, y).terrain_word |= HEX_PORT;
      set_hex_water_fronts(hex_at(x, y), FRONT_MED);
    }
  }
};

TEST_F(redeployment_test, ChargesByKindAndNation) {
  british_coast();
  world->fill(30, 16, 40, 20, NATION_VICHY, NATION_VICHY);
  world->allied(NATION_GERMANY, NATION_VICHY);
  world->set_status(NATION_VICHY, STATUS_MINOR_ALLY);
  world->fill(5, 16, 15, 18, 20, 20);
  world->allied(NATION_BRITAIN, 20);
  world->set_status(20, STATUS_MINOR_ALLY);
  nation_table[20].setup_order = ORDER_ALLIED_MINOR;
  nation_table[20].activating_major = NATION_BRITAIN;
  struct row {
    const char* name;
    int side, kind, nationality, from_x, from_y, to_x, to_y;
    int payer, cost;
  } rows[] = {
      {"a British army over land", SIDE_ALLIES, KIND_GROUND, NATION_BRITAIN, 10, 10, 12, 12, NATION_BRITAIN, 1},
      {"a British air unit", SIDE_ALLIES, KIND_AIR, NATION_BRITAIN, 6, 6, 8, 11, NATION_BRITAIN, 1},
      {"a minor ally's army: its major pays", SIDE_ALLIES, KIND_GROUND, 20, 6, 17, 8, 17, NATION_BRITAIN, 1},
      {"a Vichy army: Germany pays", SIDE_AXIS, KIND_GROUND, NATION_VICHY, 31, 17, 33, 18, NATION_GERMANY, 1},
      {"a German army", SIDE_AXIS, KIND_GROUND, NATION_GERMANY, 31, 6, 38, 14, NATION_GERMANY, 1},
  };
  for (const row& r : rows) {
    reset_sr_allowances();
    world->set_landform(r.to_x, r.to_y, LAND_CLEAR);
    hex_at(r.to_x, r.to_y).terrain_word |= HEX_CITY;
    stack_rec* unit = world->place(r.from_x, r.from_y, r.kind, r.nationality, 2);
    open(r.side);
    dialog_answers answers;  // the air unit does not fly on
    sr_hex_click(r.from_x, r.from_y);
    sr_hex_click(r.to_x, r.to_y);
    EXPECT_EQ(world->where(unit), "hex " + std::to_string(r.to_x) + "," + std::to_string(r.to_y))
        << r.name << ": " << message_line_text;
    for (int n = 1; n <= 6; ++n)
      EXPECT_EQ(sr_left[n], ALLOWANCE[n] - (n == r.payer ? r.cost : 0)) << r.name << ", nation " << n;
  }
}

TEST_F(redeployment_test, ABritishArmyGoesBySeaEscortAndPaysOnce) {
  british_coast();
  world->fill(5, 20, 8, 22, NATION_FRANCE, NATION_FRANCE);
  hex_at(6, 21).terrain_word |= HEX_PORT;
  set_hex_water_fronts(hex_at(6, 21), FRONT_WEST);
  stack_rec* fleet = world->place(5, 15, KIND_NAVAL, NATION_BRITAIN, 9);
  stack_rec* army = world->place(10, 10, KIND_GROUND, NATION_BRITAIN, 4);
  open(SIDE_ALLIES);
  dialog_answers answers;
  answers.yes_no = {true};  // use the escort
  sr_hex_click(10, 10);
  sr_hex_click(5, 15);
  EXPECT_EQ(fleet->used, USE_ESCORTING);
  EXPECT_EQ(world->where(army), "hex 10,10") << "waits for its sea leg";
  sr_hex_click(6, 21);
  sr_hex_click(7, 21);
  EXPECT_EQ(world->where(army), "hex 7,21");
  EXPECT_EQ(army->supply_x, 6) << "supplied through the landing port";
  EXPECT_EQ(sr_left[NATION_BRITAIN], 6);
  EXPECT_EQ(world->where(fleet), "hex 5,15") << "the escort stays in its port";

  sr_hex_click(5, 15);
  EXPECT_EQ(redeploy_work()->unit, nullptr) << "an escort cannot redeploy itself";
  answers.yes_no = {true};  // abort
  sr_hex_click(7, 21);
  EXPECT_EQ(world->where(army), "hex 10,10");
  EXPECT_EQ(fleet->used, USE_NONE) << "the escort is free again";
  EXPECT_EQ(sr_left[NATION_BRITAIN], 7);
}

TEST_F(redeployment_test, AFleetIntoTheWatersBeyondTheSuezPaysTwo) {
  british_coast();
  world->fill(30, 30, 32, 32, NATION_BRITAIN, NATION_BRITAIN);
  hex_at(31, 31).terrain_word |= HEX_PORT;
  set_hex_water_fronts(hex_at(31, 31), FRONT_WEST | 8);
  stack_rec* fleet = world->place(5, 5, KIND_NAVAL, NATION_BRITAIN, 5);
  open(SIDE_ALLIES);
  sr_hex_click(5, 5);
  sr_hex_click(31, 31);
  EXPECT_EQ(world->where(fleet), "hex 31,31");
  EXPECT_EQ(sr_left[NATION_BRITAIN], 5);
  dialog_answers answers;
  answers.yes_no = {false};  // no abort
  sr_hex_click(31, 31);
  EXPECT_EQ(redeploy_work()->unit, nullptr) << "it has made its SR: only the abort is offered";
}

// A fleet picked after an escorted SR starts its own SR afresh: it neither
// pays the escorted army's second SR again nor takes its escort group, and
// so may still take its own SR back.
TEST_F(redeployment_test, AFleetRedeployedAfterAnEscortedArmyPaysOnlyItsOwnSr) {
  british_coast();
  world->fill(SUEZ_X - 1, SUEZ_Y - 1, SUEZ_X + 1, SUEZ_Y + 1, NATION_BRITAIN, NATION_BRITAIN);
  hex_at(SUEZ_X, SUEZ_Y).terrain_word |= HEX_PORT;
  set_hex_water_fronts(hex_at(SUEZ_X, SUEZ_Y), FRONT_WEST | 8);
  hex_at(5, 10).terrain_word |= HEX_PORT;
  set_hex_water_fronts(hex_at(5, 10), FRONT_WEST);
  stack_rec* escort = world->place(5, 15, KIND_NAVAL, NATION_BRITAIN, 9);
  stack_rec* army = world->place(10, 10, KIND_GROUND, NATION_BRITAIN, 4);
  stack_rec* fleet = world->place(5, 5, KIND_NAVAL, NATION_BRITAIN, 5);
  open(SIDE_ALLIES);
  dialog_answers answers;
  answers.yes_no = {true};  // use the escort
  sr_hex_click(10, 10);
  sr_hex_click(5, 15);
  sr_hex_click(SUEZ_X, SUEZ_Y);  // through the canal: two SRs
  sr_hex_click(SUEZ_X, SUEZ_Y);
  const std::string landed = "hex " + std::to_string(SUEZ_X) + "," + std::to_string(SUEZ_Y);
  ASSERT_EQ(world->where(army), landed) << message_line_text;
  ASSERT_EQ(sr_left[NATION_BRITAIN], 5);

  sr_hex_click(5, 5);
  sr_hex_click(5, 10);
  ASSERT_EQ(world->where(fleet), "hex 5,10") << message_line_text;
  EXPECT_EQ(sr_left[NATION_BRITAIN], 4) << "one SR for a move within the Atlantic";
  EXPECT_EQ(fleet->mission, MISSION_NONE) << "no escort group";

  answers.yes_no = {true};  // Unit has SRed, do you wish to abort its SR?
  sr_hex_click(5, 10);
  EXPECT_EQ(world->where(fleet), "hex 5,5") << message_line_text;
  EXPECT_EQ(sr_left[NATION_BRITAIN], 5);
  EXPECT_EQ(world->where(army), landed) << "the army's SR stands";
  EXPECT_EQ(escort->used, USE_ESCORTING);
  EXPECT_EQ(army->mission, escort->mission);
}

TEST_F(redeployment_test, AnAirUnitHopsTwiceAndPaysOnce) {
  british_coast();
  for (auto [x, y] : {std::pair{8, 8}, {11, 11}, {14, 14}}) hex_at(x, y).terrain_word |= HEX_CITY;
  stack_rec* air = world->place(6, 6, KIND_AIR, NATION_BRITAIN, 3);
  open(SIDE_ALLIES);
  dialog_answers answers;
  answers.yes_no = {true, true, false};
  sr_hex_click(6, 6);
  sr_hex_click(8, 8);
  sr_hex_click(11, 11);
  EXPECT_EQ(world->where(air), "hex 6,6");
  sr_hex_click(14, 14);
  EXPECT_EQ(world->where(air), "hex 14,14");
  EXPECT_EQ(sr_left[NATION_BRITAIN], 6);
}

TEST_F(redeployment_test, LendingAnItalianUnitAndRedeployingItCostsOneSr) {
  world->fill(20, 20, 30, 25, NATION_ITALY, NATION_ITALY);
  stack_rec* unit = world->place(21, 21, KIND_GROUND, NATION_ITALY, 3);
  open(SIDE_AXIS);
  dialog_answers answers;
  answers.yes_no = {true, false, true};  // lend; not Germany's SR; Italy's
  sr_hex_click(21, 21);
  EXPECT_EQ(unit->controller, NATION_GERMANY);
  sr_hex_click(25, 24);
  EXPECT_EQ(world->where(unit), "hex 25,24");
  EXPECT_EQ(sr_left[NATION_ITALY], 4);
  EXPECT_EQ(sr_left[NATION_GERMANY], 9);

  stack_rec* big = world->place(22, 22, KIND_GROUND, NATION_ITALY, 8);
  answers.yes_no = {true, false, false};  // lend, then nobody pays
  sr_hex_click(22, 22);
  EXPECT_EQ(big->controller, NATION_ITALY) << "eight more factors would pass the ten lent";
}

TEST_F(redeployment_test, TenItalianFactorsMayBeLent) {
  world->fill(20, 20, 30, 25, NATION_ITALY, NATION_ITALY);
  world->place(21, 21, KIND_GROUND, NATION_ITALY, 3)->controller = NATION_GERMANY;
  stack_rec* seven = world->place(22, 22, KIND_GROUND, NATION_ITALY, 7);
  open(SIDE_AXIS);
  dialog_answers answers;
  answers.yes_no = {true, true};  // lend; Germany's SR
  sr_hex_click(22, 22);
  EXPECT_EQ(seven->controller, NATION_GERMANY) << "3 lent and 7 more make ten";
  EXPECT_EQ(sr_left[NATION_GERMANY], 8);
}

TEST_F(redeployment_test, LendingDeclinedByBothPayersEndsTheClick) {
  world->fill(20, 20, 30, 25, NATION_ITALY, NATION_ITALY);
  stack_rec* unit = world->place(21, 21, KIND_GROUND, NATION_ITALY, 3);
  open(SIDE_AXIS);
  dialog_answers answers;
  answers.yes_no = {true, false, false};
  sr_hex_click(21, 21);
  EXPECT_EQ(unit->controller, NATION_ITALY);
  EXPECT_EQ(redeploy_work()->unit, nullptr);
  EXPECT_EQ(sr_left[NATION_ITALY], 5);
  EXPECT_EQ(sr_left[NATION_GERMANY], 9);
}

TEST_F(redeployment_test, RefusalsLeaveTheAllowanceAlone) {
  british_coast();
  world->fill(20, 5, 25, 10, NATION_FRANCE, NATION_FRANCE);
  stack_rec* french = world->place(21, 6, KIND_GROUND, NATION_FRANCE, 2);
  stack_rec* cut_off = world->place(10, 10, KIND_GROUND, NATION_BRITAIN, 2);
  cut_off->supply = SUPPLY_OUT;
  sr_left[NATION_FRANCE] = 0;
  open(SIDE_ALLIES);
  sr_left[NATION_FRANCE] = 0;
  sr_hex_click(21, 6);
  EXPECT_EQ(redeploy_work()->unit, nullptr) << "France has no SRs left";
  sr_hex_click(10, 10);
  EXPECT_EQ(redeploy_work()->unit, nullptr) << "out of supply";
  sr_hex_click(35, 10);
  EXPECT_EQ(redeploy_work()->unit, nullptr) << "an empty hex";
  world->place(35, 10, KIND_GROUND, NATION_GERMANY, 2);
  sr_hex_click(35, 10);
  EXPECT_EQ(redeploy_work()->unit, nullptr) << "not the phasing side's";
  EXPECT_EQ(world->where(french), "hex 21,6");
  EXPECT_EQ(sr_left[NATION_BRITAIN], 7);
}

// Out of supply only a ground unit is held back: an air unit, or any unit
// on an island, is taken in hand all the same and asked for its destination.
TEST_F(redeployment_test, OutOfSupplyAnAirUnitOrAUnitOnAnIslandIsStillRedeployed) {
  const struct {
    const char* name;
    int kind;
    bool on_island;
  } rows[] = {
      {"an air unit", KIND_AIR, false},
      {"an army on an island", KIND_GROUND, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    new_world();
    british_coast();
    if (r.on_island) world->set_landform(10, 10, LAND_ISLAND);
    stack_rec* cut_off = world->place(10, 10, r.kind, NATION_BRITAIN, 2);
    cut_off->supply = SUPPLY_OUT;
    open(SIDE_ALLIES);
    std::set<std::string> lines;
    click({10, 10}, lines);
    EXPECT_EQ(redeploy_work()->unit, cut_off);
    EXPECT_FALSE(lines.count("That unit is out of supply and it may not be SRed"));
    EXPECT_EQ(std::string(message_line_text), mess_line(55)) << "asked for its destination";
  }
}

// The refusals that name their rule: a unit beside the enemy's troops
// stays, and the US Box sends out no seventh unit.
TEST_F(redeployment_test, BesideTheEnemyOrASeventhUnitFromTheUsBoxIsRefused) {
  std::set<std::string> lines;
  host_set_pump_hook([&lines] {
    if (message_line_text[0]) lines.insert(message_line_text);
  });
  british_coast();
  world->set_hex(16, 10, NATION_GERMANY, NATION_GERMANY);
  world->place(16, 10, KIND_GROUND, NATION_GERMANY, 2);
  stack_rec* facing = world->place(15, 10, KIND_GROUND, NATION_BRITAIN, 2);
  world->fill(0, 0, 2, 2, NATION_USA, NATION_USA);
  stack_rec* in_box = world->place(1, 1, KIND_GROUND, NATION_USA, 3);
  std::vector<stack_rec*> sent;
  for (int i = 0; i < 6; ++i) sent.push_back(world->place(6 + i, 8, KIND_GROUND, NATION_USA, 3));
  open(SIDE_ALLIES);
  for (stack_rec* u : sent) u->origin_x = u->origin_y = 1;  // six units came out of the box
  sr_hex_click(15, 10);
  EXPECT_EQ(redeploy_work()->unit, nullptr);
  EXPECT_TRUE(lines.count(error_line(30))) << "next to enemy ground units";
  lines.clear();
  sr_hex_click(1, 1);
  EXPECT_EQ(redeploy_work()->unit, nullptr) << "six units out of the box already";
  EXPECT_TRUE(lines.count(error_line(206)));
  sent.back()->origin_x = sent.back()->origin_y = 8;  // one came from elsewhere: five out of the box
  sr_hex_click(1, 1);
  EXPECT_EQ(redeploy_work()->unit, in_box);
  EXPECT_EQ(world->where(facing), "hex 15,10");
  host_set_pump_hook({});
}

// Every refusal of the SR step, a row each (those of a unit beside the
// enemy and of a seventh unit out of the US Box are the test above's): the
// situation, the clicks that lead up to the refused one, the refused click
// and the message it gives. The refused click moves nothing, spends no SR
// and leaves the unit in hand as it was.
TEST_F(redeployment_test, EachRefusalShowsItsMessageAndChangesNothing) {
  constexpr unsigned W = FRONT_WEST;
  auto port = [&](int x, int y, unsigned fronts) {
    hex_at(x, y).terrain_word |= HEX_PORT;
    set_hex_water_fronts(hex_at(x, y), fronts);
  };
  auto city = [&](int x, int y) { hex_at(x, y).terrain_word |= HEX_CITY; };
  auto german_army_at = [&](int x, int y) {
    world->set_hex(x, y, NATION_GERMANY, NATION_GERMANY);
    world->place(x, y, KIND_GROUND, NATION_GERMANY, 2);
  };
  auto at_peace = [](int a, int b) {
    nation_table[a].relation[b] &= ~REL_STATE_MASK;
    nation_table[b].relation[a] &= ~REL_STATE_MASK;
  };
  // A Rumanian hex of the pact line that Germany holds, on the coast.
  auto pact_line_port = [&](int x, int y) {
    world->set_hex(x, y, 16, NATION_GERMANY);
    world->set_special_area(x, y);
    port(x, y, W);
    at_peace(NATION_GERMANY, NATION_USSR);
  };
  auto british_fleet = [&](auto more) {
    return [&, more] {
      british_coast();
      world->place(5, 5, KIND_NAVAL, NATION_BRITAIN, 5);
      more();
    };
  };
  auto british_army = [&](auto more) {
    return [&, more] {
      british_coast();
      world->place(10, 10, KIND_GROUND, NATION_BRITAIN, 2);
      more();
    };
  };
  // A 9-factor fleet waits at (5,15) to escort; a French port at (6,21)
  // down the coast.
  auto escorted = [&](int kind, auto more) {
    return [&, kind, more] {
      british_coast();
      world->fill(5, 20, 8, 22, NATION_FRANCE, NATION_FRANCE);
      port(6, 21, W);
      world->place(5, 15, KIND_NAVAL, NATION_BRITAIN, 9);
      world->place(10, 10, kind, NATION_BRITAIN, 3);
      more();
    };
  };
  auto nothing_more = [] {};
  // Italy, and Libya to its south holding 16 German factors: 2 more may
  // enter the west of North Africa.
  auto italy_and_libya = [&](auto more) {
    return [&, more] {
      world->fill(10, 22, 20, 26, NATION_ITALY, NATION_ITALY);
      world->fill(10, 27, 20, 30, 29, NATION_ITALY);
      world->place(12, 29, KIND_GROUND, NATION_GERMANY, 8);
      world->place(14, 29, KIND_GROUND, NATION_GERMANY, 8);
      more();
    };
  };
  const std::vector<hex_click> to_the_escort = {{10, 10}, {5, 15, {true}}};
  const std::vector<hex_click> over_the_sea = {{10, 10}, {5, 15, {true}}, {6, 21}};
  const std::vector<hex_click> fleet_in_hand = {{5, 5}};
  const std::vector<hex_click> army_in_hand = {{10, 10}};

  struct row {
    const char* name;
    int side;
    std::function<void()> situation;
    std::vector<hex_click> before;
    hex_click refused;
    std::string message;
    std::function<void()> after_opening = nullptr;
  } const rows[] = {
      // Choosing the unit.
      {"a partial naval counter", SIDE_ALLIES,
       [&] {
         british_coast();
         world->place(5, 15, KIND_BUILDER, NATION_BRITAIN, 3);
       },
       {}, {5, 15}, "You cannot SR a partial naval counter."},
      {"an air unit combined of units from two hexes", SIDE_ALLIES,
       [&] {
         british_coast();
         world->place(8, 8, KIND_AIR, NATION_BRITAIN, 5);
       },
       {}, {8, 8}, "You have already SRed one of the units combined to make this unit",
       // The mark two air units that began the step in different hexes
       // leave on the unit they are combined into.
       [] { hex_at(8, 8).units->origin_y = ORIGIN_COMBINED; }},
      {"a Polish army while Poland is not an activated minor ally", SIDE_ALLIES,
       [&] {
         world->fill(20, 20, 24, 24, 15, 15);
         world->set_order(15, ORDER_ALLIED_MINOR);
         world->place(22, 22, KIND_GROUND, 15, 2);
       },
       {}, {22, 22}, error_line(29)},
      {"an army out of supply", SIDE_ALLIES,
       british_army([] { hex_at(10, 10).units->supply = SUPPLY_OUT; }), {}, {10, 10},
       "That unit is out of supply and it may not be SRed"},
      {"an Italian army lent while neither Germany nor Italy has an SR", SIDE_AXIS,
       [&] {
         world->fill(20, 20, 30, 25, NATION_ITALY, NATION_ITALY);
         world->place(21, 21, KIND_GROUND, NATION_ITALY, 3);
         sr_left[NATION_GERMANY] = sr_left[NATION_ITALY] = 0;
       },
       {}, {21, 21, {true}}, "Germany and Italy have no SR's left."},
      {"a lent Italian army reclaimed while Italy has no SR", SIDE_AXIS,
       [&] {
         world->fill(20, 20, 30, 25, NATION_ITALY, NATION_ITALY);
         world->place(21, 21, KIND_GROUND, NATION_ITALY, 3)->controller = NATION_GERMANY;
         sr_left[NATION_ITALY] = 0;
       },
       {}, {21, 21, {false, true}}, "Germany and Italy have no SR's left."},
      {"the abort of a British army whose hex in France a French army has since entered", SIDE_ALLIES,
       [&] {
         british_coast();
         world->fill(16, 5, 20, 15, NATION_FRANCE, NATION_FRANCE);
         world->place(17, 8, KIND_GROUND, NATION_BRITAIN, 2);
         world->place(19, 12, KIND_GROUND, NATION_FRANCE, 2);
       },
       {{17, 8}, {12, 12}, {19, 12}, {17, 8}}, {12, 12}, "Allied cooperation rules prohibits this abort."},
      {"the abort of a British army whose hex two British armies have since entered", SIDE_ALLIES,
       british_army([&] {
         world->place(12, 12, KIND_GROUND, NATION_BRITAIN, 2);
         world->place(13, 13, KIND_GROUND, NATION_BRITAIN, 2);
       }),
       {{10, 10}, {8, 8}, {12, 12}, {10, 10}, {13, 13}, {10, 10}}, {8, 8, {true}}, mess_line(12)},

      // A fleet's destination.
      {"a fleet to a German hex", SIDE_ALLIES, british_fleet(nothing_more), fleet_in_hand, {35, 10}, mess_line(57)},
      {"a fleet to a hex without a port", SIDE_ALLIES, british_fleet(nothing_more), fleet_in_hand, {10, 10},
       mess_line(58)},
      {"a fleet to a port beside a German army", SIDE_ALLIES, british_fleet([&] {
         port(15, 12, W);
         german_army_at(16, 12);
       }),
       fleet_in_hand, {15, 12}, error_line(40)},
      {"a fleet from the Atlantic into the Baltic while the Allies hold neither Kiel nor Denmark", SIDE_ALLIES,
       british_fleet([&] { port(14, 8, FRONT_EAST); }), fleet_in_hand, {14, 8}, error_line(33)},
      {"a fleet to a British port where a French army stands, before turn 12", SIDE_ALLIES,
       british_fleet([&] { world->place(5, 15, KIND_GROUND, NATION_FRANCE, 2); }), fleet_in_hand, {5, 15},
       error_line(35)},
      {"a fleet beyond the Suez, which costs two SRs, when Britain has one", SIDE_ALLIES, british_fleet([&] {
         world->fill(30, 30, 32, 32, NATION_BRITAIN, NATION_BRITAIN);
         port(31, 31, W | 8);
         sr_left[NATION_BRITAIN] = 1;
       }),
       fleet_in_hand, {31, 31}, error_line(36)},
      {"a German fleet to a port beyond the pact line before war with the USSR", SIDE_AXIS,
       [&] {
         british_coast();
         port(35, 10, W);
         pact_line_port(41, 12);
         world->place(35, 10, KIND_NAVAL, NATION_GERMANY, 5);
       },
       {{35, 10}}, {41, 12}, error_line(25)},

      // Out of the US Box.
      {"an American army out of the US Box to a German hex", SIDE_ALLIES,
       [&] {
         british_coast();
         world->fill(0, 0, 2, 2, NATION_USA, NATION_USA);
         world->place(1, 1, KIND_GROUND, NATION_USA, 3);
       },
       {{1, 1}}, {35, 10}, "This is not a valid Initial Deployment destination; Choose another hex"},
      {"an American army out of the US Box to a British port of row 12 or beyond, where a fleet stands", SIDE_ALLIES,
       [&] {
         british_coast();
         world->fill(0, 0, 2, 2, NATION_USA, NATION_USA);
         world->place(5, 15, KIND_NAVAL, NATION_BRITAIN, 5);
         world->place(1, 1, KIND_GROUND, NATION_USA, 3);
       },
       {{1, 1}}, {5, 15}, error_line(50)},
      {"an American air unit out of the US Box to a British city whose air capacity is taken", SIDE_ALLIES,
       [&] {
         british_coast();
         world->fill(0, 0, 2, 2, NATION_USA, NATION_USA);
         city(8, 8);
         world->place(8, 8, KIND_AIR, NATION_BRITAIN, 5);
         world->place(0, 2, KIND_AIR, NATION_USA, 3);
       },
       {{0, 2}}, {8, 8}, error_line(37)},

      // A unit's destination over land or by air.
      {"a German army while the garrison of a conquered USSR is short", SIDE_AXIS,
       [&] {
         british_coast();
         world->set_status(NATION_USSR, STATUS_CONQUERED);
         world->place(35, 10, KIND_GROUND, NATION_GERMANY, 2);
       },
       {{35, 10}}, {38, 12}, error_line(38)},
      {"an army to a German hex", SIDE_ALLIES, british_army(nothing_more), army_in_hand, {35, 10}, error_line(39)},
      {"an army to a hex beside a German army", SIDE_ALLIES, british_army([&] { german_army_at(16, 10); }),
       army_in_hand, {15, 10}, error_line(40)},
      // No safe path ends beside the enemy, but an air unit's flight may.
      {"an air unit to a city beside a German army", SIDE_ALLIES,
       [&] {
         british_coast();
         city(15, 10);
         german_army_at(16, 10);
         world->place(10, 10, KIND_AIR, NATION_BRITAIN, 3);
       },
       {{10, 10}}, {15, 10}, error_line(40)},
      {"a German army into Libya past the Axis limit for western North Africa", SIDE_AXIS,
       italy_and_libya([&] { world->place(12, 24, KIND_GROUND, NATION_GERMANY, 3); }), {{12, 24}}, {16, 29},
       error_line(34)},
      {"an army beside a hex the Germans took this turn", SIDE_ALLIES, british_army([&] {
         world->set_hex(16, 12, NATION_GERMANY, NATION_GERMANY);
         hex_at(16, 12).owner_word |= HEX_CAPTURED;
       }),
       army_in_hand, {15, 12}, error_line(41)},
      {"an army to a British hex no safe path reaches", SIDE_ALLIES,
       british_army([&] { world->fill(25, 20, 27, 22, NATION_BRITAIN, NATION_BRITAIN); }), army_in_hand, {26, 21},
       error_line(42)},
      {"a German army beyond the pact line, once the USSR may declare war, before it has", SIDE_AXIS,
       [&] {
         british_coast();
         pact_line_port(41, 12);
         ussr_may_dow_germany = 1;
         world->place(35, 10, KIND_GROUND, NATION_GERMANY, 2);
       },
       {{35, 10}}, {41, 12}, error_line(25)},
      {"a British army to a hex where a French army stands, before turn 12", SIDE_ALLIES,
       british_army([&] { world->place(12, 12, KIND_GROUND, NATION_FRANCE, 2); }), army_in_hand, {12, 12},
       error_line(35)},
      {"an air unit to a city whose air capacity is taken", SIDE_ALLIES,
       [&] {
         british_coast();
         city(8, 8);
         world->place(8, 8, KIND_AIR, NATION_BRITAIN, 5);
         world->place(6, 6, KIND_AIR, NATION_BRITAIN, 3);
       },
       {{6, 6}}, {8, 8}, error_line(47)},
      {"the air unit of a minor ally under British control to a city where a French army stands, before turn 12",
       SIDE_ALLIES,
       [&] {
         british_coast();
         world->allied(NATION_BRITAIN, 20);
         world->set_order(20, ORDER_ALLIED_MINOR);
         world->set_status(20, STATUS_MINOR_ALLY);
         nation_table[20].activating_major = NATION_BRITAIN;
         city(12, 12);
         world->place(12, 12, KIND_GROUND, NATION_FRANCE, 2);
         world->place(10, 10, KIND_AIR, 20, 1)->controller = NATION_BRITAIN;
       },
       {{10, 10}}, {12, 12}, error_line(35)},

      // The sea leg of an escorted unit.
      {"a sea leg to a hex without a port", SIDE_ALLIES, escorted(KIND_GROUND, nothing_more), to_the_escort,
       {12, 12}, mess_line(62)},
      {"a sea leg to a German port", SIDE_ALLIES, escorted(KIND_GROUND, [&] { port(35, 12, W); }), to_the_escort,
       {35, 12}, mess_line(63)},
      {"a sea leg to a port beside a German army", SIDE_ALLIES, escorted(KIND_GROUND, [&] {
         port(15, 12, W);
         german_army_at(16, 12);
       }),
       to_the_escort, {15, 12}, error_line(40)},
      {"a sea leg from the Atlantic into the Baltic while the Allies hold neither Kiel nor Denmark", SIDE_ALLIES,
       escorted(KIND_GROUND, [&] { port(14, 8, FRONT_EAST); }), to_the_escort, {14, 8}, error_line(48)},
      {"a sea leg into the Mediterranean past a Gibraltar the Allies hold, with no fleet there to take it on",
       SIDE_ALLIES, escorted(KIND_GROUND, [&] {
         world->set_hex(GIBRALTAR_X, GIBRALTAR_Y, NATION_BRITAIN, NATION_BRITAIN);
         world->fill(20, 20, 22, 22, NATION_BRITAIN, NATION_BRITAIN);
         port(21, 21, FRONT_MED);
       }),
       to_the_escort, {21, 21}, "You may not directly SR from one front to another"},
      {"a German army's sea leg to Libya past the Axis limit for western North Africa", SIDE_AXIS,
       italy_and_libya([&] {
         port(12, 23, FRONT_MED);
         port(14, 30, FRONT_MED);
         world->place(12, 23, KIND_NAVAL, NATION_GERMANY, 9);
         world->place(14, 23, KIND_GROUND, NATION_GERMANY, 3);
       }),
       {{14, 23}, {12, 23, {true}}}, {14, 30}, error_line(34)},

      // The landing after the sea leg.
      {"a landing on a German hex", SIDE_ALLIES, escorted(KIND_GROUND, nothing_more), over_the_sea, {35, 10},
       error_line(39)},
      {"a landing in a British hex no safe path from the French port reaches", SIDE_ALLIES,
       escorted(KIND_GROUND, nothing_more), over_the_sea, {12, 12}, error_line(42)},
      {"a landing beside a German army", SIDE_ALLIES, escorted(KIND_GROUND, [&] { german_army_at(9, 22); }),
       over_the_sea, {8, 22}, error_line(49)},
      {"an air base landing where one of Britain's stands", SIDE_ALLIES,
       escorted(KIND_AIR_BASE, [&] { world->place(7, 21, KIND_AIR_BASE, NATION_BRITAIN); }), over_the_sea, {7, 21},
       error_line(43)},
      {"an air unit landing in a hex with no city, port or air base", SIDE_ALLIES, escorted(KIND_AIR, nothing_more),
       over_the_sea, {7, 21}, error_line(51)},
      {"an air unit landing in a city whose air capacity is taken", SIDE_ALLIES, escorted(KIND_AIR, [&] {
         city(7, 21);
         world->place(7, 21, KIND_AIR, NATION_FRANCE, 5);
       }),
       over_the_sea, {7, 21}, error_line(37)},
      {"a British air unit landing in a city where a French army stands, before turn 12", SIDE_ALLIES,
       escorted(KIND_AIR, [&] {
         city(7, 22);
         world->place(7, 22, KIND_GROUND, NATION_FRANCE, 2);
       }),
       over_the_sea, {7, 22}, error_line(35)},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    new_world();
    r.situation();
    open(r.side);
    if (r.after_opening) r.after_opening();
    std::set<std::string> lines;
    for (const hex_click& c : r.before) click(c, lines);
    const std::string before = redeployment_state();
    lines.clear();
    click(r.refused, lines);
    EXPECT_TRUE(lines.count(r.message)) << "shown: " << testing::PrintToString(lines);
    EXPECT_EQ(redeployment_state(), before);
  }
}

// In the Allies' spring turns the SR step opens by offering the ASW
// factors of the Murmansk box back to the strategic-warfare pool; the step
// then asks for a unit as always.
TEST_F(redeployment_test, SpringBringsAswFactorsBackFromMurmansk) {
  struct row {
    const char* name;
    int side, turn, in_murmansk, moved;
    bool offered;
    int murmansk_after, pool_after;
  } const rows[] = {
      {"the Allies' spring turn", SIDE_ALLIES, 12, 5, 3, true, 2, 4},
      {"all of them", SIDE_ALLIES, 12, 5, 5, true, 0, 6},
      {"the turn before spring", SIDE_ALLIES, 11, 5, 3, false, 5, 1},
      {"the turn after spring", SIDE_ALLIES, 13, 5, 3, false, 5, 1},
      {"the Axis's spring turn", SIDE_AXIS, 12, 5, 3, false, 5, 1},
      {"none in Murmansk", SIDE_ALLIES, 12, 0, 3, false, 0, 1},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    new_world();
    turn_number = r.turn;
    murmansk_asw = r.in_murmansk;
    sw_asw = 1;
    dialog_answers answers;
    answers.numbers = {r.moved};
    open(r.side);
    EXPECT_EQ(answers.count(shown_kind::number), r.offered ? 1 : 0);
    EXPECT_EQ(murmansk_asw, r.murmansk_after);
    EXPECT_EQ(sw_asw, r.pool_after);
    EXPECT_EQ(current_mode, MODE_SR);
    EXPECT_EQ(std::string(message_line_text), "Select a Phasing Player's unit to SR");
  }
  murmansk_asw = sw_asw = 0;
}

// An escorted army bound from the Atlantic for the Suez passes Gibraltar,
// which the Allies hold. A 9-factor fleet waiting at the Suez may take the
// escort on: the army then sails on to Alexandria for one SR. Without that
// fleet the passage to the Suez costs a second SR.
TEST_F(redeployment_test, AnEscortToTheSuez) {
  struct row {
    const char* name;
    bool fleet_at_suez;
    std::deque<bool> continue_answer;
    int landing_x, landing_y;
    int british_srs_after;
  } const rows[] = {
      {"a fleet at the Suez takes the escort on", true, {true}, 31, 37, ALLOWANCE[NATION_BRITAIN] - 1},
      {"the fleet at the Suez is not taken", true, {false}, SUEZ_X, SUEZ_Y, ALLOWANCE[NATION_BRITAIN] - 2},
      {"no fleet at the Suez", false, {}, SUEZ_X, SUEZ_Y, ALLOWANCE[NATION_BRITAIN] - 2},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    new_world();
    route_to_the_suez();
    stack_rec* escort = world->place(5, 15, KIND_NAVAL, NATION_BRITAIN, 9);
    stack_rec* at_suez = r.fleet_at_suez ? world->place(SUEZ_X, SUEZ_Y, KIND_NAVAL, NATION_BRITAIN, 9) : nullptr;
    stack_rec* army = world->place(10, 10, KIND_GROUND, NATION_BRITAIN, 4);
    open(SIDE_ALLIES);
    std::set<std::string> lines;
    click({10, 10}, lines);
    click({5, 15, {true}}, lines);  // the escort
    click({SUEZ_X, SUEZ_Y, r.continue_answer}, lines);
    bool taken_on = !r.continue_answer.empty() && r.continue_answer.front();
    EXPECT_EQ(std::string(message_line_text), mess_line(taken_on ? 62 : 64));
    EXPECT_EQ(redeploy_work()->second_escort, taken_on ? at_suez : nullptr);
    if (taken_on) click({31, 37}, lines);
    EXPECT_EQ(std::string(message_line_text), mess_line(64)) << "the sea leg ends";
    click({r.landing_x, r.landing_y}, lines);
    EXPECT_EQ(world->where(army), "hex " + std::to_string(r.landing_x) + "," + std::to_string(r.landing_y));
    EXPECT_EQ(sr_left[NATION_BRITAIN], r.british_srs_after);
    EXPECT_EQ(escort->used, USE_ESCORTING);
    if (at_suez) {
      EXPECT_EQ(at_suez->used, taken_on ? USE_ESCORTING : USE_NONE);
    }
    EXPECT_EQ(redeploy_work()->unit, nullptr);

    // The abort sends the army home and frees every fleet of its escort.
    click({r.landing_x, r.landing_y, {true}}, lines);
    EXPECT_EQ(world->where(army), "hex 10,10");
    EXPECT_EQ(escort->used, USE_NONE);
    if (at_suez) {
      EXPECT_EQ(at_suez->used, USE_NONE);
    }
    EXPECT_EQ(sr_left[NATION_BRITAIN], r.british_srs_after + 1);
  }
}

// An escort taken on at the Suez and then called off with a click on the
// army: both fleets are free again, and the map shows the Suez fleet
// without the mark of a fleet in use, as a fresh drawing of the map does.
TEST_F(redeployment_test, AnEscortCalledOffAtTheSuezFreesBothFleetsOnTheMap) {
  route_to_the_suez();
  stack_rec* escort = world->place(5, 15, KIND_NAVAL, NATION_BRITAIN, 9);
  stack_rec* at_suez = world->place(SUEZ_X, SUEZ_Y, KIND_NAVAL, NATION_BRITAIN, 9);
  stack_rec* army = world->place(10, 10, KIND_GROUND, NATION_BRITAIN, 4);
  open(SIDE_ALLIES);
  whole_map_view = 0;
  show_hex(SUEZ_X, SUEZ_Y);
  std::set<std::string> lines;
  click({10, 10}, lines);
  click({5, 15, {true}}, lines);           // the escort
  click({SUEZ_X, SUEZ_Y, {true}}, lines);  // on past the Suez
  ASSERT_EQ(at_suez->used, USE_ESCORTING);
  page_checksum();  // the Suez fleet is shown in use
  click({10, 10}, lines);
  EXPECT_EQ(std::string(message_line_text), mess_line(56));
  EXPECT_EQ(redeploy_work()->unit, nullptr);
  EXPECT_EQ(world->where(army), "hex 10,10");
  EXPECT_EQ(escort->used, USE_NONE);
  EXPECT_EQ(at_suez->used, USE_NONE);
  EXPECT_EQ(sr_left[NATION_BRITAIN], ALLOWANCE[NATION_BRITAIN]);
  page_checksum();
  const std::string shown = page_picture(VIEW_SCREEN_LEFT, VIEW_SCREEN_RIGHT, VIEW_SCREEN_TOP, VIEW_SCREEN_BOTTOM);
  redraw_window(WIN_MAP);
  page_checksum();
  EXPECT_TRUE(shown ==
              page_picture(VIEW_SCREEN_LEFT, VIEW_SCREEN_RIGHT, VIEW_SCREEN_TOP, VIEW_SCREEN_BOTTOM))
      << "the map still shows a fleet in use";
}

// An Italian army lent to Germany, picked in the Axis turn: given back to
// Italy with the SR of either, reclaimed by Italy with an SR of its own, or
// left with Germany, which then pays for the move.
TEST_F(redeployment_test, ALentItalianArmyGoesBackToItaly) {
  struct row {
    const char* name;
    std::deque<bool> answers;
    int controller_after, payer;
    int german_srs_after, italian_srs_after;
  } const rows[] = {
      {"returned, Germany paying", {true, true}, NATION_ITALY, NATION_GERMANY, 8, 5},
      {"returned, Italy paying", {true, false, true}, NATION_ITALY, NATION_ITALY, 9, 4},
      {"reclaimed by Italy", {false, true}, NATION_ITALY, NATION_ITALY, 9, 4},
      {"left with Germany", {false, false}, NATION_GERMANY, NATION_GERMANY, 8, 5},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    new_world();
    world->fill(20, 20, 30, 25, NATION_ITALY, NATION_ITALY);
    stack_rec* unit = world->place(21, 21, KIND_GROUND, NATION_ITALY, 3);
    unit->controller = NATION_GERMANY;
    open(SIDE_AXIS);
    std::set<std::string> lines;
    click({21, 21, r.answers}, lines);
    EXPECT_EQ(unit->controller, r.controller_after);
    EXPECT_EQ(redeploy_work()->unit, unit) << "the army is in hand";
    click({25, 24}, lines);
    EXPECT_EQ(world->where(unit), "hex 25,24");
    EXPECT_EQ(sr_left[NATION_GERMANY], r.german_srs_after) << "one SR in all";
    EXPECT_EQ(sr_left[NATION_ITALY], r.italian_srs_after);
    EXPECT_EQ(std::string(message_line_text),
              std::string(nation_names[r.payer]) + " has " + std::to_string(sr_left[r.payer]) + " SRs left");
  }
}

// An American army picked in the US Box is told where its first deployment
// may go, which depends on which of France and Britain still stand; a hex
// elsewhere is refused and the army goes where it was told.
TEST_F(redeployment_test, TheUsBoxPromptFollowsTheFallOfFranceAndBritain) {
  struct row {
    const char* name;
    bool france_fallen, britain_fallen;
    const char* prompt;
    int to_x, to_y, refused_x, refused_y;
  } const rows[] = {
      {"both standing", false, false, "Select a destination hex in Britain or France.", 22, 7, 35, 10},
      {"France fallen", true, false, "Select a destination hex in Britain.", 8, 8, 22, 7},
      {"Britain fallen", false, true, "Select a destination hex in France.", 22, 7, 8, 8},
      {"both fallen", true, true, "Select a friendly West Front Port.", 5, 5, 22, 7},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    new_world();
    british_coast();
    world->fill(20, 5, 25, 10, NATION_FRANCE, NATION_FRANCE);
    world->fill(0, 0, 2, 2, NATION_USA, NATION_USA);
    if (r.france_fallen) world->set_status(NATION_FRANCE, STATUS_CONQUERED);
    if (r.britain_fallen) world->set_status(NATION_BRITAIN, STATUS_CONQUERED);
    stack_rec* army = world->place(1, 1, KIND_GROUND, NATION_USA, 3);
    open(SIDE_ALLIES);
    std::set<std::string> lines;
    click({1, 1}, lines);
    EXPECT_EQ(std::string(message_line_text), r.prompt);
    lines.clear();
    click({r.refused_x, r.refused_y}, lines);
    EXPECT_TRUE(lines.count("This is not a valid Initial Deployment destination; Choose another hex"))
        << "shown: " << testing::PrintToString(lines);
    EXPECT_EQ(world->where(army), "hex 1,1");
    click({r.to_x, r.to_y}, lines);
    EXPECT_EQ(world->where(army), "hex " + std::to_string(r.to_x) + "," + std::to_string(r.to_y));
    EXPECT_EQ(sr_left[NATION_USA], ALLOWANCE[NATION_USA] - 1);
  }
}

// The pick of the fleet that blockades the Suez takes an Allied 9-factor
// fleet only; any other pick is refused and the Suez stays open.
TEST_F(redeployment_test, TheSuezBlockadeTakesOnlyAnAlliedNineFactorFleet) {
  struct row {
    const char* name;
    int kind, nation, factors;
    const char* message;
  } const rows[] = {
      {"a British army", KIND_GROUND, NATION_BRITAIN, 2, "Choose a Naval Unit"},
      {"a German 9-factor fleet", KIND_NAVAL, NATION_GERMANY, 9, "Choose an Allied Unit"},
      {"a British 5-factor fleet", KIND_NAVAL, NATION_BRITAIN, 5, "Choose an Allied Unit"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    new_world();
    british_coast();
    const stack_rec* unit = world->place(5, 15, r.kind, r.nation, r.factors);
    suez_state = SUEZ_OPEN_TO_AXIS;
    std::set<std::string> lines;
    click({5, 15}, lines, pick_suez_fleet_click);
    EXPECT_TRUE(lines.count(r.message)) << "shown: " << testing::PrintToString(lines);
    EXPECT_EQ(world->where(unit), "hex 5,15");
    EXPECT_EQ(suez_state, SUEZ_OPEN_TO_AXIS);
  }
  suez_state = SUEZ_OPEN_TO_ALLIES;
}

}  // namespace
