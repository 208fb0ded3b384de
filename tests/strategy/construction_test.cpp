// Construction on the world's 1939 map: prices, buying from the build panel
// with BRPs and limits, taking a unit back, fleets that take a year, the
// arrivals of build sets, the box off Murmansk at Germany's set-up of 1942,
// the Free Siberian Transfer and its free Soviet builds, and the garrison
// rules checked at set-up's Done.
#include <gtest/gtest.h>

#include "model/map/hex_geometry.h"
#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "strategy/conquest/siberian_transfer.h"
#include "strategy/production/build_panel.h"
#include "strategy/production/build_phase.h"
#include "strategy/production/construction.h"
#include "strategy/production/force_pool_arrivals.h"
#include "strategy/setup/setup_queue.h"
#include "strategy/setup/setup_restrictions.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/game_screen.h"
#include "ui/screens/pool_picks.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int LONDON_X = 12, LONDON_Y = 10;

int price_of(int class_number, int slot) {
  stack_rec* unit = make_stack(1, class_number, slot, 1);
  int price = unit_build_cost(unit);
  free_unit(unit);
  return price;
}

// The panel's cell showing the pool slot, after a redraw; -1 when none.
int cell_of_slot(int slot) {
  redraw_window(WIN_HEX_INFO);
  const setup_work_rec& w = *setup_work();
  for (int i = 0; i < w.cell_count; i++)
    if (i != w.air_cell && i != w.fleet_cell && w.cell_slots[i] == slot) return i;
  return -1;
}

int first_ground_slot(int nation) {
  for (int slot = 0; slot < POOL_SLOT_COUNT; slot++)
    if (nation_table[nation].pool[slot] && nation_table[nation].pool[slot]->kind == KIND_GROUND) return slot;
  return -1;
}

}  // namespace

class construction_test : public scenario_screen_test {
 protected:
  void SetUp() override {
    start_scenario(SCENARIO_1939);
    phasing_side = SIDE_ALLIES;
    turn_number = 2;
    start_build_phase();
  }
};

TEST_F(construction_test, PricesAreFactorsTimesTheRateOfTheKind) {
  struct row {
    int class_number, slot, price;
    const char* what;
  } const rows[] = {
      {2, 0, 3, "3-factor infantry"},   {2, 4, 8, "4-factor armour"},    {2, 3, 1, "a replacement"},
      {2, 7, 9, "3-factor airborne"},   {2, 10, 27, "9-factor fleet"},   {2, 9, 15, "5-factor air"},
  };
  EXPECT_EQ(unit_build_cost(nullptr), 0);
  for (const row& r : rows) EXPECT_EQ(price_of(r.class_number, r.slot), r.price) << r.what;
}

TEST_F(construction_test, BritainBuysInLondonAndTakesTheUnitBack) {
  ASSERT_NE(setup_work(), nullptr);
  ASSERT_EQ(current_mode, MODE_CONSTRUCTION);
  EXPECT_EQ(setup_work()->nation, NATION_BRITAIN) << "Britain builds first in the Allied turn";
  nation_rec& britain = nation_table[NATION_BRITAIN];
  britain.brps = 100;
  britain.spending_limit = 50;
  britain.brps_spent = 0;
  int slot = first_ground_slot(NATION_BRITAIN);
  ASSERT_GE(slot, 0);
  int price = unit_build_cost(britain.pool[slot]);
  int in_pool = unit_list_length(britain.pool[slot]);
  select_build_cell(WIN_HEX_INFO, cell_of_slot(slot));
  build_hex_click(0, LONDON_X, LONDON_Y, 1);
  ASSERT_EQ(unit_list_length(britain.pool[slot]), in_pool - 1) << message_line_text;
  const stack_rec* built = hex_at(LONDON_X, LONDON_Y).units;
  EXPECT_EQ(built->origin_x, ORIGIN_BUILT_THIS_STEP);
  EXPECT_EQ(britain.brps, 100 - price);
  EXPECT_EQ(britain.brps_spent, price);
  EXPECT_EQ(spendable_brps(NATION_BRITAIN), 50 - price);

  // Nothing selected: a click on the unit built this step takes it back.
  setup_work()->selected_cell = 0;
  build_hex_click(0, LONDON_X, LONDON_Y, 1);
  EXPECT_EQ(unit_list_length(britain.pool[slot]), in_pool);
  EXPECT_EQ(britain.brps, 100);
  EXPECT_EQ(britain.brps_spent, 0);
}

// A unit is built while its price is within the treasury and within the
// limit less what was spent this turn, exactly at either included.
TEST_F(construction_test, TheTreasuryAndTheSpendingLimitBoundThePrice) {
  nation_rec& britain = nation_table[NATION_BRITAIN];
  int slot = first_ground_slot(NATION_BRITAIN);
  ASSERT_GE(slot, 0);
  const int price = unit_build_cost(britain.pool[slot]);
  struct row {
    int brps, limit, spent;
    bool built;
    const char* what;
  } const rows[] = {
      {100, price + 1, 2, false, "spent plus the price passes the limit"},
      {100, price + 1, 1, true, "exactly the limit less what was spent"},
      {price, 100, 0, true, "exactly the treasury"},
      {price - 1, 100, 0, false, "more than the treasury"},
  };
  computer_control = SIDE_ALLIES;  // the computer's refusals are silent: no error line to wait through
  for (const row& r : rows) {
    britain.brps = static_cast<std::int16_t>(r.brps);
    britain.spending_limit = static_cast<std::int16_t>(r.limit);
    britain.brps_spent = r.spent;
    int in_pool = unit_list_length(britain.pool[slot]);
    select_build_cell(WIN_HEX_INFO, cell_of_slot(slot));
    build_hex_click(0, LONDON_X, LONDON_Y, 1);
    EXPECT_EQ(unit_list_length(britain.pool[slot]), r.built ? in_pool - 1 : in_pool) << r.what;
    EXPECT_EQ(britain.brps, r.built ? r.brps - price : r.brps) << r.what;
    EXPECT_EQ(britain.brps_spent, r.built ? r.spent + price : r.spent) << r.what;
    setup_work()->selected_cell = 0;
    if (r.built) build_hex_click(0, LONDON_X, LONDON_Y, 1);  // taken back: room for the next case
  }
  computer_control = 0;
}

// A fleet beyond the ones ready this step is laid down: a builder counter
// stands in the port and the fleet is completed a year, four turns, later.
TEST_F(construction_test, AFleetBeyondTheReadyOnesTakesAYear) {
  nation_rec& britain = nation_table[NATION_BRITAIN];
  britain.brps = 100;
  britain.spending_limit = 100;
  britain.brps_spent = 0;
  britain.naval_to_place = 9;
  fleet_builds_free[NATION_BRITAIN] = 0;
  int port_x = -1, port_y = 0;
  for (int x = 0; x < MAP_COLUMNS && port_x < 0; x++)
    for (int y = 0; y < MAP_ROWS && port_x < 0; y++) {
      const hex_rec& h = hex_at(x, y);
      if ((h.terrain_word & HEX_PORT) && hex_owner(h) == NATION_BRITAIN && hex_distance(x, y, LONDON_X, LONDON_Y) <= 3)
        port_x = x, port_y = y;
    }
  ASSERT_GE(port_x, 0) << "a port in England";
  redraw_window(WIN_HEX_INFO);
  ASSERT_GE(setup_work()->fleet_cell, 0);
  select_build_cell(WIN_HEX_INFO, setup_work()->fleet_cell);
  build_hex_click(0, port_x, port_y, 1);
  ASSERT_NE(fleet_build_list, nullptr) << port_x << "," << port_y << ": " << message_line_text;
  EXPECT_EQ(fleet_build_list->completion_turn, turn_number + 4);
  EXPECT_EQ(fleet_build_list->x, port_x);
  EXPECT_EQ(hex_at(port_x, port_y).units->kind, KIND_BUILDER);
  EXPECT_EQ(britain.brps, 100 - 27);
}

// A hex the nation took back from the enemy this turn is no place to build.
TEST_F(construction_test, NoBuildInAHexConqueredThisTurn) {
  nation_rec& britain = nation_table[NATION_BRITAIN];
  britain.brps = britain.spending_limit = 100;
  britain.brps_spent = 0;
  int slot = first_ground_slot(NATION_BRITAIN);
  ASSERT_GE(slot, 0);
  hex_rec& london = hex_at(LONDON_X, LONDON_Y);
  london.snapshot = static_cast<std::uint8_t>((london.snapshot & ~HEX_SNAPSHOT_MASK) | NATION_GERMANY);
  computer_control = SIDE_ALLIES;
  int in_pool = unit_list_length(britain.pool[slot]);
  select_build_cell(WIN_HEX_INFO, cell_of_slot(slot));
  build_hex_click(0, LONDON_X, LONDON_Y, 1);
  EXPECT_EQ(unit_list_length(britain.pool[slot]), in_pool);
  EXPECT_STREQ(message_line_text, "You cannot build in a hex conquered this turn");
  computer_control = 0;
}

TEST_F(construction_test, ArrivalsRaiseTheFactorsByTheRiseOfTheAllowance) {
  nation_rec& france = nation_table[NATION_FRANCE];
  build_set_rec& set = schedule_table[NATION_FRANCE].sets[1];
  set.arrival_turn = 6;
  france.air_to_place = 0;
  france.naval_to_place = 0;
  france.last_air_allowance = 8;
  set.air_allowance = 12;
  set.naval_allowance = 0;
  france.last_naval_allowance = 27;
  int free_fleets = fleet_builds_free[NATION_FRANCE];
  stack_rec* arriving = set.units[0];
  deliver_arrivals(NATION_FRANCE, 1);
  EXPECT_EQ(france.air_to_place, 4);
  EXPECT_EQ(france.last_air_allowance, 12);
  EXPECT_EQ(france.last_naval_allowance, 27) << "a naval allowance of 0 changes nothing";
  EXPECT_EQ(fleet_builds_free[NATION_FRANCE], free_fleets);
  EXPECT_EQ(set.arrival_turn, ARRIVAL_DELIVERED);
  EXPECT_EQ(set.units[0], nullptr);
  if (arriving) {
    const stack_rec* last = france.pool[0];
    while (last->next) last = last->next;
    EXPECT_TRUE(last == arriving || arriving->next) << "the arriving units follow the pool's own";
  }
  // A set already delivered comes only once; a smaller allowance takes nothing away.
  set.air_allowance = 6;
  deliver_arrivals(NATION_FRANCE, 1);
  EXPECT_EQ(france.air_to_place, 4);
  build_set_rec& later = schedule_table[NATION_FRANCE].sets[2];
  later.air_allowance = 10;
  later.naval_allowance = 36;
  deliver_arrivals(NATION_FRANCE, 2);
  EXPECT_EQ(france.air_to_place, 4) << "an allowance below the last one received";
  EXPECT_EQ(france.naval_to_place, 9);
  EXPECT_EQ(fleet_builds_free[NATION_FRANCE], free_fleets + 9);
}

// The air chooser's prompt stands only while the chooser is open: a factor
// chosen, or the chooser closed with the right button, brings back the
// step's own prompt (so it does not stand while fleets are placed).
TEST_F(construction_test, TheAirChoosersPromptGoesWithTheChooser) {
  nation_table[NATION_BRITAIN].air_to_place = 5;
  redraw_window(WIN_HEX_INFO);
  const int air_cell = setup_work()->air_cell;
  ASSERT_NE(air_cell, NO_PANEL_CELL);
  for (bool by_right_button : {false, true}) {
    SCOPED_TRACE(by_right_button);
    select_build_cell(WIN_HEX_INFO, air_cell);
    EXPECT_STREQ(message_line_text, "Select number of air factors");
    if (by_right_button)
      build_panel_click(WIN_HEX_INFO, 300, 400, 2);
    else
      select_build_cell(WIN_HEX_INFO, 0);
    EXPECT_EQ(setup_work()->factor_chooser, 0);
    EXPECT_STREQ(message_line_text, "Select a unit-type you wish to build, then Select a hex to place it in.");
  }
}

// The computer picks an air type by its pool slot: with the chooser open
// that is the chooser's own choice, which closes it, so that the map then
// takes the placement.
TEST_F(construction_test, AnAirPickClosesTheOpenChooser) {
  nation_rec& britain = nation_table[NATION_BRITAIN];
  britain.brps = 100;
  britain.spending_limit = 50;
  britain.brps_spent = 0;
  britain.air_to_place = 5;
  int slot = largest_pool_air(NATION_BRITAIN, 5);
  if (slot == NO_POOL_SLOT) {
    stack_rec* air = make_stack(NATION_BRITAIN, NATION_BRITAIN, 9, 1);
    push_unit(britain.pool[9], air);
    slot = 9;
  }
  redraw_window(WIN_HEX_INFO);
  select_build_cell(WIN_HEX_INFO, setup_work()->air_cell);
  ASSERT_EQ(setup_work()->factor_chooser, 1);
  select_pool_slot_factors(NATION_BRITAIN, slot);
  EXPECT_EQ(setup_work()->factor_chooser, 0);
  build_hex_click(0, LONDON_X, LONDON_Y, 1);
  EXPECT_EQ(britain.air_to_place, 0) << "the air unit stands in London";
  // Taken back, its factors are Britain's to place again.
  setup_work()->selected_cell = 0;
  build_hex_click(0, LONDON_X, LONDON_Y, 1);
  EXPECT_EQ(britain.air_to_place, 5);
  EXPECT_EQ(britain.brps, 100);
}

// Germany's set-up of 1942: the box off Murmansk takes its fleets and air,
// never a ground unit.
class german_setup_1942_test : public scenario_screen_test {
 protected:
  void SetUp() override {
    start_scenario(SCENARIO_1942);
    for (int i = 0; setup_work() && i < setup_work()->entry_count; i++)
      if (setup_work()->entries[i].nation == NATION_GERMANY) make_setup_entry_current(i);
  }
};

TEST_F(german_setup_1942_test, TheMurmanskBoxTakesAirButNoGroundUnit) {
  constexpr int BOX_X = 5, BOX_Y = 1;
  if (!nation_table) GTEST_SKIP() << "no world data";
  ASSERT_EQ(setup_work()->nation, NATION_GERMANY);
  nation_rec& germany = nation_table[NATION_GERMANY];
  const int ground = first_ground_slot(NATION_GERMANY);
  ASSERT_GE(ground, 0);
  const int in_pool = unit_list_length(germany.pool[ground]);
  select_build_cell(WIN_HEX_INFO, cell_of_slot(ground));
  build_hex_click(0, BOX_X, BOX_Y, 1);
  EXPECT_EQ(unit_list_length(germany.pool[ground]), in_pool);
  EXPECT_EQ(hex_at(BOX_X, BOX_Y).units, nullptr);

  germany.air_to_place = 5;
  int air = largest_pool_air(NATION_GERMANY, 5);
  ASSERT_NE(air, NO_POOL_SLOT);
  redraw_window(WIN_HEX_INFO);
  select_build_cell(WIN_HEX_INFO, setup_work()->air_cell);
  select_pool_slot_factors(NATION_GERMANY, air);
  build_hex_click(0, BOX_X, BOX_Y, 1);
  const stack_rec* placed = hex_at(BOX_X, BOX_Y).units;
  ASSERT_NE(placed, nullptr) << message_line_text;
  EXPECT_EQ(placed->kind, KIND_AIR);
  EXPECT_EQ(germany.air_to_place, 0);
}

// The Free Siberian Transfer is offered at the Allied construction of turns
// 12 to 14, until the Allies take it.
TEST_F(construction_test, TheSiberianTransferIsOfferedToTheAlliesInTurns12To14) {
  const struct {
    int turn, side;
    bool offered;
  } rows[] = {{11, SIDE_ALLIES, false}, {12, SIDE_ALLIES, true}, {14, SIDE_ALLIES, true},
              {15, SIDE_ALLIES, false}, {13, SIDE_AXIS, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.turn);
    turn_number = r.turn;
    phasing_side = r.side;
    free_siberian_transfer = 0;
    dialog_answers answers;
    answers.yes_no = {true};
    start_build_phase();
    EXPECT_EQ(answers.count(shown_kind::question), r.offered ? 1 : 0);
    EXPECT_EQ(free_siberian_transfer, r.offered ? 1 : 0);
  }
  phasing_side = SIDE_ALLIES;
  turn_number = 13;
  free_siberian_transfer = 1;
  dialog_answers answers;
  start_build_phase();
  EXPECT_EQ(answers.count(shown_kind::question), 0) << "taken already";
  EXPECT_EQ(free_siberian_transfer, 1);
}

// Once the Allies take the Free Siberian Transfer, Soviet ground units are
// built free in each later Allied construction, fewer each turn: three in
// turn 12, one in turn 14, none from turn 15. A unit taken back gives its
// free build, or its price, back.
TEST_F(construction_test, SovietBuildsAreFreeForTheTurnsLeftBefore15) {
  const struct {
    int x, y;
  } hexes[] = {{34, 7}, {33, 7}, {35, 7}, {34, 8}};
  const struct {
    int turn, free;
  } rows[] = {{12, 3}, {14, 1}, {15, 0}};
  free_siberian_transfer = 1;
  computer_control = SIDE_ALLIES;  // the computer's refusals are silent: no error line to wait through
  nation_rec& ussr = nation_table[NATION_USSR];
  for (const auto& r : rows) {
    SCOPED_TRACE(r.turn);
    turn_number = r.turn;
    start_build_phase();
    const setup_work_rec& work = *setup_work();
    for (int i = 0; i < work.entry_count; i++)
      if (work.entries[i].nation == NATION_USSR) make_setup_entry_current(i);
    ASSERT_EQ(work.nation, NATION_USSR);
    ussr.brps = ussr.spending_limit = 100;
    ussr.brps_spent = 0;
    int slot = first_ground_slot(NATION_USSR);
    ASSERT_GE(slot, 0);
    const int price = unit_build_cost(ussr.pool[slot]);
    for (int built = 0; built <= r.free; built++) {
      select_build_cell(WIN_HEX_INFO, cell_of_slot(slot));
      build_hex_click(0, hexes[built].x, hexes[built].y, 1);
      const stack_rec* unit = hex_at(hexes[built].x, hexes[built].y).units;
      ASSERT_TRUE(unit && unit->origin_x == ORIGIN_BUILT_THIS_STEP) << message_line_text;
      EXPECT_EQ(ussr.brps, built < r.free ? 100 : 100 - price) << "unit " << built + 1;
    }
    for (int built = r.free; built >= 0; built--) {
      setup_work()->selected_cell = 0;
      build_hex_click(0, hexes[built].x, hexes[built].y, 1);
    }
    EXPECT_EQ(hex_at(hexes[0].x, hexes[0].y).units, nullptr);
    EXPECT_EQ(ussr.brps, 100);
    EXPECT_EQ(siberian_free_builds, 0);
  }
  computer_control = 0;
}

class setup_rules_test : public scenario_screen_test {
 protected:
  void SetUp() override {
    start_scenario(SCENARIO_1939);
    init_sound();  // the 40 Hz tick that times the refusals' error lines
  }
  // Puts German units of the slot on the first hex passing the test.
  template <typename Test>
  void put_german(int slot, int count, Test where) {
    for (int x = 0; x < MAP_COLUMNS; x++)
      for (int y = 0; y < MAP_ROWS; y++)
        if (where(hex_at(x, y))) {
          for (int i = 0; i < count; i++) put_catalogue_unit(x, y, NATION_GERMANY, NATION_GERMANY, slot);
          return;
        }
  }
};

TEST_F(setup_rules_test, GermanyNeedsTwentyFactorsInTheEastAndFewInFinland) {
  auto east = [](const hex_rec& h) { return (hex_land_fronts(h) & FRONT_EAST) && hex_controller(h) == NATION_GERMANY; };
  auto finland = [](const hex_rec& h) { return hex_controller(h) == 10; };
  put_german(0, 6, east);  // 18 factors
  put_german(7, 1, east);  // 19
  EXPECT_EQ(check_setup_restrictions(NATION_GERMANY), 1) << "19 factors in the East";
  put_german(7, 1, east);  // 20
  EXPECT_EQ(check_setup_restrictions(NATION_GERMANY), 0);
  put_german(4, 1, finland);  // 5 factors under Finland
  EXPECT_EQ(check_setup_restrictions(NATION_GERMANY), 0) << "5 factors in Finland pass";
  put_german(7, 1, finland);  // 6
  EXPECT_EQ(check_setup_restrictions(NATION_GERMANY), 1) << "6 factors in Finland";
  EXPECT_EQ(check_setup_restrictions(NATION_USA), 0) << "the USA meets no rule";
}
