// The computer player's answers that replay clicks at once: Germany's air
// given up to the interceptors, the unit it gives up when units must be
// eliminated, a fleet supply run some click of which was refused, and the
// guard that ends a loop of refused replays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai_operations/combat/attrition_answers.h"
#include "ai_operations/economy/supply_answers.h"
#include "ai_operations/economy/sw_orders.h"
#include "ai_operations/turn/replay.h"
#include "ai_operations/turn/step_hooks.h"
#include "model/rules/factor_sums.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/movement_work.h"
#include "model/state/work_buffer.h"
#include "strategy/strategic_warfare/strategic_warfare.h"
#include "tests/support/queued_input.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

namespace {

class computer_answers : public ui_test {
 protected:
  void SetUp() override {
    ui_test::SetUp();
    init_sound();
    world.standard_alignments();
    world.fill(5, 5, 20, 20, NATION_GERMANY, NATION_GERMANY);
  }
  void TearDown() override {
    clear_input_queue();
    current_mode = current_sub_mode = 0;
    shutdown_sound();
    ui_test::TearDown();
  }
  synthetic_world world;
};

// Air units of 3 and 4 factors under a ground unit: both are brought to the
// top and clicked, and the step takes the five factors owed (this small
// world has no smaller counter to leave for the 3-factor unit's remainder).
TEST_F(computer_answers, GermanyGivesUpAirUnderAGroundUnit) {
  world.place(8, 8, KIND_AIR, NATION_GERMANY, 3);
  world.place(8, 8, KIND_AIR, NATION_GERMANY, 4);
  world.place(8, 8, KIND_GROUND, NATION_GERMANY, 3);
  nation_table[NATION_GERMANY].air_to_place = 20;
  sw_air_loss_due = 5;
  computer_control = SIDE_AXIS;
  push_mode(MODE_SW_LOSSES, 0);
  ai_remove_german_air();
  pop_mode();
  computer_control = 0;
  dialog_done = 0;
  EXPECT_LE(sw_air_loss_due, 0) << "the step ended";
  EXPECT_EQ(german_air_factors_on_map(), 0) << "both units were clicked";
  ASSERT_NE(hex_at(8, 8).units, nullptr);
  EXPECT_EQ(hex_at(8, 8).units->kind, KIND_GROUND);
  EXPECT_EQ(input_queue, nullptr);
}

TEST_F(computer_answers, EliminationClicksTheFirstOutlinedHexWithItsPreferredUnit) {
  stack_rec* armour = world.place(9, 6, KIND_GROUND, NATION_GERMANY, 2, CATEGORY_ARMOR);
  stack_rec* infantry = world.place(9, 6, KIND_GROUND, NATION_GERMANY, 1);
  stack_rec* replacement = world.place(9, 6, KIND_GROUND, NATION_GERMANY, 1, CATEGORY_REPLACEMENT);
  world.place(9, 6, KIND_GROUND, NATION_GERMANY, 4);  // not outlined
  armour->outline = infantry->outline = replacement->outline = 1;
  world.place(12, 3, KIND_GROUND, NATION_GERMANY, 1)->outline = 1;
  world.place(9, 7, KIND_GROUND, NATION_GERMANY, 1)->outline = 1;
  ai_hook_eliminate();
  ASSERT_NE(input_queue, nullptr);
  EXPECT_EQ(input_queue->kind, EVENT_HEX_CLICK);
  EXPECT_EQ(input_queue->x, 9);
  EXPECT_EQ(input_queue->y, 6) << "x first, then y: (9,6) before (9,7) and (12,3)";
  EXPECT_EQ(input_queue->next, nullptr) << "one hex a call";
  EXPECT_EQ(hex_at(9, 6).units, replacement) << "a 1-factor replacement is given up first";

  clear_input_queue();
  replacement->outline = infantry->outline = 0;
  ai_hook_eliminate();
  EXPECT_EQ(hex_at(9, 6).units, armour) << "then a 2-factor armour";
}

// An outlined unit of a size the preference does not name (a 4-factor
// infantry) under an air unit the step does not outline: the click must
// still find an outlined unit on top, or the step would wait for ever.
TEST_F(computer_answers, EliminationGivesUpAnOutlinedUnitThePreferenceDoesNotName) {
  stack_rec* infantry = world.place(9, 6, KIND_GROUND, NATION_GERMANY, 4);
  world.place(9, 6, KIND_AIR, NATION_GERMANY, 3);
  infantry->outline = 1;
  ai_hook_eliminate();
  ASSERT_NE(input_queue, nullptr);
  EXPECT_EQ(input_queue->x, 9);
  EXPECT_EQ(input_queue->y, 6);
  EXPECT_EQ(hex_at(9, 6).units, infantry);
}

// The 1944 Axis puts the Italian fleet in Venice (20,20); when Venice is
// not a German port, or in another scenario, the first German Mediterranean
// port in map order (here (16,20)) takes it.
// The catalogue's Italian class, down to the fleet this step makes (slot 12).
struct italian_fleet_catalogue {
  counter_type_rec fleet_type{};
  counter_template_rec entries[13]{};
  counter_template_rec* saved = counter_templates[NATION_ITALY - 1];
  int saved_count = counter_type_counts[NATION_ITALY - 1];
  italian_fleet_catalogue() {
    entries[12].kind = KIND_NAVAL;
    entries[12].type = &fleet_type;
    counter_templates[NATION_ITALY - 1] = entries;
    counter_type_counts[NATION_ITALY - 1] = 13;
  }
  ~italian_fleet_catalogue() {
    counter_templates[NATION_ITALY - 1] = saved;
    counter_type_counts[NATION_ITALY - 1] = saved_count;
  }
};

TEST_F(computer_answers, TheItalianFleetOf1944GoesToVenice) {
  italian_fleet_catalogue catalogue;
  struct row {
    const char* what;
    int scenario_number, venice_controller, expected_x;
  };
  const row rows[] = {
      {"1944, Venice German", SCENARIO_1944, NATION_GERMANY, 20},
      {"1944, Venice Allied", SCENARIO_1944, NATION_BRITAIN, 16},
      {"another scenario", SCENARIO_1942, NATION_GERMANY, 16},
  };
  for (const row& r : rows) {
    for (int x : {16, 20}) {
      world.set_hex(x, 20, NATION_ITALY, x == 20 ? r.venice_controller : NATION_GERMANY);
      hex_at(x, 20).terrain_word |= HEX_PORT;
      set_hex_water_fronts(hex_at(x, 20), FRONT_MED);
    }
    scenario = r.scenario_number;
    computer_control = SIDE_AXIS;
    push_mode(MODE_ITALIAN_FLEET_PORT, 0);
    ai_hook_italian_fleet_port();
    computer_control = 0;
    EXPECT_TRUE(dialog_done) << r.what << ": the step ended";
    dialog_done = 0;
    for (int x : {16, 20}) {
      const stack_rec* fleet = hex_at(x, 20).units;
      EXPECT_EQ(fleet != nullptr && fleet->kind == KIND_NAVAL && fleet->nationality == NATION_ITALY, x == r.expected_x)
          << r.what << ": (" << x << ",20)";
      free_unit_list(hex_at(x, 20).units);
      hex_at(x, 20).units = nullptr;
    }
  }
}

TEST_F(computer_answers, TheGuardPassesOverAUnitWhoseReplayChangedNothing) {
  stack_rec* unit = world.place(7, 7, KIND_GROUND, NATION_GERMANY, 3);
  current_mode = MODE_MOVEMENT;
  current_sub_mode = SUB_MOVE_GROUND_AIR;
  progress_guard guard;
  guard.before(unit, 7, 7);
  unit->movement_used = 2;
  EXPECT_TRUE(guard.replay_made_progress());
  EXPECT_FALSE(guard.tried(unit));
  guard.before(unit, 7, 7);
  EXPECT_FALSE(guard.replay_made_progress()) << "nothing moved";
  EXPECT_TRUE(guard.tried(unit));
  current_sub_mode = SUB_MOVE_NAVAL;
  EXPECT_FALSE(guard.tried(unit)) << "tried only for the step it was tried in";
}

// A German unit out of supply beside a German port, and Italy's 3-factor
// fleet the only one to carry it. While Italy is out of the war the port
// refuses the Italian fleet: the run lets the fleet go, so that the step's
// Done (queued last) ends the step instead of only putting the fleet back.
// With Italy in the war the fleet supplies the unit and, with room left,
// ends its run.
TEST_F(computer_answers, AFleetSupplyRunLetsGoTheFleetWhateverWasRefused) {
  for (bool italy_at_war : {false, true}) {
    SCOPED_TRACE(italy_at_war ? "Italy in the war" : "Italy out of the war");
    std::uint8_t relation = italy_at_war ? REL_ALLIED : 0;
    nation_table[NATION_ITALY].relation[NATION_GERMANY] = nation_table[NATION_GERMANY].relation[NATION_ITALY] = relation;
    hex_at(9, 8).terrain_word |= HEX_PORT;
    hex_at(12, 12).terrain_word |= HEX_PORT;
    stack_rec* unit = world.place(8, 8, KIND_GROUND, NATION_GERMANY, 3);
    unit->supply = SUPPLY_OUT;
    stack_rec* fleet = world.place(12, 12, KIND_NAVAL, NATION_ITALY, 3);
    fleet->outline = 1;
    fleet->origin_x = 12, fleet->origin_y = 12;
    phasing_side = computer_control = SIDE_AXIS;
    alloc_movement_work();
    current_mode = MODE_MOVEMENT;
    current_sub_mode = SUB_MOVE_FLEET_SUPPLY;
    ai_run_fleet_supply();
    EXPECT_EQ(movement_work()->selected_unit, nullptr) << "no fleet left in hand";
    EXPECT_EQ(unit->supply, italy_at_war ? SUPPLY_IN : SUPPLY_OUT);
    EXPECT_EQ(fleet->used, italy_at_war ? USE_USED : 0);
    clear_input_queue();
    computer_control = 0;
    set_work_buffer(WORKBUF_NONE);
    current_mode = current_sub_mode = 0;
  }
}

}  // namespace

// In attrition the computer ends only its own part of a front: the
// attacker's commitment, hexes and advance, the defender's losses and
// retreat; with every front resolved, the attacker's Done closes the step.
TEST_F(computer_answers, AttritionDoneOnlyForTheSideWhosePartItIs) {
  struct row {
    int computer;  // the side the computer plays
    int stage;
    bool expect_done;
    int option = 0;  // 1: past the one front, every front resolved
  };
  const row table[] = {
      {SIDE_AXIS, 1, true},   {SIDE_AXIS, 2, false},    {SIDE_AXIS, 3, true},     {SIDE_AXIS, 4, false},
      {SIDE_AXIS, 5, true},   {SIDE_ALLIES, 2, true},   {SIDE_ALLIES, 3, false},  {SIDE_ALLIES, 4, true},
      {SIDE_AXIS, 6, true, 1}, {SIDE_ALLIES, 2, false, 1},
  };
  phasing_side = SIDE_AXIS;
  movement_work_rec* work = alloc_movement_work();
  work->attrition_option_count = 1;
  work->attrition_options[0] = {NATION_GERMANY, 0, 1};
  for (const row& r : table) {
    computer_control = r.computer;
    work->option_index = r.option;
    work->attrition_stage = r.stage;
    ai_attrition_step();
    EXPECT_EQ(take_queue(), r.expect_done ? std::vector<std::string>{"key d"} : std::vector<std::string>{})
        << "computer side " << r.computer << ", stage " << r.stage << ", option " << r.option;
  }
  computer_control = 0;
  set_work_buffer(WORKBUF_NONE);
}
