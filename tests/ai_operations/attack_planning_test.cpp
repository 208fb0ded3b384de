// The computer's attack planner: the strength an odds column needs, which
// unit may attack a hex, and the evaluators' acceptance at their column
// boundaries, with no order left behind by a refused hex.
#include <gtest/gtest.h>

#include <vector>

#include "ai_operations/combat/attack_evaluation.h"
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
  int defence_against_direction_one(int ground) { return defence_multiplier(TX, TY, 1u) * ground; }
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
