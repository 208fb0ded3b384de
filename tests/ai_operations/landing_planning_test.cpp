// The computer weighs a landing: a German port on the Atlantic, with a
// 9-factor fleet and one infantry unit, serves Britain's objective; the
// target is a British island fortress on the same sea. Landed units face
// three times the ground factors, and a fortress takes the lower columns.
// With France and Britain fallen and no western port left, the Allies land
// from the US Box, whose troops count as one stack wherever in the Box they
// stand.
#include <gtest/gtest.h>

#include <cstring>

#include "ai_operations/combat/attack_evaluation.h"
#include "ai_operations/combat/attack_orders.h"
#include "ai_operations/combat/attack_planning.h"
#include "ai_planner/assignment/candidate_list.h"
#include "model/rules/hex_lists.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/order_chains.h"
#include "model/state/us_box.h"
#include "tests/support/synthetic_world.h"

namespace {

constexpr int TX = 20, TY = 22, PX = 10, PY = 12;

struct landing_case {
  const char* name;
  int defenders, infantry;  // factors
  bool accepted;
};

TEST(landing_planning, ALandingIsAcceptedFromOneToOneWithTheFleetThatCarriesIt) {
  // The fleet of 9 factors lands its carried unit with a third of its
  // factors: 3 against three times the defence, accepted from 1-1 at a
  // fortress.
  const landing_case cases[] = {
      {"3 against one defender tripled, at 1-1", 1, 3, true},
      {"a smaller unit carried by the same fleet", 1, 2, true},
      {"3 against two defenders tripled, below 1-1", 2, 3, false},
      {"a unit too big for the fleet", 1, 4, false},
      {"an empty hex", 0, 1, true},
  };
  for (const landing_case& c : cases) {
    SCOPED_TRACE(c.name);
    synthetic_world w;
    w.standard_alignments();
    phasing_side = SIDE_AXIS;
    current_mode = MODE_COMBAT;
    current_sub_mode = SUB_COMBAT_MISSIONS;
    nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
    w.fill(PX - 2, PY - 2, PX + 2, PY + 2, NATION_GERMANY, NATION_GERMANY);
    w.set_hex(TX, TY, NATION_BRITAIN, NATION_BRITAIN);
    w.set_landform(TX, TY, LAND_ISLAND_FORT);
    w.set_land_fronts(TX, TY, FRONT_WEST);
    set_hex_water_fronts(hex_at(TX, TY), FRONT_WEST);
    set_hex_water_fronts(hex_at(PX, PY), FRONT_WEST);
    std::memset(sea_area_x, HEX_LIST_END, sizeof sea_area_x);
    sea_area_x[0] = PX, sea_area_y[0] = PY;  // the Atlantic's one port
    if (c.defenders) w.place(TX, TY, KIND_GROUND, NATION_BRITAIN, c.defenders);
    stack_rec* fleet = w.place(PX, PY, KIND_NAVAL, NATION_GERMANY, 9);
    stack_rec* infantry = w.place(PX, PY, KIND_GROUND, NATION_GERMANY, c.infantry);
    infantry->axis_goal = NATION_BRITAIN;
    candidate_hex_list list;
    list.add(5, 5);  // the objective's lead hex elsewhere
    list.add(TX, TY);

    ai_planning_landings = 1;
    const bool accepted = evaluate_attack_second(TX, TY, NATION_BRITAIN, list, false);
    ai_planning_landings = 0;
    EXPECT_EQ(accepted, c.accepted);
    if (accepted) {
      EXPECT_TRUE(order_aims_at(infantry, AI_ORDER_ATTACK, 0, TX, TY)) << "the carried unit lands as an attacker";
      EXPECT_TRUE(order_aims_at(fleet, AI_ORDER_NAVAL_INVASION, 0, TX, TY)) << "and its fleet sails with it";
    } else {
      EXPECT_EQ(infantry->orders, nullptr) << "a refused landing keeps no order";
      EXPECT_EQ(fleet->orders, nullptr);
    }
    clear_all_orders();
    clear_ops_hex_lists();
  }
  current_mode = current_sub_mode = 0;
}

// The US Box sends a landing only while fewer than two of its ground units
// already attack the target, wherever in the Box they stand.
TEST(landing_planning, TheUsBoxLandsTroopsWhileFewerThanTwoOfItsUnitsAttackTheTarget) {
  constexpr int OBJECTIVE = 5;
  for (int attacking : {0, 1, 2}) {
    SCOPED_TRACE(attacking);
    synthetic_world w;
    w.standard_alignments();
    w.at_war(NATION_USA, NATION_GERMANY);
    w.set_status(NATION_FRANCE, STATUS_CONQUERED);
    w.set_status(NATION_BRITAIN, STATUS_CONQUERED);
    phasing_side = SIDE_ALLIES;
    current_mode = MODE_COMBAT;
    current_sub_mode = SUB_COMBAT_MISSIONS;
    nation_table[NATION_USA].option_west = OPTION_OFFENSIVE;
    w.fill(0, 0, 5, 5, NATION_USA, NATION_USA);
    w.set_hex(TX, TY, NATION_GERMANY, NATION_GERMANY);
    w.set_landform(TX, TY, LAND_ISLAND_FORT);
    w.set_land_fronts(TX, TY, FRONT_WEST);
    set_hex_water_fronts(hex_at(TX, TY), FRONT_WEST);
    std::memset(sea_area_x, HEX_LIST_END, sizeof sea_area_x);  // no port on the map
    w.place(TX, TY, KIND_GROUND, NATION_GERMANY, 1);
    int fx = -1, fy = -1, ix = -1, iy = -1;
    us_box_cell(2, 0, fx, fy);
    us_box_cell(1, CATEGORY_INFANTRY, ix, iy);
    stack_rec* fleet = w.place(fx, fy, KIND_NAVAL, NATION_USA, 9);
    stack_rec* infantry = w.place(ix, iy, KIND_GROUND, NATION_USA, 3);
    infantry->allied_goal = OBJECTIVE;
    for (int i = 0; i < attacking; ++i)  // in a cell of their own, away from the infantry's
      new_single_order(w.place(3, 3, KIND_GROUND, NATION_USA, 1), AI_ORDER_ATTACK, TX, TY);
    candidate_hex_list list;
    list.add(TX, TY);

    ai_planning_landings = 1;
    evaluate_attack_second(TX, TY, OBJECTIVE, list, false);
    ai_planning_landings = 0;
    if (attacking < 2) {
      EXPECT_TRUE(order_aims_at(infantry, AI_ORDER_ATTACK, 0, TX, TY)) << "the Box's infantry lands as an attacker";
      EXPECT_TRUE(order_aims_at(fleet, AI_ORDER_NAVAL_INVASION, 0, TX, TY)) << "and the Box's fleet carries it";
    } else {
      EXPECT_EQ(infantry->orders, nullptr) << "two of the Box's units already attack the target";
      EXPECT_EQ(fleet->orders, nullptr);
    }
    clear_all_orders();
    clear_ops_hex_lists();
  }
  current_mode = current_sub_mode = 0;
}

}  // namespace
