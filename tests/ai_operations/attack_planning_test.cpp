// The computer's attack planner: the strength an odds column needs, which
// unit may attack a hex, and the evaluators' acceptance at their column
// boundaries, with no order left behind by a refused hex.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai_operations/combat/attack_evaluation.h"
#include "ai_operations/combat/attack_orders.h"
#include "ai_operations/combat/attack_planning.h"
#include "ai_operations/combat/attack_reach.h"
#include "ai_planner/assignment/candidate_list.h"
#include "model/map/hex_geometry.h"
#include "model/rules/combat_odds.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/order_chains.h"
#include "tests/support/synthetic_world.h"

namespace {

constexpr int TX = 20, TY = 20;

TEST(attack_strength, NeededForEachOddsColumn) {
  struct row {
    int column, defence, needed;
  };
  const row rows[] = {{2, 5, 3}, {1, 7, 3}, {0, 1, 1}, {3, 4, 4}, {4, 4, 8}, {5, 2, 6}, {7, 2, 10},
                      {8, 1, 1000}, {-1, 1, 1000}};
  for (const row& r : rows)
    EXPECT_EQ(attack_strength_for_odds(r.column, r.defence), r.needed) << "column " << r.column << ", defence " << r.defence;
}

// Germany on the Offensive in the East attacks a Polish hex from its
// neighbours; every German unit serves objective 15.
class attack_planning : public ::testing::Test {
 protected:
  void SetUp() override {
    shape(world);
    list.add(5, 5);  // a lead hex elsewhere
    list.add(TX, TY);
  }
  static void shape(synthetic_world& w) {
    w.standard_alignments();
    w.set_order(NATION_POLAND, ORDER_ALLIED_MINOR);
    w.at_war(NATION_GERMANY, NATION_POLAND);
    w.fill(10, 10, 30, 30, NATION_GERMANY, NATION_GERMANY);
    w.set_hex(TX, TY, NATION_POLAND, NATION_POLAND);
    w.set_land_fronts(TX, TY, FRONT_EAST);
    nation_table[NATION_GERMANY].option_east = OPTION_OFFENSIVE;
    phasing_side = SIDE_AXIS;
    current_mode = MODE_COMBAT;
    current_sub_mode = SUB_COMBAT_ATTACK;
  }
  void TearDown() override { current_mode = current_sub_mode = 0; }
  void neighbour(int d, int& x, int& y) const {
    x = TX;
    y = TY;
    hex_neighbour(x, y, d);
  }
  stack_rec* german(int d, int factors, int category = CATEGORY_INFANTRY) { return german_in(world, d, factors, category); }
  stack_rec* german_in(synthetic_world& w, int d, int factors, int category = CATEGORY_INFANTRY) {
    int x, y;
    neighbour(d, x, y);
    stack_rec* u = w.place(x, y, KIND_GROUND, NATION_GERMANY, factors, category);
    u->axis_goal = NATION_POLAND;
    return u;
  }
  int defence_against_direction_one(int ground) { return defence_multiplier(TX, TY, 1u).multiplier * ground; }
  bool no_orders_left() const {
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y)
        for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
          if (u->orders) return false;
    return true;
  }
  synthetic_world world;
  candidate_hex_list list;
};

TEST_F(attack_planning, WhichUnitMayAttackTheHex) {
  world.place(TX, TY, KIND_GROUND, NATION_POLAND, 1);
  int x, y;
  neighbour(1, x, y);
  stack_rec* u = german(1, 3);
  EXPECT_TRUE(unit_can_reach_hex(u, TX, TY, x, y, false)) << "a fresh infantry unit beside the target";
  struct rule {
    const char* name;
    void (*change)(stack_rec&);
    void (*undo)(stack_rec&);
  };
  const rule rules[] = {
      {"used this turn", [](stack_rec& s) { s.used = 1; }, [](stack_rec& s) { s.used = 0; }},
      {"a replacement", [](stack_rec& s) { s.type->category = CATEGORY_REPLACEMENT; },
       [](stack_rec& s) { s.type->category = CATEGORY_INFANTRY; }},
      {"a seaborne invader away from its own hex", [](stack_rec& s) { s.mission = MISSION_INVADER; },
       [](stack_rec& s) { s.mission = MISSION_NONE; }},
      {"on a mission", [](stack_rec& s) { s.mission = MISSION_TRANSPORTED; }, [](stack_rec& s) { s.mission = MISSION_NONE; }},
      {"an Italian unit not at war with Poland", [](stack_rec& s) { s.controller = NATION_ITALY; },
       [](stack_rec& s) { s.controller = NATION_GERMANY; }},
  };
  for (const rule& r : rules) {
    r.change(*u);
    EXPECT_FALSE(unit_can_reach_hex(u, TX, TY, x, y, false)) << r.name;
    r.undo(*u);
  }
  nation_table[NATION_GERMANY].option_east = OPTION_PASS;
  EXPECT_FALSE(unit_can_reach_hex(u, TX, TY, x, y, false)) << "not on the Offensive on the target's front";
  nation_table[NATION_GERMANY].option_east = OPTION_OFFENSIVE;
  world.make_water_side(TX, TY, 1);
  EXPECT_FALSE(unit_can_reach_hex(u, TX, TY, x, y, false)) << "across water";
  EXPECT_TRUE(unit_can_reach_hex(u, TX, TY, x, y, true)) << "carried by sea, the side does not matter";
  world.make_crossing_side(TX, TY, 1);
  EXPECT_TRUE(unit_can_reach_hex(u, TX, TY, x, y, false)) << "over a crossing";
  int far_x = TX + 3, far_y = TY;
  EXPECT_FALSE(unit_can_reach_hex(u, TX, TY, far_x, far_y, false)) << "not beside the target";
  current_sub_mode = SUB_COMBAT_EXPLOIT_ATTACK;
  EXPECT_FALSE(unit_can_reach_hex(u, TX, TY, x, y, false)) << "in exploitation only units on a mission attack";
  current_sub_mode = SUB_COMBAT_ATTACK;
  for (int i = 0; i < 2; ++i) world.place(x, y, KIND_GROUND, NATION_GERMANY, 1)->outline = 1;
  EXPECT_FALSE(unit_can_reach_hex(u, TX, TY, x, y, false)) << "two others of its hex attack already";
  u->outline = 1;
  EXPECT_TRUE(unit_can_reach_hex(u, TX, TY, x, y, false)) << "unless it is one of the attackers";
  hex_at(TX, TY).units->kind = KIND_AIR;
  EXPECT_FALSE(unit_can_reach_hex(u, TX, TY, x, y, false)) << "infantry attacks only ground units";
}

// The general evaluator in the attack step (no air support there) accepts
// at 2-1 and refuses just below; the quick test wants five factors.
TEST_F(attack_planning, TheEvaluatorsAcceptAtTheirColumnsAndRefusedHexesKeepNoOrders) {
  world.place(TX, TY, KIND_GROUND, NATION_POLAND, 1);
  const int d = defence_against_direction_one(1);
  german(1, 9);
  hex_at(TX, TY).owner_word |= HEX_ATTACKED;
  EXPECT_FALSE(evaluate_attack_second(TX, TY, NATION_POLAND, list, false)) << "a flagged hex is never planned twice";
  EXPECT_TRUE(no_orders_left());
  ASSERT_GT(d, 0);
  struct attempt {
    const char* name;
    bool (*evaluate)(int, int, int, const candidate_hex_list&, bool);
    int first, second;  // the two attackers' factors, from the side of direction 1
    bool accepted;
  };
  const attempt attempts[] = {
      {"general, 2-1", evaluate_attack_second, 2 * d - 1, 1, true},
      {"general, below 2-1", evaluate_attack_second, 2 * d - 2, 1, false},
      {"in combat, five factors", evaluate_attack_in_combat, 4, 1, true},
      {"in combat, four factors at good odds", evaluate_attack_in_combat, 3, 1, false},
  };
  for (const attempt& a : attempts) {
    SCOPED_TRACE(a.name);
    synthetic_world w;
    shape(w);
    w.place(TX, TY, KIND_GROUND, NATION_POLAND, 1);
    stack_rec* one = german_in(w, 1, a.first);
    stack_rec* two = german_in(w, 1, a.second);
    const bool accepted = a.evaluate(TX, TY, NATION_POLAND, list, false);
    EXPECT_EQ(accepted, a.accepted);
    if (accepted) {
      EXPECT_TRUE(one->orders && two->orders) << "both attackers keep their orders";
      free_unit_orders(one);
      free_unit_orders(two);
    }
    EXPECT_TRUE(no_orders_left());
  }
}

// Each evaluator in the attack step (no air there) accepts at the lowest
// odds it takes and refuses one factor short, keeping no order then. The
// target holds one Polish factor (two on clear ground, four in a fortress)
// unless the row says otherwise; infantry attacks from direction 1, armour
// from direction 2 with a second armour unit there to exploit through.
TEST_F(attack_planning, EachEvaluatorAcceptsAtItsLowestOddsAndRefusesOneFactorShort) {
  struct attempt {
    const char* name;
    bool (*evaluate)(int, int, int, const candidate_hex_list&, bool);
    unsigned landform;
    int defenders, armour, dropped;  // Polish factors; German armour and dropped airborne factors
    int needed;                      // infantry factors at which the attack is accepted
  };
  auto france = [](int x, int y, int o, const candidate_hex_list& l, bool) { return evaluate_attack_france(x, y, o, l); };
  const attempt attempts[] = {
      {"combined arms at 2-1", evaluate_attack_first, LAND_CLEAR, 1, 1, 0, 3},
      {"general at 2-1", evaluate_attack_second, LAND_CLEAR, 1, 0, 0, 4},
      {"general against a fortress at 1-1", evaluate_attack_second, LAND_FORTRESS, 1, 0, 0, 4},
      {"general with airborne dropped in the hex", evaluate_attack_second, LAND_CLEAR, 1, 0, 1, 3},
      {"France's capital at 1-2", france, LAND_CLEAR, 3, 0, 0, 3},
      {"in combat at 1-1", evaluate_attack_in_combat, LAND_CLEAR, 3, 0, 0, 6},
  };
  for (const attempt& a : attempts)
    for (int short_by : {0, 1}) {
      SCOPED_TRACE(std::string(a.name) + (short_by ? ", one factor short" : ""));
      synthetic_world w;
      shape(w);
      w.set_landform(TX, TY, a.landform);
      w.place(TX, TY, KIND_GROUND, NATION_POLAND, a.defenders);
      if (a.dropped) {
        stack_rec* drop = w.place(TX, TY, KIND_GROUND, NATION_GERMANY, a.dropped, CATEGORY_AIRBORNE);
        drop->mission = MISSION_AIRDROP;
      }
      stack_rec* infantry = german_in(w, 1, a.needed - short_by);
      stack_rec* armour[2] = {};
      if (a.armour)
        for (stack_rec*& u : armour) u = german_in(w, 2, a.armour, CATEGORY_ARMOR);
      const bool accepted = a.evaluate(TX, TY, NATION_POLAND, list, false);
      EXPECT_EQ(accepted, !short_by);
      if (!accepted) {
        EXPECT_TRUE(no_orders_left());
        continue;
      }
      EXPECT_TRUE(order_aims_at(infantry, AI_ORDER_ATTACK, 0, TX, TY));
      if (a.armour) {
        EXPECT_TRUE(order_aims_at(armour[0], AI_ORDER_ATTACK, 0, TX, TY) ||
                    order_aims_at(armour[1], AI_ORDER_ATTACK, 0, TX, TY))
            << "one armour unit attacks, the other exploits";
      }
      clear_all_orders();
    }
}

TEST_F(attack_planning, CombinedArmsNeedBothInfantryAndArmour) {
  world.place(TX, TY, KIND_GROUND, NATION_POLAND, 1);
  german(1, 9);
  EXPECT_FALSE(evaluate_attack_first(TX, TY, NATION_POLAND, list, false)) << "infantry alone";
  EXPECT_TRUE(no_orders_left());
  EXPECT_TRUE(evaluate_attack_second(TX, TY, NATION_POLAND, list, false)) << "the general evaluator takes it";
}

// In the mission step the evaluators ask for air support to reach their
// odds, an air unit standing two hexes off. Two ground factors: the general
// evaluator needs 2-1 against one Polish factor (two); France's capital 1-2
// against five (ten); air that falls short is withdrawn with the attack.
// The general evaluator aims at 3-1 while the attack leads the defence by
// less than four factors, at 2-1 from four on: 5 against 2 asks the air
// for the sixth factor; 8 against 4 is accepted at 2-1 with the air left
// free. The combined-arms evaluator refuses below 1-1 before it looks for
// air at all: 3 against 6 keeps no order, though ten air factors stand by.
TEST_F(attack_planning, AirSupportCarriesTheAttackOrIsWithdrawnWithIt) {
  struct row {
    const char* name;
    bool (*evaluate)(int, int, int, const candidate_hex_list&, bool);
    int defenders, infantry, armour, air;
    bool accepted, air_flies;
  };
  auto france = [](int x, int y, int o, const candidate_hex_list& l, bool) { return evaluate_attack_france(x, y, o, l); };
  const row rows[] = {
      {"general, enough air", evaluate_attack_second, 1, 2, 0, 2, true, true},
      {"general, too little air", evaluate_attack_second, 1, 2, 0, 1, false, false},
      {"France's capital, enough air", france, 5, 2, 0, 3, true, true},
      {"France's capital, too little air", france, 5, 2, 0, 1, false, false},
      {"general, 5 against 2", evaluate_attack_second, 1, 5, 0, 1, true, true},
      {"general, 8 against 4", evaluate_attack_second, 2, 8, 0, 4, true, false},
      {"combined arms below 1-1", evaluate_attack_first, 3, 2, 1, 10, false, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    synthetic_world w;
    shape(w);
    current_sub_mode = SUB_COMBAT_MISSIONS;
    w.place(TX, TY, KIND_GROUND, NATION_POLAND, r.defenders);
    german_in(w, 1, r.infantry);
    for (int i = 0; r.armour && i < 2; ++i) german_in(w, 2, r.armour, CATEGORY_ARMOR);
    stack_rec* air = w.place(TX - 2, TY, KIND_AIR, NATION_GERMANY, r.air, 0);
    air->axis_goal = NATION_POLAND;
    EXPECT_EQ(r.evaluate(TX, TY, NATION_POLAND, list, false), r.accepted);
    EXPECT_EQ(order_aims_at(air, AI_ORDER_ATTACK, 1, TX, TY), r.air_flies) << "the air unit supports the attack";
    if (!r.accepted) {
      EXPECT_TRUE(no_orders_left());
    }
    clear_all_orders();
  }
}

TEST_F(attack_planning, AMinorObjectiveIsAttackedOnlyBesideAnEnemyMajor) {
  world.place(TX, TY, KIND_GROUND, NATION_POLAND, 1);
  german(1, 9);
  EXPECT_FALSE(evaluate_attack_second(TX, TY, NATION_POLAND, list, true));
  EXPECT_TRUE(no_orders_left());
  int x, y;
  neighbour(4, x, y);
  world.set_hex(x, y, NATION_FRANCE, NATION_FRANCE);
  EXPECT_TRUE(evaluate_attack_second(TX, TY, NATION_POLAND, list, true));
}

}  // namespace
