// Strategic redeployment by clicks: what each kind of SR costs and whom,
// sea escort, air hops, lending Italian units, aborts and refusals.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/files/message_files.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/redeploy_work.h"
#include "model/state/work_buffer.h"
#include "platform/host.h"
#include "strategy/redeployment/redeployment.h"
#include "strategy/redeployment/sea_passages.h"
#include "strategy/redeployment/sr_allowances.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/game_screen.h"
#include "tests/support/synthetic_world.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"

namespace {

// Each major's SRs a turn: France, Britain, the USA, the USSR, Germany, Italy.
constexpr int ALLOWANCE[7] = {0, 5, 7, 10, 6, 9, 5};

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

// The refusals that name their rule: a unit beside the enemy's troops
// stays, and the US Box sends out no seventh unit.
TEST_F(redeployment_test, BesideTheEnemyOrASeventhUnitFromTheUsBoxIsRefused) {
  std::set<std::string> lines;
  host_set_pump_hook([&lines] {
    if (message_line_text[0]) lines.insert(message_line_text);
  });
  auto rule = [](int n) {
    char text[200];
    read_message_line("error.txt", n, 149, text, sizeof text);
    return std::string(text);
  };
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
  EXPECT_TRUE(lines.count(rule(30))) << "next to enemy ground units";
  lines.clear();
  sr_hex_click(1, 1);
  EXPECT_EQ(redeploy_work()->unit, nullptr) << "six units out of the box already";
  EXPECT_TRUE(lines.count(rule(206)));
  sent.back()->origin_x = sent.back()->origin_y = 8;  // one came from elsewhere: five out of the box
  sr_hex_click(1, 1);
  EXPECT_EQ(redeploy_work()->unit, in_box);
  EXPECT_EQ(world->where(facing), "hex 15,10");
  host_set_pump_hook({});
}

}  // namespace
