// The computer player's ground movement on small worlds: the hex tests of
// its movers, the unit it picks, the routes it finds and replays through
// the ordinary movement handler, the movers' counters, and the posture
// that picks a mover for an objective.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ai_operations/combat/exploitation_movement.h"
#include "ai_operations/movement/ai_routes.h"
#include "ai_operations/movement/hex_tests.h"
#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_operations/movement/movement_steps.h"
#include "ai_operations/movement/mover_actions.h"
#include "ai_operations/movement/objective_movers.h"
#include "ai_operations/movement/per_hex_movers.h"
#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/objectives/objectives.h"
#include "ai_planner/priorities/priorities.h"
#include "model/map/hex_geometry.h"
#include "model/map/stacking.h"
#include "model/rules/hex_lists.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/movement_work.h"
#include "model/state/order_chains.h"
#include "model/state/work_buffer.h"
#include "tests/support/message_line_log.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/sound.h"

namespace {

constexpr int OBJECTIVE = 9;

// A German block on a western front where Germany is on the offensive
// (a front all Pass would keep units away from the enemy).
void german_block(synthetic_world& w) {
  w.fill(5, 5, 25, 25, NATION_GERMANY, NATION_GERMANY);
  for (int x = 5; x <= 25; ++x)
    for (int y = 5; y <= 25; ++y) w.set_land_fronts(x, y, FRONT_WEST);
  nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
}

// Germany moves in its ground step on a German block of hexes; the
// objective's units carry its number as their Axis goal.
class ground_movers : public ui_test {
 protected:
  void SetUp() override {
    ui_test::SetUp();
    init_sound();
    world.standard_alignments();
    german_block(world);
    phasing_side = SIDE_AXIS;
    computer_control = SIDE_AXIS;
    turn_number = 5;
    current_mode = MODE_MOVEMENT;
    current_sub_mode = SUB_MOVE_GROUND_AIR;
    alloc_movement_work();
  }
  void TearDown() override {
    free_ai_route();
    clear_input_queue();
    set_work_buffer(WORKBUF_NONE);
    current_mode = current_sub_mode = 0;
    computer_control = 0;
    phasing_side = SIDE_ALLIES;
    line_test_any_enemy = fill_armor_hexes = ai_exploit_routes = 0;
    clear_ops_hex_lists();
    shutdown_sound();
    ui_test::TearDown();
  }

  stack_rec* german(int x, int y, int category = CATEGORY_INFANTRY, int goal = OBJECTIVE) {
    stack_rec* u = world.place(x, y, KIND_GROUND, NATION_GERMANY, 3, category);
    u->axis_goal = static_cast<std::int16_t>(goal);
    return u;
  }
  void list_of(std::initializer_list<std::pair<int, int>> hexes) {
    clear_hex_list(*list);
    for (auto [x, y] : hexes) list->add(x, y);
  }
  std::string where(const stack_rec* u) const { return world.where(u); }

  synthetic_world world;
  std::unique_ptr<candidate_hex_list> list = std::make_unique<candidate_hex_list>();
};

stack_rec* unit_in(synthetic_world& w, int x, int y, int nation, int goal = OBJECTIVE, int moved = 0) {
  stack_rec* u = w.place(x, y, KIND_GROUND, nation, 3);
  u->axis_goal = u->allied_goal = static_cast<std::int16_t>(goal);
  u->movement_used = static_cast<std::int16_t>(moved);
  return u;
}

// Each rule of hex_wanted_for_objective on its own, in a world of its own:
// the hex is wanted for the nation until the row's change is made.
// The hexes of A that stand in B, in B's order: a hex of B beside A's hexes
// but not among them is dropped, a hex of A listed twice is kept twice, and
// A's hexes may lie far apart.
TEST(IntersectHexLists, KeepsTheHexesOfAInTheOrderOfB) {
  using hexes = std::vector<std::pair<int, int>>;
  struct intersection {
    hexes a, b, kept;
  } cases[] = {
      {{{20, 19}, {21, 20}, {19, 20}}, {{5, 5}, {19, 20}, {30, 30}, {20, 19}}, {{19, 20}, {20, 19}}},
      {{{20, 19}, {21, 21}}, {{21, 19}, {20, 21}, {21, 21}, {20, 20}}, {{21, 21}}},
      {{{3, 3}, {40, 30}}, {{40, 30}, {20, 20}, {3, 3}}, {{40, 30}, {3, 3}}},
      {{{20, 20}, {20, 20}}, {{1, 1}, {20, 20}}, {{20, 20}, {20, 20}}},
      {{}, {{20, 20}}, {}},
  };
  for (const intersection& c : cases) {
    int xa[18], ya[18], count = static_cast<int>(c.a.size());
    for (int i = 0; i < count; ++i) xa[i] = c.a[i].first, ya[i] = c.a[i].second;
    std::vector<int> xb, yb;
    for (const auto& [x, y] : c.b) xb.push_back(x), yb.push_back(y);
    intersect_hex_lists(count, xa, ya, xb.data(), yb.data(), static_cast<int>(xb.size()));
    hexes kept;
    for (int i = 0; i < count; ++i) kept.emplace_back(xa[i], ya[i]);
    EXPECT_EQ(kept, c.kept);
  }
}

TEST_F(ground_movers, HexWantedRulesOneByOne) {
  struct row {
    const char* rule;
    int nation, objective, adding, x, y;
    void (*make)(synthetic_world&);
  };
  const row rows[] = {
      {"1 a minor outside its country", 12, OBJECTIVE, 0, 12, 12,
       [](synthetic_world& w) { w.set_status(12, STATUS_NONE); }},
      {"4 an enemy ground unit", NATION_GERMANY, OBJECTIVE, 0, 12, 12,
       [](synthetic_world& w) { unit_in(w, 12, 12, NATION_FRANCE); }},
      {"5 full when adding", NATION_GERMANY, OBJECTIVE, 1, 12, 12,
       [](synthetic_world& w) { unit_in(w, 12, 12, NATION_GERMANY), unit_in(w, 12, 12, NATION_GERMANY); }},
      {"6 full with two moved units", NATION_GERMANY, OBJECTIVE, 0, 12, 12,
       [](synthetic_world& w) {
         unit_in(w, 12, 12, NATION_GERMANY, OBJECTIVE, 1), unit_in(w, 12, 12, NATION_GERMANY, OBJECTIVE, 1);
       }},
      {"7 a quiet bridgehead with two units", NATION_GERMANY, OBJECTIVE, 0, 12, 12,
       [](synthetic_world& w) {
         w.place(12, 12, KIND_BRIDGEHEAD, SIDE_AXIS);
         unit_in(w, 12, 12, NATION_GERMANY), unit_in(w, 12, 12, NATION_GERMANY);
       }},
      {"8 a unit of another objective", NATION_GERMANY, OBJECTIVE, 0, 12, 12,
       [](synthetic_world& w) { unit_in(w, 12, 12, NATION_GERMANY, 20); }},
      {"9 London with two moved units", NATION_BRITAIN, 0, 0, 12, 10,
       [](synthetic_world& w) {
         unit_in(w, 12, 10, NATION_BRITAIN, 0, 1), unit_in(w, 12, 10, NATION_BRITAIN, 0, 1);
       }},
      {"10 Soviet and western units two hexes apart", NATION_USSR, 0, 0, 12, 12,
       [](synthetic_world& w) { w.place(12, 14, KIND_AIR, NATION_BRITAIN, 3); }},
      {"11 Dover holds a unit", NATION_BRITAIN, 0, 0, 13, 12,
       [](synthetic_world& w) { unit_in(w, 13, 12, NATION_BRITAIN, 0); }},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.rule);
    synthetic_world w;
    w.standard_alignments();
    w.set_order(12, ORDER_AXIS_MINOR);
    w.set_status(12, STATUS_MINOR_ALLY);
    w.allied(12, NATION_GERMANY);
    const bool axis = r.nation == NATION_GERMANY || r.nation == 12;
    phasing_side = axis ? SIDE_AXIS : SIDE_ALLIES;
    const int holder = axis ? NATION_GERMANY : r.nation;
    w.fill(5, 5, 25, 25, holder, holder);
    EXPECT_TRUE(hex_wanted_for_objective(r.x, r.y, r.nation, r.objective, r.adding)) << "before";
    r.make(w);
    EXPECT_FALSE(hex_wanted_for_objective(r.x, r.y, r.nation, r.objective, r.adding)) << "after";
  }
}

TEST_F(ground_movers, RoomKeepsOnePlaceFreeExceptForArmourAndReplacements) {
  EXPECT_TRUE(hex_has_room(12, 12, NATION_GERMANY)) << "empty";
  german(12, 12);
  EXPECT_FALSE(hex_has_room(12, 12, NATION_GERMANY)) << "one place left is kept free";
  german(13, 13, CATEGORY_ARMOR);
  fill_armor_hexes = 1;
  EXPECT_TRUE(hex_has_room(13, 13, NATION_GERMANY)) << "armour fills while fill_armor_hexes is 1";
  fill_armor_hexes = 0;
  EXPECT_FALSE(hex_has_room(13, 13, NATION_GERMANY));
  german(14, 14, CATEGORY_REPLACEMENT);
  EXPECT_FALSE(hex_has_room(14, 14, NATION_GERMANY));
  world.set_landform(14, 14, LAND_BEACH);
  EXPECT_TRUE(hex_has_room(14, 14, NATION_GERMANY)) << "a replacement on a beach";
}

// The route out of a hex goes to the list's head hex first, then beside a
// hostile hex, then to any list hex; a unit on the head hex stays.
TEST_F(ground_movers, RouteOutOfAHexTriesHeadThenBesideHostileThenAny) {
  int bx = 14, by = 12;
  hex_neighbour(bx, by, 4);  // a list hex beside the hostile (14, 12)
  world.set_hex(14, 12, NATION_FRANCE, NATION_FRANCE);
  world.at_war(NATION_FRANCE, NATION_GERMANY);
  world.place(14, 12, KIND_GROUND, NATION_FRANCE, 3);
  line_test_any_enemy = 1;
  list_of({{10, 10}, {14, 12}, {bx, by}, {10, 14}});
  stack_rec* u = german(11, 12);
  ASSERT_TRUE(route_unit_from_hex(u, 11, 12, *list, OBJECTIVE, NATION_GERMANY));
  auto last_point = [] {
    int k = 0;
    while (k + 1 < ORDER_POINTS && ai_route->points[k + 1].x != 0) ++k;
    return std::make_pair(ai_route->points[k].x, ai_route->points[k].y);
  };
  EXPECT_EQ(last_point(), std::make_pair(10, 10)) << "the head hex";
  german(10, 10), german(10, 10);
  ASSERT_TRUE(route_unit_from_hex(u, 11, 12, *list, OBJECTIVE, NATION_GERMANY));
  EXPECT_EQ(last_point(), std::make_pair(bx, by)) << "beside the hostile hex";
  german(bx, by), german(bx, by);
  ASSERT_TRUE(route_unit_from_hex(u, 11, 12, *list, OBJECTIVE, NATION_GERMANY));
  EXPECT_EQ(last_point(), std::make_pair(10, 14)) << "any list hex";
  free_ai_route();
  stack_rec* head = german(10, 8);
  list_of({{10, 8}, {10, 10}, {10, 14}});
  EXPECT_FALSE(route_unit_from_hex(head, 10, 8, *list, OBJECTIVE, NATION_GERMANY)) << "the head hex is kept";
}

// An exploiting unit beside a hostile hex stays while its hex is not over
// the limit, and when over it, while it holds no more than the limit + 2;
// with more it goes on (here to the list hex behind it).
TEST_F(ground_movers, ExploitingArmourStaysBesideTheHostileHex) {
  struct row {
    int units;  // ground units in the exploiter's hex
    bool stays;
  } rows[] = {{2, true}, {4, true}, {5, false}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.units);
    synthetic_world w;
    w.standard_alignments();
    german_block(w);
    w.set_hex(14, 12, NATION_FRANCE, NATION_FRANCE);
    w.place(14, 12, KIND_GROUND, NATION_FRANCE, 3);
    int px = 14, py = 12;
    hex_neighbour(px, py, 4);
    int bx = px, by = py;
    hex_neighbour(bx, by, 4);
    line_test_any_enemy = 1;
    ai_exploit_routes = 1;
    stack_rec* u = unit_in(w, px, py, NATION_GERMANY);
    for (int i = 1; i < r.units; ++i) unit_in(w, px, py, NATION_GERMANY);
    list_of({{14, 12}, {px, py}, {bx, by}});
    EXPECT_EQ(route_unit_from_hex(u, px, py, *list, OBJECTIVE, NATION_GERMANY), !r.stays);
    free_ai_route();
    if (r.units == 5) {
      hex_at(px, py).terrain_word |= 1u << (HEX_RIVER_SHIFT + opposite_direction(4) - 1);
      EXPECT_EQ(exploit_stay_limit(NATION_GERMANY, px, py), 7) << "an enemy across a river";
    }
  }
}

// The route replays as clicks: the start, each step, and once more on the
// last hex while the unit is still selected there. A route may start in
// column 0.
TEST_F(ground_movers, ExecuteRouteClicksEveryPointAndEndsTheMove) {
  int sy = -1;
  for (int y = 2; y < MAP_ROWS - 2 && sy < 0; ++y)
    if (hex_on_map(0, y) && hex_on_map(1, y) && hex_on_map(2, y)) sy = y;
  ASSERT_GE(sy, 0) << "no row of the map starts in column 0";
  world.fill(0, sy, 3, sy, NATION_GERMANY, NATION_GERMANY);
  stack_rec* u = german(0, sy);
  ai_route = new_order();
  for (int k = 0; k < 3; ++k) ai_route->points[k] = {k, sy};
  execute_ai_route();
  EXPECT_EQ(where(u), "hex 2," + std::to_string(sy));
  EXPECT_EQ(u->outline, 0) << "the extra click ended the move";
  EXPECT_EQ(movement_work()->selected_unit, nullptr);
  EXPECT_EQ(ai_route, nullptr);
  EXPECT_EQ(input_queue, nullptr);
}

// On a front where Germany chose Pass, a unit beside the enemy may not
// step off: the handler refuses the route's first step. The unit is let go
// and held where it stands, so that no mover picks it again, and no other
// unit is picked up by the route's clicks.
TEST_F(ground_movers, AUnitWhoseFirstStepIsRefusedIsLetGoAndHeld) {
  nation_table[NATION_GERMANY].option_west = OPTION_PASS;
  int ex = 12, ey = 12, dx = 12, dy = 12;
  hex_neighbour(ex, ey, 1);
  hex_neighbour(dx, dy, 4);
  world.set_hex(ex, ey, NATION_FRANCE, NATION_FRANCE);
  world.place(ex, ey, KIND_GROUND, NATION_FRANCE, 3);
  stack_rec* u = german(12, 12);
  stack_rec* moved = german(dx, dy);
  moved->movement_used = 1;
  ai_route = new_order();
  ai_route->points[0] = {12, 12};
  ai_route->points[1] = {dx, dy};
  replay_route_of(u);
  EXPECT_EQ(where(u), "hex 12,12");
  EXPECT_EQ(u->movement_used, 1) << "held";
  EXPECT_EQ(u->outline, 0);
  EXPECT_EQ(movement_work()->selected_unit, nullptr);
  EXPECT_EQ(moved->outline, 0) << "no other unit picked up";
  EXPECT_EQ(input_queue, nullptr);
}

TEST_F(ground_movers, PerHexMoversHoldOrRoute) {
  list_of({{12, 12}});
  std::int32_t counter = 5;
  stack_rec* held = german(12, 12);
  infantry_to_hex(12, 12, OBJECTIVE, NATION_GERMANY, *list, counter, 1);
  EXPECT_EQ(held->movement_used, 1) << "held where it stands";
  EXPECT_EQ(counter, 4);
  stack_rec* far = german(10, 12);
  list_of({{10, 10}, {12, 12}, {10, 12}});
  infantry_to_hex(10, 10, OBJECTIVE, NATION_GERMANY, *list, counter, 1);
  EXPECT_EQ(where(far), "hex 10,10") << "routed in";
  EXPECT_EQ(counter, 3);

  // Armour on a hex with room for two more: one held, one routed in.
  german(16, 16, CATEGORY_ARMOR);
  stack_rec* a2 = german(14, 16, CATEGORY_ARMOR);
  list_of({{16, 16}, {14, 16}});
  std::int32_t armor = 5;
  fill_armor_hexes = 1;
  armor_to_hex(16, 16, OBJECTIVE, NATION_GERMANY, *list, armor);
  EXPECT_EQ(armor, 3) << "the counter drops by 2 in one call";
  EXPECT_EQ(where(a2), "hex 16,16");

  // A unit of a minor country that is no activated ally is not sent
  // outside its own country: the route is freed.
  world.set_order(9, ORDER_AXIS_MINOR);
  stack_rec* foreign = world.place(18, 18, KIND_GROUND, 9, 3);
  foreign->controller = NATION_GERMANY;
  foreign->axis_goal = OBJECTIVE;
  list_of({{20, 20}, {18, 18}});
  std::int32_t inf = 5;
  infantry_to_hex(20, 20, OBJECTIVE, NATION_GERMANY, *list, inf, 1);
  EXPECT_EQ(where(foreign), "hex 18,18");
  EXPECT_EQ(inf, 5);
  EXPECT_EQ(ai_route, nullptr);
}

// A step whose routes the handler refuses every time still ends: each
// refused unit is held where it stands.
TEST_F(ground_movers, FillEndsWhenTheHandlerRefusesEveryRoute) {
  list_of({{10, 10}, {12, 12}});
  stack_rec* a = german(12, 12);
  stack_rec* b = german(12, 12);
  current_mode = MODE_TURN_START;  // clicks on the map do nothing here
  std::int32_t counter = 5;
  fill_hex_with_infantry(10, 10, OBJECTIVE, NATION_GERMANY, *list, counter);
  EXPECT_EQ(where(a), "hex 12,12");
  EXPECT_EQ(a->movement_used, 1);
  EXPECT_EQ(b->movement_used, 1);
}

TEST_F(ground_movers, CapitalGarrisonsAndObjective30) {
  struct row {
    int objective;
    bool occupied;
    int wanted;
  } rows[] = {{OBJECTIVE, false, 2}, {OBJECTIVE, true, 0}, {3, false, 0}, {NATION_EAST_EUROPE, false, 0}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.objective);
    nation_table[r.objective].occupied = r.occupied ? 1 : 0;
    list_of({{12, 12}, {14, 14}});
    for (int i = 0; i < 3; ++i) german(14, 14, CATEGORY_INFANTRY, r.objective)->movement_used = 0;
    std::int32_t inf = 9, arm = 9;
    move_to_capital(12, 12, r.objective, NATION_GERMANY, *list, inf, arm);
    EXPECT_EQ(9 - inf, r.wanted);
    nation_table[r.objective].occupied = 0;
    for (stack_rec* u = hex_at(12, 12).units; u; u = u->next) u->axis_goal = 0;
    for (stack_rec* u = hex_at(14, 14).units; u; u = u->next) u->axis_goal = 0;
  }
  world.fill(16, 32, 28, 38, NATION_GERMANY, NATION_GERMANY);
  objective_30_first_hex_units = objective_30_second_hex_units = 0;
  list_of({{20, 34}, {24, 36}});
  for (int i = 0; i < 2; ++i) german(20, 34, CATEGORY_INFANTRY, 30), german(24, 36, CATEGORY_INFANTRY, 30);
  std::int32_t inf = 9, arm = 9;
  move_to_capital_objective_30(NATION_GERMANY, *list, inf, arm);
  move_to_capital_objective_30(NATION_GERMANY, *list, inf, arm);
  EXPECT_EQ(ground_unit_count(18, 34), 1);
  EXPECT_EQ(ground_unit_count(26, 36), 1);
  EXPECT_EQ(9 - inf, 2) << "at most one a hex in a movement step";
}

// One row per rule of the posture; the objective's list is (12, 12) where
// a German unit serving it stands.
TEST_F(ground_movers, ObjectivePostureRules) {
  struct row {
    const char* rule;
    int side, objective;
    std::function<void()> make;
    int expected;
  };
  const row rows[] = {
      {"no posture", SIDE_AXIS, OBJECTIVE, [] { axis_priorities[OBJECTIVE].posture = 0; }, MOVE_SKIP},
      {"the Allies hold East Europe on turn 2", SIDE_ALLIES, NATION_EAST_EUROPE, [] { turn_number = 2; }, MOVE_HOLD},
      {"1942, turn 12: the Axis moves only for 4, 41, 42", SIDE_AXIS, OBJECTIVE,
       [] { scenario = SCENARIO_1942, turn_number = 12; }, MOVE_SKIP},
      {"Offensive on the objective's front", SIDE_AXIS, OBJECTIVE,
       [] { nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE; }, MOVE_ATTACK},
      {"Conquer, open", SIDE_AXIS, OBJECTIVE, [] { axis_priorities[OBJECTIVE].kind = PRIORITY_CONQUER; }, MOVE_ATTACK},
      {"Conquer, not open", SIDE_AXIS, 21, [] { axis_priorities[21].kind = PRIORITY_CONQUER; }, MOVE_HOLD},
      {"Defend", SIDE_AXIS, OBJECTIVE, [] {}, MOVE_HOLD},
      {"Italy alone on turn 2", SIDE_AXIS, OBJECTIVE, [] { turn_number = 2; }, MOVE_SKIP},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.rule);
    synthetic_world w;
    w.standard_alignments();
    german_block(w);
    clear_ops_hex_lists();
    int i = 0;
    for (int k = 1; k < r.objective; ++k) iops_x[i++] = HEX_LIST_END;
    iops_x[i] = 12, iops_y[i] = 12, iops_x[i + 1] = HEX_LIST_END;
    priority_rec& p = priority_table(r.side)[r.objective];
    p = priority_rec{};
    p.posture = POSTURE_NORMAL_DEFENSE;
    turn_number = 5;
    scenario = SCENARIO_1939;
    nation_table[NATION_GERMANY].option_west = OPTION_PASS;
    int kx, ky;
    objective_key_hex(r.objective, kx, ky);
    w.set_land_fronts(kx, ky, FRONT_WEST);
    const bool italian = std::string(r.rule) == "Italy alone on turn 2";
    const int mover = r.side == SIDE_ALLIES ? NATION_USSR : italian ? NATION_ITALY : NATION_GERMANY;
    stack_rec* u = w.place(12, 12, KIND_GROUND, mover, 3);
    (r.side == SIDE_ALLIES ? u->allied_goal : u->axis_goal) = static_cast<std::int16_t>(r.objective);
    if (r.side == SIDE_ALLIES) w.set_land_fronts(26, 15, FRONT_EAST);
    if (italian) w.set_land_fronts(kx, ky, FRONT_MED);
    r.make();
    EXPECT_EQ(ai_objective_posture(r.objective, r.side), r.expected);
    p = priority_rec{};
  }
  turn_number = 5;
  scenario = SCENARIO_1939;
}

}  // namespace

namespace {

// A held objective is moved by the holding mover of the side's computer
// mode: the low levels bring the armour into the front and second lines
// before the second-line infantry, the high levels after it.
TEST_F(ground_movers, EachComputerModeHoldsWithItsOwnMover) {
  struct row {
    int mode;
    bool armour_first;
  } const rows[] = {{COMPUTER_MODE_LOW, true}, {COMPUTER_MODE_HIGH, false}};
  record_message_lines();
  for (const row& r : rows) {
    SCOPED_TRACE(r.mode);
    synthetic_world w;
    w.standard_alignments();
    german_block(w);
    nation_table[NATION_GERMANY].option_west = OPTION_PASS;  // no attack: the objective is held
    clear_ops_hex_lists();
    int i = 0;
    for (int k = 1; k < OBJECTIVE; ++k) iops_x[i++] = HEX_LIST_END;
    iops_x[i] = 12, iops_y[i] = 12, iops_x[i + 1] = HEX_LIST_END;
    clear_priority_ranks(SIDE_AXIS);
    priority_rec& p = axis_priorities[OBJECTIVE];
    p = priority_rec{};
    p.posture = POSTURE_NORMAL_DEFENSE;
    p.precedence = 1;
    axis_priority_count = 1;
    int kx, ky;
    objective_key_hex(OBJECTIVE, kx, ky);
    w.set_land_fronts(kx, ky, FRONT_WEST);
    w.place(12, 12, KIND_GROUND, NATION_GERMANY, 3)->axis_goal = OBJECTIVE;
    ASSERT_EQ(ai_objective_posture(OBJECTIVE, SIDE_AXIS), MOVE_HOLD);
    axis_computer_mode = r.mode;
    // The movers name their steps on the message line in the developer's
    // mode, whose trace notices close at once while input is replayed.
    debug_mode = replaying_input = 1;
    shown_lines.clear();
    phasing_side = SIDE_AXIS;  // a fresh world starts in the Allied turn
    ai_move_ground_units();
    debug_mode = replaying_input = 0;
    auto first = [](const char* step) {
      for (std::size_t k = 0; k < shown_lines.size(); ++k)
        if (shown_lines[k] == step) return static_cast<int>(k);
      return -1;
    };
    const int armour = first("Move in front line Armor"), infantry = first("Move in second line Infantry");
    ASSERT_TRUE(armour >= 0 && infantry >= 0);
    EXPECT_EQ(armour < infantry, r.armour_first);
    p = priority_rec{};
    axis_priority_count = 0;
  }
  axis_computer_mode = 0;
}

// In exploitation, armour that broke through in an attack (an attack
// number, and the breakthrough supply state) moves on beside the hostile
// hex; armour that did not is marked as moved where it stands.
TEST_F(ground_movers, ExploitersMoveOnOthersAreHeld) {
  current_mode = MODE_COMBAT;
  current_sub_mode = SUB_COMBAT_EXPLOIT_MOVE;
  world.set_hex(16, 12, NATION_FRANCE, NATION_FRANCE);
  world.place(16, 12, KIND_GROUND, NATION_FRANCE, 3);
  line_test_any_enemy = 1;
  int bx = 16, by = 12;
  hex_neighbour(bx, by, 5);  // beside the hostile hex
  int ex = bx, ey = by;
  hex_neighbour(ex, ey, 5);
  hex_neighbour(ex, ey, 5);  // two steps further back
  list_of({{6, 20}, {16, 12}, {bx, by}, {ex, ey}});
  struct row {
    const char* what;
    int mission, supply;
    bool moves;
  } rows[] = {{"broke through", 1, SUPPLY_BREAKTHROUGH, true},
              {"in no attack", 0, SUPPLY_BREAKTHROUGH, false},
              {"supply state 0", 1, SUPPLY_IN, false}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    stack_rec* u = german(ex, ey, CATEGORY_ARMOR);
    u->mission = static_cast<std::int16_t>(r.mission);
    u->supply = static_cast<std::uint8_t>(r.supply);
    exploit_from_hex(ex, ey, OBJECTIVE, NATION_GERMANY, *list);
    EXPECT_EQ(where(u), r.moves ? "hex " + std::to_string(bx) + "," + std::to_string(by)
                                : "hex " + std::to_string(ex) + "," + std::to_string(ey));
    EXPECT_NE(u->movement_used, 0) << "not looked at again";
    EXPECT_EQ(ai_exploit_routes, 0);
    u->axis_goal = 0;  // out of the next row's way
  }
}

}  // namespace
