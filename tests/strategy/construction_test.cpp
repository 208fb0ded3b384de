// Construction on the world's 1939 map: prices, buying from the build panel
// with BRPs and limits, taking a unit back, fleets that take a year, the
// arrivals of build sets, the box off Murmansk at Germany's set-up of 1942,
// the Free Siberian Transfer and its free Soviet builds, the garrison
// rules checked at set-up's Done, the refusals of a placement, each with
// its message and nothing built or spent, and, clicked as a person does,
// two partial air units paired into one and a fleet taken back in set-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/step_dispatch.h"
#include "model/map/hex_geometry.h"
#include "model/rules/elimination.h"
#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "platform/host.h"
#include "strategy/conquest/siberian_transfer.h"
#include "strategy/production/build_panel.h"
#include "strategy/production/build_phase.h"
#include "strategy/production/construction.h"
#include "strategy/production/force_pool_arrivals.h"
#include "strategy/setup/setup_queue.h"
#include "strategy/setup/setup_restrictions.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/game_screen.h"
#include "tests/support/setup_player.h"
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

// The refusals of a click on the map at construction and set-up, a row a
// refusal: the situation, the panel's cell the person picks and the hex he
// clicks, both through the screen's own handlers, and the message the rule
// gives. Nothing is placed or spent.
namespace {

constexpr int FRANCE_CLASS = 1, BRITAIN_CLASS = 2, GERMANY_CLASS = 5;
constexpr int BELGIUM = 7, FINLAND = 10, EGYPT_X = 32, EGYPT_Y = 38, GIBRALTAR_X = 4, GIBRALTAR_Y = 26;
constexpr int FRENCH_FLEET_SLOT = 7, BRITISH_NINE_SLOT = 10, BRITISH_FOUR_SLOT = 15;

enum class cell_kind { ground, fleet };

// Where a refusal is met: the Allied construction of 1939's turn 2 or of
// 1942's first turn, or 1942's set-up.
enum class stage { construction_1939, construction_1942, setup_1942 };

struct hex_at_point {
  int x = -1, y = -1;
};

// The first land neighbour of the hex, -1 when it has none.
hex_at_point land_neighbour(int x, int y, bool (*wanted)(const hex_rec&)) {
  for (int d = 1; d <= 6; d++) {
    if (!(hex_land_sides(hex_at(x, y)) & (1u << (d - 1)))) continue;
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (hex_in_grid(nx, ny) && wanted(hex_at(nx, ny))) return {nx, ny};
  }
  return {};
}

// A port of the nation it holds itself, the one nearest London.
hex_at_point british_port() {
  hex_at_point best;
  int best_distance = 99;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      const hex_rec& h = hex_at(x, y);
      if (!(h.terrain_word & HEX_PORT) || hex_owner(h) != NATION_BRITAIN || hex_controller(h) != NATION_BRITAIN) continue;
      int d = hex_distance(x, y, LONDON_X, LONDON_Y);
      if (d < best_distance) best = {x, y}, best_distance = d;
    }
  return best;
}

int armour_slot(int class_number) {
  for (int slot = 0; slot < counter_type_counts[class_number - 1]; slot++) {
    const counter_template_rec& t = counter_templates[class_number - 1][slot];
    if (t.kind == KIND_GROUND && t.type && t.type->category == CATEGORY_ARMOR) return slot;
  }
  return -1;
}

// A fleet of the nation lost at sea off the port: back in its force pool,
// its factors the nation's to rebuild.
void fleet_lost(hex_at_point port, int nation, int class_number, int slot) {
  put_catalogue_unit(port.x, port.y, nation, class_number, slot);
  eliminate_unit_at(hex_at(port.x, port.y).units, 1);
}

struct refusal_row {
  const char* name;
  stage where;
  int nation;
  cell_kind cell;
  hex_at_point (*situation)();  // arranges the map and answers the hex clicked
  const char* message;
  // Placed straight, past the click's own checks of the hex, to show the
  // order of the placement's own refusals.
  bool placed_past_the_click = false;
};

const refusal_row refusal_rows[] = {
    {"a German armoured unit beside London", stage::construction_1939, NATION_BRITAIN, cell_kind::ground,
     [] {
       hex_at_point beside = land_neighbour(LONDON_X, LONDON_Y, [](const hex_rec&) { return true; });
       put_catalogue_unit(beside.x, beside.y, NATION_GERMANY, GERMANY_CLASS, armour_slot(GERMANY_CLASS));
       return hex_at_point{LONDON_X, LONDON_Y};
     },
     "You cannot build in an enemy ZOC"},
    {"a French hex beside Belgium, whose hexes Germany took as it conquered it", stage::construction_1939,
     NATION_FRANCE, cell_kind::ground,
     [] {
       for (int x = 0; x < MAP_COLUMNS; x++)
         for (int y = 0; y < MAP_ROWS; y++) {
           const hex_rec& h = hex_at(x, y);
           if (hex_owner(h) != NATION_FRANCE || hex_controller(h) != NATION_FRANCE) continue;
           hex_at_point belgian = land_neighbour(x, y, [](const hex_rec& n) { return hex_owner(n) == BELGIUM; });
           if (belgian.x < 0) continue;
           hex_rec& taken = hex_at(belgian.x, belgian.y);
           taken.owner_word |= HEX_CAPTURED;
           set_hex_controller(taken, NATION_GERMANY);
           return hex_at_point{x, y};
         }
       return hex_at_point{};
     },
     "You cannot build adjacent to enemy supply path"},
    {"a French unit in London before 1942", stage::construction_1939, NATION_BRITAIN, cell_kind::ground,
     [] {
       put_catalogue_unit(LONDON_X, LONDON_Y, NATION_FRANCE, FRANCE_CLASS, 0);
       return hex_at_point{LONDON_X, LONDON_Y};
     },
     "You must build within Anglo-French Cooperation restrictions"},
    {"Gibraltar", stage::construction_1939, NATION_BRITAIN, cell_kind::ground,
     [] { return hex_at_point{GIBRALTAR_X, GIBRALTAR_Y}; }, "You must build in your country only"},
    {"an empty French hex given a French unit, before 1942: cooperation is asked before the owner",
     stage::construction_1939, NATION_BRITAIN, cell_kind::ground,
     [] {
       for (int x = 0; x < MAP_COLUMNS; x++)
         for (int y = 0; y < MAP_ROWS; y++) {
           const hex_rec& h = hex_at(x, y);
           if (hex_owner(h) != NATION_FRANCE || hex_controller(h) != NATION_FRANCE || h.units || !hex_land_sides(h))
             continue;
           put_catalogue_unit(x, y, NATION_FRANCE, FRANCE_CLASS, 0);
           return hex_at_point{x, y};
         }
       return hex_at_point{};
     },
     "You must build within Anglo-French Cooperation restrictions", true},
    {"British 9-factor fleets all at sea, smaller ones lost", stage::construction_1939, NATION_BRITAIN,
     cell_kind::fleet,
     [] {
       hex_at_point port = british_port();
       nation_rec& britain = nation_table[NATION_BRITAIN];
       while (stack_rec* fleet = pop_unit(britain.pool[BRITISH_NINE_SLOT])) push_unit(hex_at(port.x, port.y).units, fleet);
       britain.naval_to_place = 10;
       return port;
     },
     "You must build 9-factor fleets"},
    {"a British 4-factor fleet lost, nothing else", stage::construction_1939, NATION_BRITAIN, cell_kind::fleet,
     [] {
       hex_at_point port = british_port();
       nation_table[NATION_BRITAIN].naval_to_place = 0;
       fleet_lost(port, NATION_BRITAIN, BRITAIN_CLASS, BRITISH_FOUR_SLOT);
       return port;
     },
     "You must have 9 factors of losses before you may rebuild fleets"},
    {"the Free French in Egypt", stage::construction_1942, NATION_FREE_FRENCH, cell_kind::ground,
     [] { return hex_at_point{EGYPT_X, EGYPT_Y}; }, "Free French must be constructed in Britain"},
    {"a Free French fleet lost", stage::construction_1942, NATION_FREE_FRENCH, cell_kind::fleet,
     [] {
       hex_at_point port = british_port();
       fleet_lost(port, NATION_FREE_FRENCH, FRANCE_CLASS, FRENCH_FLEET_SLOT);
       return port;
     },
     "Minor countries can not rebuild naval units."},
    {"Finland's set-up in London", stage::setup_1942, FINLAND, cell_kind::ground,
     [] { return hex_at_point{LONDON_X, LONDON_Y}; }, "Finnish units must be set up in Finland."},
};

void PrintTo(const refusal_row& r, std::ostream* os) { *os << r.name; }

struct placement_state {
  std::vector<int> pool;
  int brps, spent, air, naval, units_in_hex;
  const stack_rec* top;
  bool operator==(const placement_state&) const = default;
};

placement_state placement_state_of(int nation, hex_at_point hex) {
  const nation_rec& n = nation_table[nation];
  const nation_rec& payer = nation_table[paying_nation(nation)];
  placement_state s{{}, payer.brps, payer.brps_spent, n.air_to_place, n.naval_to_place,
                    unit_list_length(hex_at(hex.x, hex.y).units), hex_at(hex.x, hex.y).units};
  for (const stack_rec* head : n.pool) s.pool.push_back(unit_list_length(head));
  return s;
}

void click_panel_cell(int cell) {
  int x = 0, y = 0;
  panel_cell_point(cell, &x, &y);
  build_panel_click(WIN_HEX_INFO, x, y, 1);
}

class construction_refusal : public scenario_screen_test, public ::testing::WithParamInterface<refusal_row> {
 protected:
  void TearDown() override {
    host_set_pump_hook({});
    computer_control = 0;
    scenario_screen_test::TearDown();
  }
  // The game as the row's stage opens, the row's nation at the panel.
  void open_stage(const refusal_row& r) {
    start_scenario(r.where == stage::construction_1939 ? SCENARIO_1939 : SCENARIO_1942);
    init_sound();  // the 40 Hz tick that times the error lines
    computer_control = 0;
    if (r.where != stage::setup_1942) {
      phasing_side = SIDE_ALLIES;
      if (r.where == stage::construction_1939) turn_number = 2;
      dialog_answers answers;  // no Free Siberian Transfer
      start_build_phase();
    }
    for (int i = 0; i < setup_work()->entry_count; i++)
      if (setup_work()->entries[i].nation == r.nation) make_setup_entry_current(i);
  }
};

TEST_P(construction_refusal, RefusesWithItsMessageAndNothingIsBuilt) {
  const refusal_row& r = GetParam();
  open_stage(r);
  if (!nation_table) GTEST_SKIP() << "no world data";
  ASSERT_EQ(setup_work()->nation, r.nation);
  nation_rec& payer = nation_table[paying_nation(r.nation)];
  payer.brps = payer.spending_limit = 100;
  payer.brps_spent = 0;
  const hex_at_point hex = r.situation();
  ASSERT_TRUE(hex_in_grid(hex.x, hex.y));
  redraw_window(WIN_HEX_INFO);
  const int cell = r.cell == cell_kind::fleet ? setup_work()->fleet_cell : cell_of_slot(first_ground_slot(r.nation));
  ASSERT_GE(cell, 0);
  ASSERT_LT(cell, setup_work()->cell_count);
  click_panel_cell(cell);
  ASSERT_EQ(setup_work()->selected_cell, cell + 1);
  const placement_state before = placement_state_of(r.nation, hex);

  std::vector<std::string> lines;  // an error line shows while the game waits
  host_set_pump_hook([&lines] {
    if (message_line_text[0] && (lines.empty() || lines.back() != message_line_text)) lines.emplace_back(message_line_text);
  });
  if (r.placed_past_the_click)
    build_place_unit(hex.x, hex.y);
  else
    dispatch_hex_click(1, hex.x, hex.y, 1);
  host_set_pump_hook({});
  lines.emplace_back(message_line_text);

  EXPECT_NE(std::find(lines.begin(), lines.end(), r.message), lines.end())
      << "shown: " << ::testing::PrintToString(lines);
  EXPECT_TRUE(placement_state_of(r.nation, hex) == before) << "nothing placed, nothing spent";
  EXPECT_EQ(setup_work()->selected_cell, cell + 1) << "the pick stands";
}

INSTANTIATE_TEST_SUITE_P(EveryRefusal, construction_refusal, ::testing::ValuesIn(refusal_rows),
                         [](const ::testing::TestParamInfo<refusal_row>& info) {
                           return "row" + std::to_string(info.index);
                         });

// Placements played through the panel's cells and the map as a person
// clicks them.
class placement_play : public scenario_screen_test {
 protected:
  void TearDown() override {
    computer_control = 0;
    shutdown_sound();
    scenario_screen_test::TearDown();
  }
  static constexpr int TWO_SLOT = 13, THREE_SLOT = 11, FIVE_SLOT = 9;  // Britain's air wing, group and command

  // Britain's construction in the 1939 game's second turn, with BRPs to
  // spend and five air factors to place.
  void open_british_construction() {
    start_scenario(SCENARIO_1939);
    if (!nation_table) return;
    init_sound();  // the 40 Hz tick that times the pauses of a message
    phasing_side = SIDE_ALLIES;
    turn_number = 2;
    {
      dialog_answers answers;  // no Free Siberian Transfer
      start_build_phase();
    }
    ASSERT_EQ(setup_work()->nation, NATION_BRITAIN);
    nation_rec& britain = nation_table[NATION_BRITAIN];
    britain.brps = britain.spending_limit = 100;
    britain.brps_spent = 0;
    britain.air_to_place = 5;
    ASSERT_GT(unit_list_length(britain.pool[TWO_SLOT]) * unit_list_length(britain.pool[THREE_SLOT]), 0);
    ASSERT_EQ(hex_at(LONDON_X, LONDON_Y).units, nullptr);
  }
  // The 2-factor unit built alone in London: it is marked unpaired.
  void build_the_two() {
    ASSERT_NO_FATAL_FAILURE(choose_air(TWO_SLOT));
    dispatch_hex_click(1, LONDON_X, LONDON_Y, 1);
    const stack_rec* two = hex_at(LONDON_X, LONDON_Y).units;
    ASSERT_NE(two, nullptr) << message_line_text;
    EXPECT_EQ(unit_factors(two), 2);
    EXPECT_EQ(two->movement_used, AIR_UNPAIRED) << "no partner in London";
    EXPECT_EQ(nation_table[NATION_BRITAIN].air_to_place, 3);
  }
  // The air type of the pool slot chosen from the air cell's chooser.
  void choose_air(int slot) {
    redraw_window(WIN_HEX_INFO);
    click_panel_cell(setup_work()->air_cell);
    ASSERT_EQ(setup_work()->factor_chooser, 1);
    redraw_window(WIN_HEX_INFO);
    int cell = -1;
    for (int i = 0; i < setup_work()->cell_count; i++)
      if (setup_work()->cell_slots[i] == slot) cell = i;
    ASSERT_GE(cell, 0) << "slot " << slot << " in the chooser";
    click_panel_cell(cell);
    ASSERT_EQ(setup_work()->factor_chooser, 0);
  }
};

// Britain's 2- and 3-factor air units built one after the other in London
// become one 5-factor unit: the first, alone, is marked unpaired; the
// second finds it and the pair is exchanged for a full counter, built this
// step and free to move.
TEST_F(placement_play, TwoPartialAirUnitsBuiltInOneHexBecomeOneFullUnit) {
  ASSERT_NO_FATAL_FAILURE(open_british_construction());
  if (!nation_table) GTEST_SKIP() << "no world data";
  nation_rec& britain = nation_table[NATION_BRITAIN];
  const int twos = unit_list_length(britain.pool[TWO_SLOT]), threes = unit_list_length(britain.pool[THREE_SLOT]);
  const int fives = unit_list_length(britain.pool[FIVE_SLOT]);
  ASSERT_GT(fives, 0);
  ASSERT_NO_FATAL_FAILURE(build_the_two());
  ASSERT_NO_FATAL_FAILURE(choose_air(THREE_SLOT));
  dispatch_hex_click(1, LONDON_X, LONDON_Y, 1);
  const stack_rec* full = hex_at(LONDON_X, LONDON_Y).units;
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->next, nullptr) << "one counter in London";
  EXPECT_EQ(full->kind, KIND_AIR);
  EXPECT_EQ(unit_factors(full), 5);
  EXPECT_EQ(full->nationality, NATION_BRITAIN);
  EXPECT_EQ(full->movement_used, 0) << "a full unit is no longer unpaired";
  EXPECT_EQ(full->used, USE_BUILT_THIS_TURN);
  EXPECT_EQ(full->origin_x, ORIGIN_BUILT_THIS_STEP);
  EXPECT_EQ(unit_list_length(britain.pool[TWO_SLOT]), twos) << "the pair went back to the pool";
  EXPECT_EQ(unit_list_length(britain.pool[THREE_SLOT]), threes);
  EXPECT_EQ(unit_list_length(britain.pool[FIVE_SLOT]), fives - 1);
  EXPECT_EQ(britain.air_to_place, 0);
  EXPECT_EQ(britain.brps, 100 - 15) << "6 and 9 BRPs";
  EXPECT_EQ(setup_work()->selected_cell, 0) << "no air factors left to place";
  redraw_window(WIN_HEX_INFO);
  EXPECT_EQ(setup_work()->air_cell, NO_PANEL_CELL);

  // The full unit is taken back whole, its price and factors with it.
  dispatch_hex_click(1, LONDON_X, LONDON_Y, 1);
  EXPECT_EQ(hex_at(LONDON_X, LONDON_Y).units, nullptr);
  EXPECT_EQ(unit_list_length(britain.pool[FIVE_SLOT]), fives);
  EXPECT_EQ(britain.air_to_place, 5);
  EXPECT_EQ(britain.brps, 100);
}

// With no full counter left in the pool the pair cannot be exchanged: both
// stay, and the second is marked unpaired as the first was.
TEST_F(placement_play, WithNoFullCounterLeftThePartialAirUnitsStayUnpaired) {
  constexpr int BIRMINGHAM_X = 11, BIRMINGHAM_Y = 9;
  ASSERT_NO_FATAL_FAILURE(open_british_construction());
  if (!nation_table) GTEST_SKIP() << "no world data";
  nation_rec& britain = nation_table[NATION_BRITAIN];
  while (stack_rec* full = pop_unit(britain.pool[FIVE_SLOT])) push_unit(hex_at(BIRMINGHAM_X, BIRMINGHAM_Y).units, full);
  ASSERT_NO_FATAL_FAILURE(build_the_two());
  const stack_rec* two = hex_at(LONDON_X, LONDON_Y).units;
  ASSERT_NO_FATAL_FAILURE(choose_air(THREE_SLOT));
  dispatch_hex_click(1, LONDON_X, LONDON_Y, 1);
  const stack_rec* three = hex_at(LONDON_X, LONDON_Y).units;
  ASSERT_NE(three, two) << "the 3-factor unit was built";
  EXPECT_EQ(unit_factors(three), 3);
  EXPECT_EQ(three->next, two) << "both stand in London";
  EXPECT_EQ(three->movement_used, AIR_UNPAIRED);
  EXPECT_EQ(two->movement_used, AIR_UNPAIRED);
  EXPECT_EQ(britain.air_to_place, 0);
  EXPECT_EQ(britain.brps, 100 - 15);
}

// Two 2-factor air units built in one hex make no full unit: the second
// finds no partner either, and both stay as built, each marked unpaired.
TEST_F(placement_play, TwoTwoFactorAirUnitsInOneHexStayUnpaired) {
  ASSERT_NO_FATAL_FAILURE(open_british_construction());
  if (!nation_table) GTEST_SKIP() << "no world data";
  nation_rec& britain = nation_table[NATION_BRITAIN];
  if (unit_list_length(britain.pool[TWO_SLOT]) < 2) {
    ASSERT_NE(make_pool_unit(NATION_BRITAIN, TWO_SLOT), nullptr) << "a second 2-factor unit in the pool";
  }
  const int twos = unit_list_length(britain.pool[TWO_SLOT]), threes = unit_list_length(britain.pool[THREE_SLOT]);
  ASSERT_NO_FATAL_FAILURE(build_the_two());
  const stack_rec* first = hex_at(LONDON_X, LONDON_Y).units;
  ASSERT_NO_FATAL_FAILURE(choose_air(TWO_SLOT));
  dispatch_hex_click(1, LONDON_X, LONDON_Y, 1);
  const stack_rec* second = hex_at(LONDON_X, LONDON_Y).units;
  ASSERT_NE(second, first) << "the second 2-factor unit was built";
  EXPECT_EQ(unit_factors(second), 2);
  EXPECT_EQ(second->next, first) << "both stand in London, as built";
  EXPECT_EQ(second->movement_used, AIR_UNPAIRED);
  EXPECT_EQ(first->movement_used, AIR_UNPAIRED);
  EXPECT_EQ(unit_list_length(britain.pool[TWO_SLOT]), twos - 2);
  EXPECT_EQ(unit_list_length(britain.pool[THREE_SLOT]), threes) << "nothing exchanged";
  EXPECT_EQ(britain.air_to_place, 1);
  EXPECT_EQ(britain.brps, 100 - 12);
}

// In set-up a fleet placed in a port comes back to the force pool when the
// person clears his pick with the right button and clicks it: its factors
// are his to place again, and nothing is charged or refunded.
TEST_F(placement_play, AFleetPlacedInSetUpIsTakenBack) {
  start_scenario(SCENARIO_1939);
  if (!nation_table) GTEST_SKIP() << "no world data";
  for (int i = 0; i < setup_work()->entry_count; i++)
    if (setup_work()->entries[i].nation == NATION_BRITAIN) make_setup_entry_current(i);
  ASSERT_EQ(current_mode, MODE_SETUP);
  ASSERT_EQ(setup_work()->nation, NATION_BRITAIN);
  nation_rec& britain = nation_table[NATION_BRITAIN];
  const int brps = britain.brps, free_fleets = fleet_builds_free[NATION_BRITAIN];
  const hex_at_point port = british_port();
  ASSERT_TRUE(hex_in_grid(port.x, port.y));
  redraw_window(WIN_HEX_INFO);
  const int fleet_cell = setup_work()->fleet_cell;
  ASSERT_NE(fleet_cell, NO_PANEL_CELL);
  click_panel_cell(fleet_cell);
  const int factors = setup_work()->chosen_factors;
  const int slot = setup_work()->cell_slots[fleet_cell];
  ASSERT_GT(factors, 0);
  britain.naval_to_place = static_cast<std::uint8_t>(factors);  // this fleet is the last
  const int in_pool = unit_list_length(britain.pool[slot]);
  const stack_rec* below = hex_at(port.x, port.y).units;

  dispatch_hex_click(1, port.x, port.y, 1);
  const stack_rec* fleet = hex_at(port.x, port.y).units;
  ASSERT_NE(fleet, below) << message_line_text;
  EXPECT_EQ(fleet->kind, KIND_NAVAL);
  EXPECT_EQ(britain.naval_to_place, 0);
  EXPECT_EQ(unit_list_length(britain.pool[slot]), in_pool - 1);
  EXPECT_EQ(setup_work()->selected_cell, 0) << "no naval factors left";
  redraw_window(WIN_HEX_INFO);
  EXPECT_EQ(setup_work()->fleet_cell, NO_PANEL_CELL);

  build_panel_click(WIN_HEX_INFO, 300, 400, 2);  // the right button clears any pick
  dispatch_hex_click(1, port.x, port.y, 1);
  EXPECT_EQ(hex_at(port.x, port.y).units, below);
  EXPECT_EQ(britain.pool[slot], fleet) << "at the head of its pool list";
  EXPECT_EQ(unit_list_length(britain.pool[slot]), in_pool);
  EXPECT_EQ(britain.naval_to_place, factors);
  EXPECT_EQ(britain.brps, brps);
  EXPECT_EQ(fleet_builds_free[NATION_BRITAIN], free_fleets);
  redraw_window(WIN_HEX_INFO);
  EXPECT_NE(setup_work()->fleet_cell, NO_PANEL_CELL) << "the fleet cell is back to place it again";
}

}  // namespace
