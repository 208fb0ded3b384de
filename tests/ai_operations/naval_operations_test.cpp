// The computer's fleets: the odds it weighs at sea, which fleets it sends
// against a task force (and the orders it takes back when they cannot
// suffice), when it may land on an objective's coast, and one invasion on
// the 1939 map as the exact input it replays, from the mission dialog to
// the troops aboard, and when the boarding of a landing from the US Box ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai_operations/naval/fleet_invasions.h"
#include "ai_operations/naval/naval_balance.h"
#include "ai_operations/naval/naval_interception.h"
#include "ai_planner/objectives/objective_seas.h"
#include "ai_operations/turn/replay.h"
#include "model/rules/factor_sums.h"
#include "model/rules/map_tallies.h"
#include "model/rules/mode_machine.h"
#include "model/state/blocks.h"
#include "model/state/combat_record.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/naval_path_records.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "model/state/random.h"
#include "model/state/work_buffer.h"
#include "operations/naval/interception_records.h"
#include "operations/naval/naval_movement_step.h"
#include "operations/naval/naval_paths.h"
#include "tests/support/game_harness.h"
#include "tests/support/message_line_log.h"
#include "tests/support/naval_war.h"
#include "tests/support/queued_input.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/pool_deployment.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/windows.h"

namespace {

using events = std::vector<std::string>;

TEST(NavalBalance, OddsClassesAndSeaAreaMargins) {
  struct ratio {
    int a, b, expected;
  } const ratios[] = {{3, 2, 1},  {9, 5, 2}, {4, 3, 1},  {10, 9, 0}, {6, 2, 4},  {12, 3, 5},
                      {2, 3, -1}, {1, 4, -5}, {0, 5, 0}, {5, 0, 0},  {5, 10, -3}};
  for (const ratio& r : ratios) EXPECT_EQ(strength_ratio_class(r.a, r.b), r.expected) << r.a << " against " << r.b;

  std::int32_t saved[2 * SEA_AREAS];
  std::copy(std::begin(fleet_factors_by_sea), std::end(fleet_factors_by_sea), saved);
  // The Allies' Baltic, Black Sea, Atlantic, Mediterranean, then the Axis's.
  const std::int32_t tally[2 * SEA_AREAS] = {1, 2, 30, 4, 5, 7, 12, 20};
  std::copy(std::begin(tally), std::end(tally), fleet_factors_by_sea);
  struct area {
    unsigned fronts;
    int side, expected;
  } const areas[] = {{FRONT_WEST, SIDE_ALLIES, 18},
                     {FRONT_WEST | FRONT_MED, SIDE_AXIS, -18},  // the Atlantic first
                     {FRONT_MED, SIDE_AXIS, 16},
                     {FRONT_EAST, SIDE_ALLIES, -4},
                     {FRONT_EAST | WATER_BLACK_SEA_MARK, SIDE_AXIS, 5},
                     {0, SIDE_ALLIES, 0}};
  for (const area& a : areas) EXPECT_EQ(sea_area_naval_balance(a.fronts, a.side), a.expected) << a.fronts;
  std::copy(std::begin(saved), std::end(saved), fleet_factors_by_sea);
}

TEST(NavalInterception, BritishFrenchAndSovietFleetsSailApartAsTheTurnAllows) {
  struct row {
    int turn, last_ordered, nationality;
    bool ok;
  } const rows[] = {
      {11, 1, NATION_BRITAIN, false}, {12, 1, NATION_BRITAIN, true}, {11, 2, NATION_FRANCE, false},
      {12, 2, NATION_FRANCE, true},   {14, 4, NATION_BRITAIN, false}, {14, 4, NATION_FRANCE, false},
      {5, 0, NATION_USSR, true},      {5, 4, NATION_USSR, true},     {14, 2, NATION_USSR, false},
      {14, 42, NATION_USSR, false},   {5, 4, NATION_USA, true},      {5, 1, NATION_FRANCE, true},
  };
  const std::int32_t saved_turn = turn_number;
  for (const row& r : rows) {
    turn_number = r.turn;
    interceptor_nationality = r.last_ordered;
    EXPECT_EQ(interceptor_nationality_ok(r.nationality), r.ok)
        << "turn " << r.turn << ", last " << r.last_ordered << ", nationality " << r.nationality;
  }
  turn_number = saved_turn;
  interceptor_nationality = 0;
}

// A German task force of 10 factors has sailed along row 20 to (23, 20);
// the Allies intercept on the Atlantic with a French fleet close by and
// two British fleets farther off.
class naval_interception : public ::testing::Test {
 protected:
  void SetUp() override {
    world.standard_alignments();
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y) set_hex_water_fronts(hex_at(x, y), FRONT_WEST);
    movement_work_rec* work = alloc_movement_work();
    work->intercept_side = SIDE_ALLIES;
    route = new_record<naval_path_rec>(40);
    route->nation = NATION_GERMANY;
    for (int x = 20; x <= 23; ++x) route->points[route->point_count++] = {static_cast<std::uint8_t>(x), 20};
    append_naval_path(work->path_list, route);
    world.place(23, 20, KIND_NAVAL, NATION_GERMANY, 10)->movement_used = static_cast<std::int16_t>(route->id);
    french = world.place(23, 22, KIND_NAVAL, NATION_FRANCE, 6);
    british = world.place(23, 25, KIND_NAVAL, NATION_BRITAIN, 9);
    far_british = world.place(30, 30, KIND_NAVAL, NATION_BRITAIN, 5);
    interceptor_nationality = 0;
  }
  void TearDown() override {
    turn_number = 0;
    interceptor_nationality = 0;
    set_work_buffer(WORKBUF_NONE);
  }
  bool aims_at_task_force(const stack_rec* u) const {
    return u->orders && u->orders->kind == AI_ORDER_NAVAL_INTERCEPT && u->orders->points[0].x == 23 &&
           u->orders->points[0].y == 20;
  }
  synthetic_world world;
  naval_path_rec* route = nullptr;
  stack_rec *french = nullptr, *british = nullptr, *far_british = nullptr;
};

TEST_F(naval_interception, TheNearestFleetGoesFirstAndMoreFollowUntilTheOddsSuffice) {
  turn_number = 12;  // British and French fleets may sail together
  int x = 0, y = 0;
  ASSERT_TRUE(pick_interceptor(route->points, route->point_count, SIDE_ALLIES, x, y, route->id));
  EXPECT_EQ(std::to_string(x) + "," + std::to_string(y), "23,22") << "two hexes from the route";
  int px = 0, py = 0;
  EXPECT_EQ(nearest_eligible_fleet(23, 25, route->points, route->point_count, &px, &py, NATION_BRITAIN, british,
                                   SIDE_ALLIES, route->id),
            5);
  EXPECT_EQ(std::to_string(px) + "," + std::to_string(py), "21,20") << "the route's first point at that distance";

  // 6 against 10 is short (class -1, Germany's 2 against France's 0), so is
  // 15 with the British 9 (class 1, Britain's 1); 20 (class 3) suffices and
  // makes this attempt the last.
  int attempts = 3;
  EXPECT_EQ(ai_assign_interceptors(23, 20, 0, SIDE_ALLIES, route->id, attempts), 1);
  EXPECT_EQ(attempts, 1);
  for (const stack_rec* f : {french, british, far_british}) EXPECT_TRUE(aims_at_task_force(f));
  EXPECT_EQ(interceptor_nationality, 2) << "the last ordered was British";
}

TEST_F(naval_interception, AnAttemptThatCannotSufficeLeavesNoOrdersBehind) {
  turn_number = 11;  // after the French fleet, no British one may join
  int attempts = 1;
  EXPECT_EQ(ai_assign_interceptors(23, 20, 0, SIDE_ALLIES, route->id, attempts), 0);
  for (const stack_rec* f : {french, british, far_british}) EXPECT_EQ(f->orders, nullptr);

  // A fleet already committed from its port, or already used, is passed over.
  turn_number = 12;
  french->step_state = INTERCEPT_COMMITTED;
  british->used = USE_USED;
  int x = 0, y = 0;
  ASSERT_TRUE(pick_interceptor(route->points, route->point_count, SIDE_ALLIES, x, y, route->id));
  EXPECT_EQ(std::to_string(x) + "," + std::to_string(y), "30,30");
  // A task force of its own side is no target.
  movement_work()->intercept_side = SIDE_AXIS;
  EXPECT_EQ(ai_intercept_fleet_at(23, 20, route->id, route->points, route->point_count, NATION_GERMANY), 0);
  EXPECT_EQ(input_queue, nullptr);
}

TEST(ObjectiveSeaApproach, TheSideMustMatchTheEnemyFleetsOnTheObjectivesSeas) {
  synthetic_world w;
  std::int32_t saved[2 * SEA_AREAS];
  std::copy(std::begin(fleet_factors_by_sea), std::end(fleet_factors_by_sea), saved);
  struct row {
    const char* what;
    int objective, side;
    std::int32_t allied_atlantic, allied_med, axis_atlantic, axis_med;
    bool approach;
  } const rows[] = {
      {"no Atlantic or Mediterranean coast", 7, SIDE_ALLIES, 0, 0, 50, 50, true},
      {"Axis Atlantic with its 9 more", 2, SIDE_AXIS, 20, 0, 11, 0, true},
      {"Axis Atlantic short", 2, SIDE_AXIS, 21, 0, 11, 0, false},
      {"no Axis fleet there gets no 9", 2, SIDE_AXIS, 1, 0, 0, 0, false},
      {"Allied Mediterranean with its 18 more", 6, SIDE_ALLIES, 0, 2, 0, 20, true},
      {"Allied Mediterranean short", 6, SIDE_ALLIES, 0, 1, 0, 20, false},
  };
  for (const row& r : rows) {
    fleet_factors_by_sea[SEA_ATLANTIC] = r.allied_atlantic;
    fleet_factors_by_sea[SEA_MEDITERRANEAN] = r.allied_med;
    fleet_factors_by_sea[SEA_AREAS + SEA_ATLANTIC] = r.axis_atlantic;
    fleet_factors_by_sea[SEA_AREAS + SEA_MEDITERRANEAN] = r.axis_med;
    phasing_side = r.side;
    EXPECT_EQ(objective_has_sea_approach(r.objective), r.approach) << r.what;
  }
  std::copy(std::begin(saved), std::end(saved), fleet_factors_by_sea);
  phasing_side = SIDE_ALLIES;
}

// ---- One invasion on the 1939 map: from Bremen to the beach of Essex ----

constexpr int BREMEN_X = 17, BREMEN_Y = 10;
constexpr int ESSEX_X = 13, ESSEX_Y = 10;

std::vector<events> replayed;

class fleet_invasion : public game_test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(start_naval_war_1939());
    phasing_side = SIDE_AXIS;
    reset_movement_selection();
    combat_rec* record = alloc_combat_record();
    record->target_x = record->target_y = NO_HEX;
    set_mode(MODE_COMBAT, SUB_COMBAT_MISSIONS);
    replayed.clear();
    replay_watch = [] { replayed.push_back(queued_events()); };
  }
  void TearDown() override {
    replay_watch = nullptr;
    if (movement_work_rec* work = movement_work()) {
      // The troops still aboard land back in port, where the game ends.
      for (naval_path_rec* r = work->path_list; r; r = r->next)
        while (stack_rec* u = pop_unit(r->carried_units)) place_unit_in_hex(u, BREMEN_X, BREMEN_Y);
    }
    free_naval_routes();
    game_test::TearDown();
  }
  stack_rec* unit_at(int kind, int x, int y, int order) {
    stack_rec* unit = take_pool_unit(NATION_GERMANY, kind);
    EXPECT_NE(unit, nullptr);
    if (!unit) return nullptr;
    place_unit_in_hex(unit, x, y);
    unit->orders = new_order();
    unit->orders->kind = static_cast<std::uint8_t>(order);
    unit->orders->points[0] = {ESSEX_X, ESSEX_Y};
    return unit;
  }
};

TEST_F(fleet_invasion, TheFleetSailsForTheBeachAndTheOrderedTroopsBoard) {
  stack_rec* second = unit_at(KIND_GROUND, BREMEN_X, BREMEN_Y, AI_ORDER_EXPLOIT);
  stack_rec* first = unit_at(KIND_GROUND, BREMEN_X, BREMEN_Y, AI_ORDER_ATTACK);
  stack_rec* fleet = unit_at(KIND_NAVAL, BREMEN_X, BREMEN_Y, AI_ORDER_NAVAL_INVASION);
  ASSERT_TRUE(fleet && first && second);
  const int f1 = unit_factors(first), f2 = unit_factors(second), naval = unit_factors(fleet);
  ASSERT_TRUE(3 * f1 <= naval && 3 * (f1 + f2) > naval) << naval << ": " << f1 << " and " << f2 << " factors";

  ai_execute_fleet_invasions();

  const std::vector<events> expected = {
      {"hex 17,10", "click 315,243", "key o", "hex 13,10", "hex 13,10"},  // Invasion, to Essex
      {"hex 17,10"},  // the troops from the top: the first boards
      {"hex 17,10"},  // the second is too many for the fleet, and is not clicked again
      {"key d"},      // it stays: the boarding ends
  };
  EXPECT_EQ(replayed, expected);
  EXPECT_TRUE(unit_in_hex(fleet, ESSEX_X, ESSEX_Y));
  EXPECT_EQ(fleet->mission, MISSION_INVASION);
  EXPECT_EQ(fleet->orders, nullptr) << "its order spent";
  EXPECT_FALSE(unit_in_hex(first, BREMEN_X, BREMEN_Y));
  EXPECT_EQ(first->mission, MISSION_INVADER);
  EXPECT_TRUE(unit_in_hex(second, BREMEN_X, BREMEN_Y));
  EXPECT_NE(second->orders, nullptr) << "the troops' orders are left for the attack";
  EXPECT_EQ(movement_work()->current_path, nullptr) << "the mission is complete";
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS) << "the step goes on";
  EXPECT_EQ(input_queue, nullptr);
}

TEST_F(fleet_invasion, AnInvasionTheStepRefusesLetsItsFleetGo) {
  stack_rec* fleet = unit_at(KIND_NAVAL, BREMEN_X, BREMEN_Y, AI_ORDER_NAVAL_INVASION);
  ASSERT_NE(fleet, nullptr);
  fleet->orders->points[0] = {BREMEN_X + 3, BREMEN_Y + 3};  // inland: no beach
  ai_execute_fleet_invasions();
  ASSERT_EQ(replayed.size(), 2u);
  EXPECT_EQ(replayed[1], (events{"hex 17,10", "key n"})) << "its own port declined as the destination";
  EXPECT_TRUE(unit_in_hex(fleet, BREMEN_X, BREMEN_Y));
  EXPECT_EQ(fleet->mission, MISSION_NONE);
  EXPECT_EQ(movement_work()->selected_unit, nullptr);
  EXPECT_EQ(fleet->orders, nullptr);
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS);
}

// ---- One interception on the 1939 map: a German task force from Kiel to
// Bremen, and the computer's British fleet at Hull ----

constexpr int KIEL_PORT_X = 18, KIEL_PORT_Y = 9;
constexpr int HULL_X = 13, HULL_Y = 8;

class fleet_interception : public game_test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(start_naval_war_1939());
    phasing_side = SIDE_AXIS;
    set_mode(MODE_MOVEMENT, SUB_MOVE_NAVAL);
    replayed.clear();
  }
  void TearDown() override {
    replay_watch = nullptr;
    clear_scripted_rolls();
    std::copy(std::begin(saved_tally), std::end(saved_tally), fleet_factors_by_sea);
    if (movement_work_rec* work = movement_work()) {
      // The interception is never fought here; its fleet already waits on the map.
      while (interception_rec* r = work->interception_list) {
        work->interception_list = r->next;
        delete_interception(r);
      }
    }
    free_naval_routes_and_plot();
    game_test::TearDown();
  }
  stack_rec* fleet_at(int nation, int x, int y) { return pool_unit_at(nation, KIND_NAVAL, x, y); }
  // Each click replayed by itself: a distant click queues the route it finds.
  void sail(int x1, int y1, int x2, int y2) {
    for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}, std::pair{x2, y2}}) {
      queue_hex_click(x, y);
      replay_queued_input();
    }
    queue_key('d', 0);
    queue_key('y', 0);
    replay_queued_input();
  }
  // The Allies far the stronger in the Atlantic, so one fleet is enough, and
  // the British fleet reaches its point; each replay recorded.
  void let_the_allies_intercept_with_one_fleet() {
    std::copy(std::begin(fleet_factors_by_sea), std::end(fleet_factors_by_sea), saved_tally);
    fleet_factors_by_sea[SEA_ATLANTIC] = 90;
    fleet_factors_by_sea[SEA_AREAS + SEA_ATLANTIC] = 0;
    computer_control = SIDE_ALLIES;
    const int rolls[] = {1};
    script_die_rolls(rolls, 1);
    replay_watch = [] { replayed.push_back(queued_events()); };
  }
  std::int32_t saved_tally[2 * SEA_AREAS] = {};
};

TEST_F(fleet_interception, TheComputersFleetSailsToTheNearestPointOfTheTaskForcesRoute) {
  stack_rec* german = fleet_at(NATION_GERMANY, KIEL_PORT_X, KIEL_PORT_Y);
  stack_rec* british = fleet_at(NATION_BRITAIN, HULL_X, HULL_Y);
  ASSERT_TRUE(german && british);
  start_naval_movement();
  sail(KIEL_PORT_X, KIEL_PORT_Y, BREMEN_X, BREMEN_Y);
  ASSERT_EQ(current_sub_mode, SUB_MOVE_INTERCEPT);
  ASSERT_EQ(movement_work()->intercept_side, SIDE_ALLIES);

  let_the_allies_intercept_with_one_fleet();

  EXPECT_EQ(ai_intercept_fleet_missions(), 1);

  const std::string point = "hex " + std::to_string(intercept_point_x) + "," + std::to_string(intercept_point_y);
  const std::vector<events> expected = {
      {"hex 17,10", "key y", "hex 13,8"},  // the task force, yes to its route, the fleet
      {point},                             // the point of interception
      {point, "key y"},                    // the fleet's own route there
      {},                                  // no other fleet is ordered
      {"key d", "key y"},                  // Done: implement this interception
  };
  EXPECT_EQ(replayed, expected);
  const movement_work_rec* work = movement_work();
  ASSERT_NE(work->interception_list, nullptr);
  EXPECT_EQ(work->design_interception, nullptr);
  EXPECT_TRUE(unit_in_hex(british, intercept_point_x, intercept_point_y)) << "waiting on the German route";
  EXPECT_EQ(british->orders, nullptr);
  EXPECT_EQ(work->path_list->interception_barred, 1);
}

// The computer's air step clicked the German task force's hex and then
// its own air unit at Amsterdam: an interception designation it never meant
// stands open. Its interception step calls it off first, said on the
// message line, with the air unit home and unspent; then the fleet at Hull
// intercepts as it would have.
TEST_F(fleet_interception, TheComputerCallsOffADesignationItsAirStepOpened) {
  constexpr int AMSTERDAM_X = 15, AMSTERDAM_Y = 10, POINT_X = 17, POINT_Y = 9;
  stack_rec* german = fleet_at(NATION_GERMANY, KIEL_PORT_X, KIEL_PORT_Y);
  stack_rec* british = fleet_at(NATION_BRITAIN, HULL_X, HULL_Y);
  ASSERT_TRUE(german && british);
  set_hex_controller(hex_at(AMSTERDAM_X, AMSTERDAM_Y), NATION_BRITAIN);
  stack_rec* air = pool_unit_at(NATION_BRITAIN, KIND_AIR, AMSTERDAM_X, AMSTERDAM_Y);
  start_naval_movement();
  sail(KIEL_PORT_X, KIEL_PORT_Y, BREMEN_X, BREMEN_Y);
  ASSERT_EQ(current_sub_mode, SUB_MOVE_INTERCEPT);
  queue_hex_click(BREMEN_X, BREMEN_Y);
  queue_key('y', 0);  // Intercept this group?
  queue_hex_click(AMSTERDAM_X, AMSTERDAM_Y);
  queue_hex_click(POINT_X, POINT_Y);
  replay_queued_input();
  ASSERT_NE(movement_work()->design_interception, nullptr);
  ASSERT_EQ(movement_work()->design_interception->air_force, air);

  let_the_allies_intercept_with_one_fleet();
  destroy_window(WIN_MESSAGE_LINE);
  record_message_lines();

  EXPECT_EQ(ai_intercept_fleet_missions(), 1);

  ASSERT_FALSE(replayed.empty());
  EXPECT_EQ(replayed.front(), (events{"key d", "key n", "key y"})) << "Done, not implemented, called off";
  EXPECT_NE(std::find(shown_lines.begin(), shown_lines.end(), "The computer calls off an interception it did not mean"),
            shown_lines.end())
      << testing::PrintToString(shown_lines);
  EXPECT_TRUE(unit_in_hex(air, AMSTERDAM_X, AMSTERDAM_Y)) << "the air unit is home";
  EXPECT_EQ(air->mission, MISSION_NONE);
  EXPECT_EQ(air->used, USE_NONE);
  const movement_work_rec* work = movement_work();
  EXPECT_EQ(work->design_interception, nullptr);
  ASSERT_NE(work->interception_list, nullptr) << "the computer's own interception is made";
  EXPECT_TRUE(unit_in_hex(british, intercept_point_x, intercept_point_y));
  EXPECT_EQ(work->path_list->interception_barred, 1);
}

// The computer plays the Axis: a British fleet sails from Scapa to Hull, and
// with the Allies the stronger at sea one port's fleets are not enough. The
// fleet of Bremen sails first and picks the point, the first of Kiel sails
// to it, and the second of Kiel joins that group; the interception is
// implemented and the Allies may counter-intercept.
TEST_F(fleet_interception, TheComputersAxisSendsTheFleetsOfTwoPortsToOnePoint) {
  constexpr int SCAPA_X = 13, SCAPA_Y = 1;
  phasing_side = SIDE_ALLIES;
  stack_rec* bremen = fleet_at(NATION_GERMANY, BREMEN_X, BREMEN_Y);
  stack_rec* kiel[2];
  for (stack_rec*& k : kiel) k = fleet_at(NATION_GERMANY, KIEL_PORT_X, KIEL_PORT_Y);
  stack_rec* british = fleet_at(NATION_BRITAIN, SCAPA_X, SCAPA_Y);
  ASSERT_TRUE(bremen && kiel[0] && kiel[1] && british);
  start_naval_movement();
  sail(SCAPA_X, SCAPA_Y, HULL_X, HULL_Y);
  ASSERT_TRUE(unit_in_hex(british, HULL_X, HULL_Y));
  ASSERT_EQ(current_sub_mode, SUB_MOVE_INTERCEPT);
  ASSERT_EQ(movement_work()->intercept_side, SIDE_AXIS);

  // Three fleets short in the Atlantic: one port's fleets do not suffice.
  std::copy(std::begin(fleet_factors_by_sea), std::end(fleet_factors_by_sea), saved_tally);
  fleet_factors_by_sea[SEA_ATLANTIC] = 27;
  fleet_factors_by_sea[SEA_AREAS + SEA_ATLANTIC] = 0;
  computer_control = SIDE_AXIS;
  const int rolls[] = {1, 1};  // each group reaches the point
  script_die_rolls(rolls, 2);
  ai_dispatch_pending = 1;
  const loop_outcome out = run_game_until([] {
    const movement_work_rec* work = movement_work();
    return work->intercept_side == SIDE_ALLIES && !input_queue;
  });
  ASSERT_TRUE(out.condition_met) << "the Axis never passed the interception on";

  const movement_work_rec* work = movement_work();
  ASSERT_NE(work->interception_list, nullptr);
  EXPECT_EQ(work->interception_list->next, nullptr) << "one interception";
  EXPECT_EQ(work->design_interception, nullptr);
  EXPECT_EQ(work->path_list->interception_barred, 1);
  const int px = intercept_point_x, py = intercept_point_y;
  for (const stack_rec* fleet : {bremen, kiel[0], kiel[1]}) {
    EXPECT_TRUE(unit_in_hex(fleet, px, py)) << "every fleet waits at " << px << "," << py;
    EXPECT_EQ(fleet->used, USE_USED);
    EXPECT_EQ(fleet->orders, nullptr);
  }
  EXPECT_NE(bremen->movement_used, kiel[0]->movement_used) << "each port sails its own route";
  EXPECT_EQ(kiel[1]->movement_used, kiel[0]->movement_used) << "the second of Kiel joined the first";
  EXPECT_EQ(interception_of_path(kiel[1]->movement_used), work->interception_list->number);
  EXPECT_EQ(interception_of_path(bremen->movement_used), work->interception_list->number);
}

}  // namespace

// ---- A landing from the US Box: its troops board from every cell ----

// The fleet waits in the Box's naval cell with the convoy under way; the
// troops ordered against the beach stand in other cells. Whatever ground
// unit is still anywhere in the Box when the boarding is over ends it with
// Done; with none left there, the convoy is not told to stop waiting.
TEST(BoxInvasion, TroopsLeftAnywhereInTheBoxEndTheBoarding) {
  constexpr int TX = 20, TY = 22;
  struct row {
    const char* what;
    bool troops;
    events last;
  } const rows[] = {
      {"infantry and armor ordered against the beach", true, {"key d"}},
      {"only the fleet and air in the Box", false, {}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    synthetic_world w;
    w.standard_alignments();
    w.fill(0, 0, 4, 4, NATION_USA, NATION_USA);
    phasing_side = SIDE_ALLIES;
    int fx = -1, fy = -1, ax = -1, ay = -1;
    us_box_cell(2, 0, fx, fy);
    us_box_cell(3, 0, ax, ay);
    w.place(fx, fy, KIND_NAVAL, NATION_USA, 9);
    w.place(ax, ay, KIND_AIR, NATION_USA, 1);
    if (r.troops)
      for (int category : {CATEGORY_INFANTRY, CATEGORY_ARMOR}) {
        int x = -1, y = -1;
        us_box_cell(1, category, x, y);
        new_single_order(w.place(x, y, KIND_GROUND, NATION_USA, 3, category), AI_ORDER_ATTACK, TX, TY);
      }
    movement_work_rec* work = alloc_movement_work();
    work->current_path = new_record<naval_path_rec>(40);  // the convoy waits for its troops
    replayed.clear();
    // Each batch is read and dropped: the step's own handlers are not here.
    replay_watch = [] { replayed.push_back(take_queue()); };

    ai_land_invasion_force(fx, fy, TX, TY);

    replay_watch = nullptr;
    std::vector<events> batches = {{"key d"}};  // the convoy whole, no other fleet joins
    if (r.troops) batches.insert(batches.end(), {{"hex 0,0"}, {"hex 1,0"}});
    batches.push_back(r.last);
    EXPECT_EQ(replayed, batches);
    delete_naval_path(work->current_path);
    work->current_path = nullptr;
    set_work_buffer(WORKBUF_NONE);
    clear_all_orders();
  }
}
