// Naval interception played on the 1939 map through the event loop, with
// hex clicks and keys queued as the computer queues them and the dice
// scripted: a German task force sails, a British fleet and British air
// intercept it, and the fight's losses and the turning back are seen on
// the map. The designation's own questions are put to a player clicking
// through its handler, who reads each off the screen before answering.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "model/map/hex_geometry.h"
#include "model/rules/factor_sums.h"
#include "model/rules/mode_machine.h"
#include "model/state/combat_record.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "operations/naval/interception.h"
#include "operations/naval/interception_panel.h"
#include "operations/naval/interception_records.h"
#include "operations/naval/naval_movement_step.h"
#include "operations/naval/naval_path_search.h"
#include "operations/naval/naval_paths.h"
#include "platform/sound_log.h"
#include "strategy/redeployment/redeployment.h"
#include "strategy/redeployment/sr_allowances.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/game_harness.h"
#include "tests/support/naval_war.h"
#include "tests/support/pool_deployment.h"
#include "tests/support/text_check.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int KIEL_PORT_X = 18, KIEL_PORT_Y = 9;
constexpr int BREMEN_X = 17, BREMEN_Y = 10;
constexpr int HULL_X = 13, HULL_Y = 8;

class NavalInterceptionPlay : public game_test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(start_naval_war_1939());
    phasing_side = SIDE_AXIS;
    set_mode(MODE_MOVEMENT, SUB_MOVE_NAVAL);
  }
  void TearDown() override {
    clear_scripted_rolls();
    sound_log_switch(false);
    free_naval_routes_and_plot();
    game_test::TearDown();
  }
  void click(int x, int y) {
    queue_hex_click(x, y);
    replay_queued_input();
  }
  void keys(const char* typed) {
    for (const char* k = typed; *k; ++k) queue_key(*k, 0);
    replay_queued_input();
  }
  // A German fleet of Kiel sails to Bremen and the naval step ends: the
  // Allies may intercept it.
  void german_fleet_sails_to_bremen() {
    pool_unit_at(NATION_GERMANY, KIND_NAVAL, KIEL_PORT_X, KIEL_PORT_Y);
    start_naval_movement();
    click(KIEL_PORT_X, KIEL_PORT_Y);
    click(BREMEN_X, BREMEN_Y);
    click(BREMEN_X, BREMEN_Y);
    keys("dy");
    ASSERT_EQ(current_sub_mode, SUB_MOVE_INTERCEPT);
  }
  void click_and_keys(int x, int y, const char* typed) {
    queue_hex_click(x, y);
    for (const char* k = typed; *k; ++k) queue_key(*k, 0);
    replay_queued_input();
  }
  // The Axis task force sails for Bremen, the fleet at Hull is sent for the
  // point as the Allies' interceptor, and the designation is dropped.
  void hull_fleet_sent_for_its_point_and_dropped(stack_rec* fleet, int x, int y) {
    phasing_side = SIDE_AXIS;
    set_mode(MODE_MOVEMENT, SUB_MOVE_NAVAL);
    ASSERT_NO_FATAL_FAILURE(german_fleet_sails_to_bremen());
    click_and_keys(BREMEN_X, BREMEN_Y, "y");
    click(HULL_X, HULL_Y);
    click(x, y);
    EXPECT_STREQ(message_line_text, "Move the Intercepting fleet to the marked hex");
    EXPECT_EQ(fleet->mission, 1) << "it sails for point 1";
    EXPECT_EQ(movement_work()->intercept_x, x);
    keys("dny");  // the designation dropped
    EXPECT_EQ(movement_work()->design_interception, nullptr);
  }
  // A click of the designation as the player gives it, its questions
  // answered in turn: the questions and boxes it showed, read off the screen.
  std::vector<std::string> designate(int x, int y, std::deque<bool> answers = {}) {
    dialog_answers dialogs;
    dialogs.yes_no = std::move(answers);
    dialogs.known_lines = {"Intercept this group?", "Add this unit to Intercepting group?",
                           "Abort this air unit's attack?", "Air Unit not in range, Abort?",
                           "Do you wish to abort move?"};
    interception_click(x, y, 1);
    return dialogs.lines_read;
  }
};

using questions = std::vector<std::string>;

TEST_F(NavalInterceptionPlay, ABritishFleetAndAirTurnBackAGermanTaskForce) {
  constexpr int POINT_X = 17, POINT_Y = 9;  // the sea hex off Kiel, point 1 of the German route
  constexpr int AMSTERDAM_X = 15, AMSTERDAM_Y = 10;
  stack_rec* german[2];
  for (stack_rec*& g : german) g = pool_unit_at(NATION_GERMANY, KIND_NAVAL, KIEL_PORT_X, KIEL_PORT_Y);
  stack_rec* british = pool_unit_at(NATION_BRITAIN, KIND_NAVAL, HULL_X, HULL_Y);
  const int german_before = unit_factors(german[0]) + unit_factors(german[1]);

  start_naval_movement();
  click(KIEL_PORT_X, KIEL_PORT_Y);
  click(BREMEN_X, BREMEN_Y);
  click(BREMEN_X, BREMEN_Y);
  click(KIEL_PORT_X, KIEL_PORT_Y);
  click_and_keys(BREMEN_X, BREMEN_Y, "y");  // the second fleet takes the same path
  ASSERT_TRUE(unit_in_hex(german[0], BREMEN_X, BREMEN_Y) && unit_in_hex(german[1], BREMEN_X, BREMEN_Y));
  keys("dy");
  ASSERT_EQ(current_sub_mode, SUB_MOVE_INTERCEPT);
  ASSERT_EQ(movement_work()->intercept_side, SIDE_ALLIES);
  // British air flies in from Amsterdam, two hexes off the German route.
  set_hex_controller(hex_at(AMSTERDAM_X, AMSTERDAM_Y), NATION_BRITAIN);
  stack_rec* air = pool_unit_at(NATION_BRITAIN, KIND_AIR, AMSTERDAM_X, AMSTERDAM_Y);

  click_and_keys(BREMEN_X, BREMEN_Y, "y");  // Intercept this group?
  ASSERT_NE(movement_work()->design_interception, nullptr);
  EXPECT_EQ(hex_at(POINT_X, POINT_Y).marks & HEX_MARK_STEP, HEX_MARK_STEP) << "the task force's route is shown";
  click(HULL_X, HULL_Y);
  click(POINT_X, POINT_Y);  // the point of interception
  EXPECT_EQ(british->mission, 1);
  click(POINT_X, POINT_Y);  // the fleet's own route there
  const interception_rec* record = movement_work()->design_interception;
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->naval_force, british) << "the fleet reached the point and waits off the map";
  EXPECT_EQ(record->point, 1);
  click(AMSTERDAM_X, AMSTERDAM_Y);
  click(POINT_X, POINT_Y);
  ASSERT_EQ(record->air_force, air);
  ASSERT_EQ(unit_factors(british), 9);
  ASSERT_EQ(german_before, 18);

  const int air_dice = unit_factors(air);
  int rolls[16] = {1};  // the group reaches the point
  int n = 1;
  rolls[n++] = 1;  // the air sinks one naval factor
  for (int i = 1; i < air_dice; ++i) rolls[n++] = 3;
  rolls[n++] = 6;  // the British fleet's die
  rolls[n++] = 1;  // the German task force's die
  script_die_rolls(rolls, n);
  keys("dy");  // Implement this Interception?
  EXPECT_TRUE(unit_in_hex(british, POINT_X, POINT_Y)) << "the group reached its point";
  EXPECT_EQ(british->used, USE_USED);
  keys("dy");  // the Allies have finished; the Axis may counter-intercept
  EXPECT_EQ(movement_work()->intercept_side, SIDE_AXIS);
  keys("dyono");  // nothing more: resolved, the air attack seen, no break off, the sea fight seen

  EXPECT_EQ(current_sub_mode, SUB_MOVE_GROUND_AIR);
  EXPECT_TRUE(unit_in_hex(air, AMSTERDAM_X, AMSTERDAM_Y)) << "the air unit flies home";
  int german_after = 0;
  for (const stack_rec* u = hex_at(KIEL_PORT_X, KIEL_PORT_Y).units; u; u = u->next)
    if (u->kind == KIND_NAVAL && u->controller == NATION_GERMANY) german_after += unit_factors(u);
  for (const stack_rec* u = hex_at(BREMEN_X, BREMEN_Y).units; u; u = u->next)
    EXPECT_NE(u->controller, NATION_GERMANY) << "the task force never reached Bremen";
  // The air sank one factor; at sea 9 British against 17 German factors give
  // the Germans +2 for the ratio, and the scores 7 to 5 cost them 2 more and
  // the British 1: the task force is stopped and the rest sails back to Kiel.
  EXPECT_EQ(german_after, german_before - 3);
  int british_after = 0;
  for (const stack_rec* u = hex_at(HULL_X, HULL_Y).units; u; u = u->next)
    if (u->kind == KIND_NAVAL) british_after += unit_factors(u);
  EXPECT_EQ(british_after, 8);
  EXPECT_EQ(movement_work()->path_list, nullptr);
  EXPECT_EQ(movement_work()->interception_list, nullptr);
}

int naval_factors_in(int x, int y, int nation) {
  int factors = 0;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_NAVAL && u->controller == nation) factors += unit_factors(u);
  return factors;
}

// A second British fleet of Hull joins the group already sailing for the
// point; the Germans win the fight at sea, are asked whether to turn back,
// say no and sail on to Bremen, and the beaten British fleets go home.
TEST_F(NavalInterceptionPlay, ATaskForceThatWinsAtSeaMaySailOnToItsPort) {
  constexpr int POINT_X = 17, POINT_Y = 9;
  for (int i = 0; i < 2; ++i) pool_unit_at(NATION_GERMANY, KIND_NAVAL, KIEL_PORT_X, KIEL_PORT_Y);
  stack_rec* first = pool_unit_at(NATION_BRITAIN, KIND_NAVAL, HULL_X, HULL_Y);
  stack_rec* second = pool_unit_at(NATION_BRITAIN, KIND_NAVAL, HULL_X, HULL_Y);
  start_naval_movement();
  click(KIEL_PORT_X, KIEL_PORT_Y);
  click(BREMEN_X, BREMEN_Y);
  click(BREMEN_X, BREMEN_Y);
  click(KIEL_PORT_X, KIEL_PORT_Y);
  click_and_keys(BREMEN_X, BREMEN_Y, "y");
  ASSERT_EQ(naval_factors_in(BREMEN_X, BREMEN_Y, NATION_GERMANY), 18);
  keys("dy");
  ASSERT_EQ(current_sub_mode, SUB_MOVE_INTERCEPT);

  click_and_keys(BREMEN_X, BREMEN_Y, "y");  // Intercept this group?
  ASSERT_EQ(hex_at(HULL_X, HULL_Y).units, second);
  click(HULL_X, HULL_Y);
  click(POINT_X, POINT_Y);
  click(POINT_X, POINT_Y);
  interception_rec* record = movement_work()->design_interception;
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->naval_force, second);
  ASSERT_EQ(hex_at(HULL_X, HULL_Y).units, first);
  click_and_keys(HULL_X, HULL_Y, "y");  // Add this unit to Intercepting group?
  EXPECT_EQ(record->naval_force, first) << "the fleet of the same port joined the group";
  EXPECT_EQ(first->movement_used, second->movement_used) << "it sails on the group's route";
  EXPECT_EQ(first->mission, record->point);
  EXPECT_EQ(hex_at(HULL_X, HULL_Y).units, nullptr);

  // The group arrives; at sea 18 factors a side, the British 1 + 1 against
  // the Germans' 2 + 6: the British lose 6 twice over, the Germans half.
  const int rolls[] = {1, 1, 6};
  script_die_rolls(rolls, 3);
  keys("dy");   // Implement this Interception?
  EXPECT_EQ(naval_factors_in(POINT_X, POINT_Y, NATION_BRITAIN), 18) << "both fleets reached the point";
  keys("dy");   // the Allies have finished; the Axis may counter-intercept
  keys("dynon");  // nothing more; no break off; the fight seen; the Germans do not turn back

  EXPECT_EQ(current_sub_mode, SUB_MOVE_GROUND_AIR);
  // The Germans lose 6; what a broken fleet keeps comes from the force pool.
  const int arrived = naval_factors_in(BREMEN_X, BREMEN_Y, NATION_GERMANY);
  EXPECT_TRUE(arrived >= 9 && arrived <= 12) << arrived << " factors: the task force sailed on to Bremen";
  EXPECT_EQ(naval_factors_in(POINT_X, POINT_Y, NATION_GERMANY), 0);
  EXPECT_EQ(naval_factors_in(KIEL_PORT_X, KIEL_PORT_Y, NATION_GERMANY), 0);
  EXPECT_EQ(naval_factors_in(HULL_X, HULL_Y, NATION_BRITAIN), 6) << "the British fleets went home";
  EXPECT_EQ(naval_factors_in(POINT_X, POINT_Y, NATION_BRITAIN), 0);
  EXPECT_EQ(movement_work()->interception_list, nullptr);
}

// An intercepting fleet on its way may call its move off at the end of its
// route so far: it goes back to its port and the designation waits for
// another unit. Declining to implement the designation and confirming the
// abort sends every unit of it home and leaves the task force open.
TEST_F(NavalInterceptionPlay, AnInterceptionCalledOffSendsItsUnitsHome) {
  constexpr int POINT_X = 17, POINT_Y = 9;
  constexpr int AMSTERDAM_X = 15, AMSTERDAM_Y = 10;
  stack_rec* british = pool_unit_at(NATION_BRITAIN, KIND_NAVAL, HULL_X, HULL_Y);
  ASSERT_NO_FATAL_FAILURE(german_fleet_sails_to_bremen());
  set_hex_controller(hex_at(AMSTERDAM_X, AMSTERDAM_Y), NATION_BRITAIN);
  stack_rec* air = pool_unit_at(NATION_BRITAIN, KIND_AIR, AMSTERDAM_X, AMSTERDAM_Y);
  click_and_keys(BREMEN_X, BREMEN_Y, "y");
  naval_path_rec* target = movement_work()->path_list;
  ASSERT_NE(movement_work()->design_interception, nullptr);

  click(HULL_X, HULL_Y);
  click(POINT_X, POINT_Y);
  // The fleet's first step toward the point, then a click on where it stands.
  ASSERT_EQ(plot_naval_path(NATION_BRITAIN, HULL_X, HULL_Y, POINT_X, POINT_Y), 1);
  ASSERT_NE(input_queue, nullptr);
  const int step_x = input_queue->x, step_y = input_queue->y;
  clear_input_queue();
  click(step_x, step_y);
  ASSERT_TRUE(unit_in_hex(british, step_x, step_y));
  click_and_keys(step_x, step_y, "y");  // Do you wish to abort move?
  EXPECT_TRUE(unit_in_hex(british, HULL_X, HULL_Y)) << "back in its port";
  EXPECT_EQ(british->mission, MISSION_NONE);
  EXPECT_EQ(std::string(message_line_text).rfind("Interception cancelled. Select a fleet to intercept", 0), 0u)
      << message_line_text;
  EXPECT_EQ(movement_work()->start_x, NO_HEX);
  EXPECT_EQ(movement_work()->intercepting_unit, nullptr);
  EXPECT_EQ(hex_at(POINT_X, POINT_Y).marks & HEX_MARK_STEP, HEX_MARK_STEP) << "the task force's route is shown again";

  click(AMSTERDAM_X, AMSTERDAM_Y);
  click(POINT_X, POINT_Y);
  ASSERT_EQ(movement_work()->design_interception->air_force, air);
  EXPECT_FALSE(unit_in_hex(air, AMSTERDAM_X, AMSTERDAM_Y)) << "the air unit waits with the designation";
  keys("dnn");  // not implemented, but kept
  ASSERT_NE(movement_work()->design_interception, nullptr);
  keys("dny");  // not implemented; yes, abort it
  EXPECT_EQ(movement_work()->design_interception, nullptr);
  EXPECT_TRUE(unit_in_hex(air, AMSTERDAM_X, AMSTERDAM_Y)) << "the air unit is home";
  EXPECT_EQ(air->mission, MISSION_NONE);
  EXPECT_EQ(air->used, USE_NONE);
  EXPECT_TRUE(unit_in_hex(british, HULL_X, HULL_Y));
  EXPECT_EQ(target->interception_barred, 0) << "the task force may still be intercepted";
  EXPECT_EQ(current_sub_mode, SUB_MOVE_INTERCEPT);
}

// Each click of the designation that a rule turns down, at the stage where
// a player meets it: the task force to intercept, the unit to intercept
// with (before and after a group reached the point), and the point. The
// refused click says why (or only sounds the refusal tone) and leaves the
// designation as it was: nothing designated or added to it, no route
// opened, every unit where it stood and the task force still open.
TEST_F(NavalInterceptionPlay, EveryRefusalOfTheDesignationSaysWhyAndLeavesItAsItWas) {
  constexpr int POINT_X = 17, POINT_Y = 9;  // the sea hex off Kiel, point 1 of the German route
  constexpr int ALEXANDRIA_X = 31, ALEXANDRIA_Y = 37;
  constexpr int SCAPA_X = 13, SCAPA_Y = 1;
  constexpr int DUNKIRK_X = 13, DUNKIRK_Y = 11;  // a French port on the North Sea
  constexpr int OFF_ROUTE_X = 16, OFF_ROUTE_Y = 9;
  // target: no designation yet; unit: the German task force designated;
  // beside_group: a British fleet of Hull already waits at the point;
  // point: a British fleet of Hull picked, its point to come.
  enum class stage { target, unit, beside_group, point };
  struct hex {
    int x, y;
  };
  struct refusal_row {
    const char* situation;
    stage at;
    std::function<stack_rec*()> arrange;  // the unit clicked (the picked fleet for a point), if any
    hex refused;
    const char* refusal;    // null: the refusal tone alone
    const char* keys = "";  // the answers to the questions the click asks
  };
  const auto placed = [](int nation, int kind, int x, int y, void (*shape)(stack_rec*) = nullptr) {
    return [=] {
      stack_rec* u = pool_unit_at(nation, kind, x, y);
      if (u && shape) shape(u);
      return u;
    };
  };
  const auto none = []() -> stack_rec* { return nullptr; };
  const auto hull_fleet = [] { return hex_at(HULL_X, HULL_Y).units; };
  const refusal_row rows[] = {
      // The task force to intercept.
      {"a British fleet, of the side intercepting", stage::target, placed(NATION_BRITAIN, KIND_NAVAL, HULL_X, HULL_Y),
       {HULL_X, HULL_Y}, nullptr},
      {"a German fleet still in its port", stage::target,
       placed(NATION_GERMANY, KIND_NAVAL, KIEL_PORT_X, KIEL_PORT_Y), {KIEL_PORT_X, KIEL_PORT_Y},
       "That unit cannot be intercepted because it has not moved"},
      {"the task force's route declined", stage::target, none, {BREMEN_X, BREMEN_Y},
       "No naval unit is eligible to Intercept this fleet", "n"},
      {"a task force already intercepted this step", stage::target,
       [] {
         movement_work()->path_list->interception_barred = 1;
         return nullptr;
       },
       {BREMEN_X, BREMEN_Y}, "No naval unit is eligible to Intercept this fleet",
       "y"},  // should the route be offered, the answer taking it
      // The unit to intercept with.
      {"neutral", stage::unit, placed(NATION_USA, KIND_NAVAL, SCAPA_X, SCAPA_Y), {SCAPA_X, SCAPA_Y},
       "Select a unit at war with that fleet"},
      {"ground", stage::unit, placed(NATION_BRITAIN, KIND_GROUND, SCAPA_X, SCAPA_Y), {SCAPA_X, SCAPA_Y},
       "Choose a Naval or Air Unit."},
      {"tried", stage::unit,
       placed(NATION_BRITAIN, KIND_NAVAL, SCAPA_X, SCAPA_Y, [](stack_rec* u) { u->step_state = INTERCEPT_TRIED; }),
       {SCAPA_X, SCAPA_Y}, "This unit has already tried to Intercept during this Player Turn."},
      {"committed", stage::unit,
       placed(NATION_BRITAIN, KIND_NAVAL, SCAPA_X, SCAPA_Y, [](stack_rec* u) { u->step_state = INTERCEPT_COMMITTED; }),
       {SCAPA_X, SCAPA_Y}, "Fleets in same port cannot Intercept different targets during the same phase"},
      {"used", stage::unit,
       placed(NATION_BRITAIN, KIND_NAVAL, SCAPA_X, SCAPA_Y, [](stack_rec* u) { u->used = USE_USED; }),
       {SCAPA_X, SCAPA_Y}, "This counter has performed a mission, choose another"},
      {"Paris lost", stage::unit,
       placed(NATION_FRANCE, KIND_NAVAL, SCAPA_X, SCAPA_Y,
              [](stack_rec*) { nation_table[NATION_FRANCE].status = STATUS_CAPITAL_LOST; }),
       {SCAPA_X, SCAPA_Y}, "French Units may not intercept while Axis occupies Paris"},
      {"another sea", stage::unit, placed(NATION_BRITAIN, KIND_NAVAL, ALEXANDRIA_X, ALEXANDRIA_Y),
       {ALEXANDRIA_X, ALEXANDRIA_Y}, "The intercepting unit must be on the same Front as its target"},
      {"another sea than the group's point", stage::beside_group,
       placed(NATION_BRITAIN, KIND_NAVAL, ALEXANDRIA_X, ALEXANDRIA_Y), {ALEXANDRIA_X, ALEXANDRIA_Y},
       "This unit is not on the same front as the intercepted hex"},
      {"a French fleet for the British group's point before turn 12", stage::beside_group,
       placed(NATION_FRANCE, KIND_NAVAL, DUNKIRK_X, DUNKIRK_Y), {DUNKIRK_X, DUNKIRK_Y},
       "Anglo-French Cooperation prevents this move"},
      // The point of interception.
      {"a hex beside the route, not on it", stage::point, hull_fleet, {OFF_ROUTE_X, OFF_ROUTE_Y},
       "You must Select a marked hex"},
  };
  for (const refusal_row& row : rows) {
    SCOPED_TRACE(row.situation);
    TearDown();
    SetUp();
    sound_log_switch(true);
    if (row.at == stage::beside_group || row.at == stage::point)
      pool_unit_at(NATION_BRITAIN, KIND_NAVAL, HULL_X, HULL_Y);
    ASSERT_NO_FATAL_FAILURE(german_fleet_sails_to_bremen());
    movement_work_rec* work = movement_work();
    naval_path_rec* target = work->path_list;
    const stack_rec* task_force = hex_at(BREMEN_X, BREMEN_Y).units;
    if (row.at != stage::target) {
      click_and_keys(BREMEN_X, BREMEN_Y, "y");  // Intercept this group?
      ASSERT_NE(work->design_interception, nullptr);
    }
    if (row.at == stage::target) {
      click(HULL_X, HULL_Y);  // no target yet: an empty hex does nothing
      EXPECT_EQ(work->design_interception, nullptr);
    } else if (row.at == stage::beside_group) {
      click(HULL_X, HULL_Y);
      click(POINT_X, POINT_Y);  // the point, then the fleet's route there
      click(POINT_X, POINT_Y);
      ASSERT_EQ(work->design_interception->point, 1);
      ASSERT_NE(work->design_interception->naval_force, nullptr);
    } else if (row.at == stage::point) {
      click(HULL_X, HULL_Y);
      ASSERT_EQ(work->start_x, HULL_X);
    }
    stack_rec* unit = row.arrange();
    const hex home = row.at == stage::point ? hex{HULL_X, HULL_Y} : row.refused;
    const interception_rec* design = work->design_interception;
    const stack_rec* naval_force = design ? design->naval_force : nullptr;
    const stack_rec* air_force = design ? design->air_force : nullptr;
    const stack_rec* interceptor = work->intercepting_unit;
    const int start_x = work->start_x, start_y = work->start_y, intercept_x = work->intercept_x;
    const naval_path_rec* plotted = work->current_path;
    const int barred = target->interception_barred;
    const auto route_count = [work] {
      int n = 0;
      for (const naval_path_rec* r = work->path_list; r; r = r->next) ++n;
      return n;
    };
    const int routes = route_count();
    const int mission = unit ? unit->mission : 0;
    const std::string line_before = message_line_text;
    sound_log_clear();
    click_and_keys(row.refused.x, row.refused.y, row.keys);
    if (row.refusal) {
      EXPECT_STREQ(message_line_text, row.refusal);
    } else {
      EXPECT_EQ(line_before, message_line_text) << "nothing said";
      bool toned = false;
      for (const sound_log_entry& e : sound_log()) toned |= e.kind == sound_log_entry::TONE && e.frequency == 200;
      EXPECT_TRUE(toned) << "the refusal tone";
    }
    EXPECT_EQ(work->design_interception, design);
    if (design) {
      EXPECT_EQ(design->naval_force, naval_force);
      EXPECT_EQ(design->air_force, air_force);
    }
    EXPECT_EQ(work->intercepting_unit, interceptor);
    EXPECT_EQ(work->start_x, start_x);
    EXPECT_EQ(work->start_y, start_y);
    EXPECT_EQ(work->intercept_x, intercept_x);
    EXPECT_EQ(work->current_path, plotted) << "no route opened";
    EXPECT_EQ(route_count(), routes) << "no route added";
    EXPECT_EQ(target->interception_barred, barred);
    EXPECT_TRUE(unit_in_hex(task_force, BREMEN_X, BREMEN_Y)) << "the task force stays in Bremen";
    if (unit) {
      EXPECT_TRUE(unit_in_hex(unit, home.x, home.y)) << "the unit stays where it stood";
      EXPECT_EQ(unit->mission, mission);
    }
    if (design) {
      keys("dny");  // no interception after all: the designation is dropped
      EXPECT_EQ(work->design_interception, nullptr);
      EXPECT_EQ(target->interception_barred, 0) << "the task force may still be intercepted";
    }
  }
}

// A fleet picked for a naval mission and left in port when the missions
// step ends, no destination named, never sailed: in the other side's turn it
// may intercept like any fleet, not be told it has already intercepted.
TEST_F(NavalInterceptionPlay, AFleetWhoseMissionWasDroppedInPortMayIntercept) {
  constexpr int POINT_X = 17, POINT_Y = 9;
  stack_rec* british = pool_unit_at(NATION_BRITAIN, KIND_NAVAL, HULL_X, HULL_Y);
  phasing_side = SIDE_ALLIES;
  alloc_combat_record();
  set_mode(MODE_COMBAT, SUB_COMBAT_MISSIONS);
  click_and_keys(HULL_X, HULL_Y, "o");  // Sea Transport, the preset choice
  ASSERT_EQ(british->mission, MISSION_SEA_TRANSPORT) << message_line_text;
  keys("dy");  // Done: all missions designated
  ASSERT_NE(current_sub_mode, SUB_COMBAT_MISSIONS);
  EXPECT_TRUE(unit_in_hex(british, HULL_X, HULL_Y));
  EXPECT_EQ(british->outline, 0);

  hull_fleet_sent_for_its_point_and_dropped(british, POINT_X, POINT_Y);
  free_combat_record();
}

// A fleet redeployed in the Allied SR step after an army went by sea escort
// carries nothing of that escort away: in the Axis player turn of the same
// game turn it may intercept like any fleet of its port.
TEST_F(NavalInterceptionPlay, AFleetRedeployedAfterASeaEscortMayInterceptInTheOtherSidesTurn) {
  constexpr int POINT_X = 17, POINT_Y = 9;
  constexpr int ESCORT_PORT_X = 12, ESCORT_PORT_Y = 5;  // a British port on the North Sea
  constexpr int SCAPA_X = 13, SCAPA_Y = 1;
  constexpr int FLEET_PORT_X = 11, FLEET_PORT_Y = 5;
  stack_rec* army = pool_unit_at(NATION_BRITAIN, KIND_GROUND, HULL_X, HULL_Y);
  stack_rec* escort = pool_unit_at(NATION_BRITAIN, KIND_NAVAL, ESCORT_PORT_X, ESCORT_PORT_Y);
  stack_rec* british = pool_unit_at(NATION_BRITAIN, KIND_NAVAL, FLEET_PORT_X, FLEET_PORT_Y);
  ASSERT_EQ(unit_factors(escort), 9) << "a fleet that may escort";
  phasing_side = SIDE_ALLIES;
  reset_sr_allowances();
  start_redeployment();
  click(HULL_X, HULL_Y);
  click_and_keys(ESCORT_PORT_X, ESCORT_PORT_Y, "y");  // Do you wish to use Sea Escort from this hex?
  ASSERT_EQ(escort->used, USE_ESCORTING) << message_line_text;
  click(SCAPA_X, SCAPA_Y);  // the sea leg
  click(SCAPA_X, SCAPA_Y);  // the landing
  ASSERT_TRUE(unit_in_hex(army, SCAPA_X, SCAPA_Y)) << message_line_text;
  click(FLEET_PORT_X, FLEET_PORT_Y);
  click(HULL_X, HULL_Y);
  ASSERT_TRUE(unit_in_hex(british, HULL_X, HULL_Y)) << message_line_text;
  EXPECT_EQ(british->mission, MISSION_NONE) << "no escort group of the army's SR";

  // The Axis player turn: a German task force sails and the Allies intercept.
  alloc_movement_work()->minor_subturns = 0;
  hull_fleet_sent_for_its_point_and_dropped(british, POINT_X, POINT_Y);
}

// A fleet sent for its point that has not reached it when the designation
// ends, implemented or called off, sails no farther: it stays in its port,
// free for another move, and the route opened for it is dropped.
TEST_F(NavalInterceptionPlay, AFleetNotYetAtItsPointWhenTheDesignationEndsStaysInPort) {
  constexpr int POINT_X = 17, POINT_Y = 9;
  struct row {
    const char* how;
    const char* done;
  } rows[] = {{"implemented", "dy"}, {"called off", "dny"}};
  stack_rec* british = pool_unit_at(NATION_BRITAIN, KIND_NAVAL, HULL_X, HULL_Y);
  ASSERT_NO_FATAL_FAILURE(german_fleet_sails_to_bremen());
  for (const row& r : rows) {
    SCOPED_TRACE(r.how);
    movement_work()->path_list->interception_barred = 0;
    click_and_keys(BREMEN_X, BREMEN_Y, "y");
    ASSERT_NE(movement_work()->design_interception, nullptr);
    click(HULL_X, HULL_Y);
    click(POINT_X, POINT_Y);  // the point: the fleet is to sail there
    ASSERT_EQ(british->mission, 1);
    ASSERT_NE(movement_work()->current_path, nullptr);
    keys(r.done);
    EXPECT_EQ(movement_work()->design_interception, nullptr);
    EXPECT_EQ(movement_work()->current_path, nullptr) << "its route is dropped";
    EXPECT_EQ(movement_work()->selected_unit, nullptr);
    EXPECT_TRUE(unit_in_hex(british, HULL_X, HULL_Y));
    EXPECT_EQ(british->mission, MISSION_NONE);
    EXPECT_EQ(british->outline, 0);
    EXPECT_EQ(hex_at(POINT_X, POINT_Y).marks & HEX_MARK_STEP, 0);
  }
}

// A task force of more counter types than the panel holds shows eight and
// says so.
TEST_F(NavalInterceptionPlay, TheDefendingPanelHoldsEightCounterTypes) {
  stack_rec* lead = pool_unit_at(NATION_GERMANY, KIND_NAVAL, KIEL_PORT_X, KIEL_PORT_Y);
  start_naval_movement();
  click(KIEL_PORT_X, KIEL_PORT_Y);
  click(BREMEN_X, BREMEN_Y);
  click(BREMEN_X, BREMEN_Y);
  ASSERT_EQ(lead->movement_used, 1);
  int types = 0;
  for (int nation = NATION_FRANCE; nation <= NATION_ITALY && types < 9; ++nation)
    for (int i = 0; i < 2 && types < 9; ++i)
      if (stack_rec* fleet = take_pool_unit(nation, KIND_NAVAL)) {
        place_unit_in_hex(fleet, BREMEN_X, BREMEN_Y);
        fleet->slot = static_cast<std::uint8_t>(20 + types++);  // a type of its own
        fleet->movement_used = lead->movement_used;
      }
  ASSERT_EQ(types, 9);
  keys("dy");
  click_and_keys(BREMEN_X, BREMEN_Y, "y");
  ASSERT_NE(movement_work()->design_interception, nullptr);
  set_message_line("");
  draw_interception_panel();
  EXPECT_STREQ(message_line_text, "More than 8 counter types");
  keys("dny");  // the designation dropped
  EXPECT_EQ(movement_work()->design_interception, nullptr);
}

// An air unit picked to intercept asks before it is let go: a click on its
// own hex offers to abort its attack, and a point beyond its reach offers to
// abort it too. Yes drops the unit, which stays at its base out of the
// designation; No keeps it picked, waiting for its point.
TEST_F(NavalInterceptionPlay, AnAirUnitIsAskedBeforeItsAttackIsAbortedOrFlownOutOfRange) {
  constexpr int POINT_X = 17, POINT_Y = 9;
  constexpr int AMSTERDAM_X = 15, AMSTERDAM_Y = 10;  // two hexes off the point
  constexpr int SCAPA_X = 13, SCAPA_Y = 1;           // far beyond an air unit's reach
  const std::string picked = "Select a marked hex to be the point of Interception";
  const std::string unit_prompt = "Select a Non-Phasing-Player naval/air unit to Intercept with";
  struct row {
    const char* situation;
    int base_x, base_y;    // where the air unit stands
    int click_x, click_y;  // the click after the pick
    bool answer;
    const char* question;
    const char* line;  // the message line after the answer
  } rows[] = {
      {"its own hex, the attack kept", AMSTERDAM_X, AMSTERDAM_Y, AMSTERDAM_X, AMSTERDAM_Y, false,
       "Abort this air unit's attack?", picked.c_str()},
      {"its own hex, the attack aborted", AMSTERDAM_X, AMSTERDAM_Y, AMSTERDAM_X, AMSTERDAM_Y, true,
       "Abort this air unit's attack?", "Select unit to intercept with"},
      {"a point out of range, kept", SCAPA_X, SCAPA_Y, POINT_X, POINT_Y, false, "Air Unit not in range, Abort?",
       picked.c_str()},
      {"a point out of range, aborted", SCAPA_X, SCAPA_Y, POINT_X, POINT_Y, true, "Air Unit not in range, Abort?",
       unit_prompt.c_str()},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.situation);
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(german_fleet_sails_to_bremen());
    set_hex_controller(hex_at(r.base_x, r.base_y), NATION_BRITAIN);
    stack_rec* air = pool_unit_at(NATION_BRITAIN, KIND_AIR, r.base_x, r.base_y);
    ASSERT_EQ(designate(BREMEN_X, BREMEN_Y, {true}), questions{"Intercept this group?"});
    movement_work_rec* work = movement_work();
    const interception_rec* record = work->design_interception;
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(designate(r.base_x, r.base_y).empty());
    ASSERT_EQ(work->intercepting_unit, air);
    ASSERT_EQ(message_line_text, picked);

    EXPECT_EQ(designate(r.click_x, r.click_y, {r.answer}), questions{r.question});
    EXPECT_EQ(message_line_text, std::string(r.line));
    EXPECT_EQ(record->air_force, nullptr) << "nothing joins the designation";
    EXPECT_TRUE(unit_in_hex(air, r.base_x, r.base_y)) << "the air unit stays at its base";
    EXPECT_EQ(air->mission, MISSION_NONE);
    if (r.answer) {
      EXPECT_EQ(work->intercepting_unit, nullptr);
      EXPECT_EQ(work->start_x, NO_HEX);
      EXPECT_EQ(air->outline, 0);
      // The next click picks a unit again: the same air unit, say.
      EXPECT_TRUE(designate(r.base_x, r.base_y).empty());
      EXPECT_EQ(work->intercepting_unit, air);
      EXPECT_EQ(message_line_text, picked);
    } else {
      EXPECT_EQ(work->intercepting_unit, air);
      EXPECT_EQ(work->start_x, r.base_x);
      EXPECT_EQ(work->start_y, r.base_y);
      EXPECT_EQ(air->outline, 1);
      // The next click still names its point: in reach it flies there; out
      // of reach the question comes again.
      const bool in_reach = r.base_x == AMSTERDAM_X;
      EXPECT_EQ(designate(POINT_X, POINT_Y, {true}),
                in_reach ? questions{} : questions{"Air Unit not in range, Abort?"});
      EXPECT_EQ(record->air_force, in_reach ? air : nullptr);
      EXPECT_EQ(unit_in_hex(air, r.base_x, r.base_y), !in_reach);
      if (in_reach) {
        EXPECT_EQ(air->mission, 1);
      }
      EXPECT_EQ(work->intercepting_unit, nullptr);
    }
    keys("dny");  // the designation dropped
    EXPECT_EQ(movement_work()->design_interception, nullptr);
    EXPECT_TRUE(unit_in_hex(air, r.base_x, r.base_y));
  }
}

// A second fleet of the group's port is asked to join the group; declined,
// it stays in its port out of the designation and may be asked again.
TEST_F(NavalInterceptionPlay, AFleetThatDeclinesToJoinTheGroupStaysInPort) {
  constexpr int POINT_X = 17, POINT_Y = 9;
  stack_rec* first = pool_unit_at(NATION_BRITAIN, KIND_NAVAL, HULL_X, HULL_Y);
  stack_rec* second = pool_unit_at(NATION_BRITAIN, KIND_NAVAL, HULL_X, HULL_Y);
  ASSERT_NO_FATAL_FAILURE(german_fleet_sails_to_bremen());
  click_and_keys(BREMEN_X, BREMEN_Y, "y");
  click(HULL_X, HULL_Y);
  click(POINT_X, POINT_Y);
  click(POINT_X, POINT_Y);
  movement_work_rec* work = movement_work();
  const interception_rec* record = work->design_interception;
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->naval_force, second);
  ASSERT_EQ(hex_at(HULL_X, HULL_Y).units, first);

  EXPECT_EQ(designate(HULL_X, HULL_Y, {false}), questions{"Add this unit to Intercepting group?"});
  EXPECT_EQ(record->naval_force, second) << "the group holds the first fleet alone";
  EXPECT_EQ(second->next, nullptr);
  EXPECT_EQ(hex_at(HULL_X, HULL_Y).units, first) << "the fleet stays in its port";
  EXPECT_EQ(first->mission, MISSION_NONE);
  EXPECT_EQ(first->movement_used, 0);
  EXPECT_EQ(first->outline, 0);
  EXPECT_EQ(work->intercepting_unit, nullptr);
  EXPECT_EQ(work->start_x, NO_HEX);
  EXPECT_STREQ(message_line_text, "Select a Non-Phasing-Player naval/air unit to Intercept with");

  EXPECT_EQ(designate(HULL_X, HULL_Y, {true}), questions{"Add this unit to Intercepting group?"});
  EXPECT_EQ(record->naval_force, first) << "asked again, it joins";
  EXPECT_EQ(first->mission, record->point);
  keys("dny");  // the designation dropped
  EXPECT_EQ(movement_work()->design_interception, nullptr);
}

// The intercepting panel lists, point by point of the task force's route,
// the naval and air factors waiting there: a line for each point that has
// any, numbered in route order.
TEST_F(NavalInterceptionPlay, TheInterceptingPanelListsTheFactorsAtEachPoint) {
  constexpr int POINT_X = 17, POINT_Y = 9;  // point 1 of the German route; Bremen is point 2
  constexpr int AMSTERDAM_X = 15, AMSTERDAM_Y = 10;
  stack_rec* british = pool_unit_at(NATION_BRITAIN, KIND_NAVAL, HULL_X, HULL_Y);
  ASSERT_NO_FATAL_FAILURE(german_fleet_sails_to_bremen());
  set_hex_controller(hex_at(AMSTERDAM_X, AMSTERDAM_Y), NATION_BRITAIN);
  stack_rec* second_air = pool_unit_at(NATION_BRITAIN, KIND_AIR, AMSTERDAM_X, AMSTERDAM_Y);
  stack_rec* first_air = pool_unit_at(NATION_BRITAIN, KIND_AIR, AMSTERDAM_X, AMSTERDAM_Y);
  click_and_keys(BREMEN_X, BREMEN_Y, "y");
  const auto line_shown = [](int line, const std::string& text) {
    const window_rec* panel = find_window(WIN_HEX_INFO);
    return panel && text_shown(text.c_str(), {small_font, -1, -1, 287, 390 + 8 * line, panel->fill_colour});
  };
  const std::vector<std::string> lines = {
      "#1, Hex 2: Naval-" + std::to_string(unit_factors(british)) + " Air-" + std::to_string(unit_factors(first_air)),
      "#2, Hex 3: Naval-0 Air-" + std::to_string(unit_factors(second_air)),
  };
  draw_interception_panel();
  EXPECT_FALSE(line_shown(0, lines[0]) || line_shown(0, lines[1])) << "nothing to list yet";

  click(HULL_X, HULL_Y);
  click(POINT_X, POINT_Y);
  click(POINT_X, POINT_Y);  // the fleet waits at point 1
  click(AMSTERDAM_X, AMSTERDAM_Y);
  click(POINT_X, POINT_Y);  // the top air unit flies for point 1
  click(AMSTERDAM_X, AMSTERDAM_Y);
  click(BREMEN_X, BREMEN_Y);  // the other for point 2, Bremen
  const interception_rec* record = movement_work()->design_interception;
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->naval_force, british);
  ASSERT_EQ(record->air_force, second_air);
  ASSERT_EQ(second_air->next, first_air);
  ASSERT_EQ(first_air->mission, 1);
  ASSERT_EQ(second_air->mission, 2);

  draw_interception_panel();
  EXPECT_TRUE(line_shown(0, lines[0])) << lines[0];
  EXPECT_TRUE(line_shown(1, lines[1])) << lines[1];
  keys("dny");  // the designation dropped
  EXPECT_EQ(movement_work()->design_interception, nullptr);
}

// A fleet sailing for a later point of the task force's route may stop on an
// earlier hex of it: declining to abort its move there makes that hex its
// point, and it joins the designation.
TEST_F(NavalInterceptionPlay, AnInterceptingFleetMayStopOnTheTargetsRoute) {
  constexpr int POINT_X = 17, POINT_Y = 9;  // point 1 of the German route; Bremen is point 2
  stack_rec* british = pool_unit_at(NATION_BRITAIN, KIND_NAVAL, HULL_X, HULL_Y);
  ASSERT_NO_FATAL_FAILURE(german_fleet_sails_to_bremen());
  click_and_keys(BREMEN_X, BREMEN_Y, "y");
  movement_work_rec* work = movement_work();
  const interception_rec* record = work->design_interception;
  ASSERT_NE(record, nullptr);
  click(HULL_X, HULL_Y);
  click(BREMEN_X, BREMEN_Y);  // Bremen is the point
  ASSERT_EQ(british->mission, 2);
  ASSERT_EQ(work->intercept_x, BREMEN_X);
  click(POINT_X, POINT_Y);  // the fleet sails for the hex off Kiel, on the way
  ASSERT_TRUE(unit_in_hex(british, POINT_X, POINT_Y));
  ASSERT_EQ(record->naval_force, nullptr) << "not yet at its point";
  const naval_path_rec* own = work->current_path;
  ASSERT_NE(own, nullptr);

  EXPECT_EQ(designate(POINT_X, POINT_Y, {false}), questions{"Do you wish to abort move?"});
  EXPECT_EQ(record->naval_force, british) << "it waits off the map with the designation";
  EXPECT_FALSE(unit_in_hex(british, POINT_X, POINT_Y));
  EXPECT_EQ(record->point, 1) << "the hex it stopped on is its point";
  EXPECT_EQ(british->mission, 1);
  EXPECT_EQ(record->own_path_id, own->id);
  EXPECT_EQ(british->movement_used, own->id);
  EXPECT_EQ(hex_at(BREMEN_X, BREMEN_Y).marks & HEX_MARK_STEP, HEX_MARK_STEP) << "the task force's route is shown again";
  EXPECT_EQ(work->selected_unit, nullptr);
  EXPECT_EQ(work->intercept_x, NO_HEX);
  EXPECT_STREQ(message_line_text, "Select a Non-Phasing-Player naval/air unit to Intercept with");

  const int success[] = {1};
  script_die_rolls(success, 1);
  keys("dy");  // Implement this Interception?
  EXPECT_TRUE(unit_in_hex(british, POINT_X, POINT_Y)) << "the group waits at the hex it stopped on";
  EXPECT_EQ(british->used, USE_USED);
}

}  // namespace
