// Attrition combat on a small world: which units a front commits, what the
// die and the caps leave the defender to lose, and a front played through
// the event loop as the two players click it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "model/rules/mode_machine.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/setup_order.h"
#include "model/state/work_buffer.h"
#include "operations/combat/attrition.h"
#include "operations/combat/attrition_fronts.h"
#include "operations/combat/combat_tables.h"
#include "tests/operations/combat_fixture.h"
#include "platform/host.h"
#include "tests/support/message_line_log.h"
#include "tests/support/text_check.h"
#include "tests/support/ui_fixture.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

// Germany resolves Attrition on the Eastern front against Poland: Polish
// hexes in column 30, German hexes in column 31 beside them.
class attrition : public combat_test {
 protected:
  void SetUp() override {
    combat_test::SetUp();
    world.at_war(NATION_GERMANY, NATION_POLAND);
    // The USSR still neutral, as in 1939: the construction that follows
    // combat does not ask whether this near-empty map makes it surrender.
    world.set_order(NATION_USSR, 0);
    nation_table[NATION_GERMANY].option_east = OPTION_ATTRITION;
    work = alloc_movement_work();
    attrition_all_chosen = 0;
    attrition_fronts_chosen = 0;  // no front resolved before the attacks
  }

  void polish_hex(int y, std::initializer_list<int> factors) {
    world.set_hex(30, y, NATION_POLAND, NATION_POLAND);
    world.set_land_fronts(30, y, FRONT_EAST);
    for (int f : factors) world.place(30, y, KIND_GROUND, NATION_POLAND, f);
  }
  stack_rec* german(int y, int factors, int category = CATEGORY_INFANTRY) {
    world.set_hex(31, y, NATION_GERMANY, NATION_GERMANY);
    return world.place(31, y, KIND_GROUND, NATION_GERMANY, factors, category);
  }
  // Two German 6-factor units beside the Polish hex of row 10 roll a 3:
  // 12 factors, one unit and one hex owed, the defender's losses first.
  void roll_for_a_unit_and_a_hex() {
    german(10, 6);
    german(10, 6);
    set_mode(MODE_COMBAT, SUB_COMBAT_ATTRITION_LATE);
    dice({3});
    start_attrition_combat();
    ASSERT_EQ(work->attrition_stage, 2);
  }
  void first_option() {
    build_attrition_options(*work);
    ASSERT_EQ(work->attrition_option_count, 1);
    work->option_index = 0;
  }
  void click(int x, int y) {
    queue_hex_click(x, y);
    run_event_loop();
  }
  void press_done() {
    queue_key('d', 0);
    run_event_loop();
  }

  // A front on a fresh world for a row of refusals: `attacker` chose
  // Attrition on the East (the West with `west`) against `defender`, who
  // holds (30, 10) and the hex behind it, (29, 10); the attacker holds
  // (31, 10), beside both (30, 10) and (30, 11). The units are the row's.
  void fresh_front(synthetic_world& w, int attacker, int defender, bool west = false) {
    w.standard_alignments();
    w.set_order(NATION_USSR, 0);  // neutral, as in 1939
    w.set_order(NATION_POLAND, ORDER_ALLIED_MAJOR);  // as the 1939 opening has Poland
    w.set_status(NATION_POLAND, STATUS_INTERVENED);
    w.at_war(attacker, defender);
    phasing_side = setup_order_of(attacker) == ORDER_AXIS_MAJOR ? SIDE_AXIS : SIDE_ALLIES;
    (west ? nation_table[attacker].option_west : nation_table[attacker].option_east) = OPTION_ATTRITION;
    w.set_hex(30, 10, defender, defender);
    w.set_land_fronts(30, 10, west ? FRONT_WEST : FRONT_EAST);
    w.set_hex(29, 10, defender, defender);
    w.set_hex(31, 10, attacker, attacker);
    set_work_buffer(WORKBUF_NONE);
    work = alloc_movement_work();
    clear_scripted_rolls();
  }
  // The units of the usual front: the defender's 1 and 2 in (30, 10), two
  // 6-factor units of the attacker in (31, 10).
  void usual_units(synthetic_world& w, int attacker, int defender) {
    w.place(30, 10, KIND_GROUND, defender, 1);
    w.place(30, 10, KIND_GROUND, defender, 2);
    w.place(31, 10, KIND_GROUND, attacker, 6);
    w.place(31, 10, KIND_GROUND, attacker, 6);
  }
  void roll(int die) {
    attrition_fronts_chosen = 0;
    set_mode(MODE_COMBAT, SUB_COMBAT_ATTRITION_LATE);
    dice({die});
    start_attrition_combat();
  }
  // A die of 3 on the usual front owes a unit and a hex: the defender gives
  // up his top unit of (30, 10) and the attacker takes the hex.
  void to_retreat() {
    roll(3);
    click(30, 10);
    click(30, 10);
  }
  // The defender's unit left in (30, 10) picked and retreated to (x, y).
  void retreated_to(int x, int y) {
    to_retreat();
    click(30, 10);
    click(x, y);
  }
  // The units, outlines and marks of the map and the front's record, to
  // compare before and after a refused click.
  std::string front_state() const {
    std::ostringstream out;
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y) {
        const hex_rec& h = hex_at(x, y);
        if (!h.units && !h.marks) continue;
        out << x << "," << y << " c" << hex_controller(h) << " m" << int{h.marks} << " a"
            << ((h.owner_word & HEX_ATTACKED) != 0) << ":";
        for (const stack_rec* u = h.units; u; u = u->next)
          out << " " << u << "/" << int{u->outline} << "/" << int{u->used};
        out << "\n";
      }
    out << "stage " << work->attrition_stage << " units " << work->units_to_lose << " hexes " << work->hexes_lost
        << " factors " << work->attack_factors << " picked " << work->selected_unit;
    return out.str();
  }

  movement_work_rec* work = nullptr;
};

TEST_F(attrition, OptionListFollowsTheSidesFrontOptions) {
  struct row {
    int side;
    int nation;
    int front_option;  // on the West
    int expect_count;
    int expect_nation;
    int expect_kind;
  };
  const row table[] = {
      {SIDE_AXIS, NATION_GERMANY, OPTION_ATTRITION, 2, NATION_GERMANY, 1},  // East and West
      {SIDE_AXIS, NATION_GERMANY, OPTION_OFFENSIVE, 1, NATION_GERMANY, 1},
      {SIDE_ALLIES, NATION_BRITAIN, OPTION_ATTRITION, 1, NATION_BRITAIN, 1},
      {SIDE_ALLIES, NATION_FRANCE, OPTION_ATTRITION, 1, NATION_FRANCE, 1},
  };
  for (const row& r : table) {
    phasing_side = r.side;
    for (int n = NATION_FRANCE; n <= NATION_ITALY; ++n)
      nation_table[n].option_east = nation_table[n].option_west = nation_table[n].option_med = OPTION_PASS;
    nation_table[NATION_GERMANY].option_east = r.side == SIDE_AXIS ? OPTION_ATTRITION : OPTION_PASS;
    nation_table[r.nation].option_west = r.front_option;
    build_attrition_options(*work);
    EXPECT_EQ(work->attrition_option_count, r.expect_count) << r.nation;
    const attrition_option_rec& last = work->attrition_options[work->attrition_option_count - 1];
    EXPECT_EQ(last.nation, r.expect_nation);
    EXPECT_EQ(last.kind, r.expect_kind);
  }
}

TEST_F(attrition, CommitmentTakesTheUnusedGroundUnitsFacingTheEnemy) {
  polish_hex(10, {2});
  stack_rec* a = german(10, 4);
  stack_rec* b = german(10, 3, CATEGORY_ARMOR);
  stack_rec* used = german(10, 5);
  used->used = USE_USED;
  stack_rec* replacement = german(10, 1, CATEGORY_REPLACEMENT);
  stack_rec* far = german(20, 6);  // faces nobody
  world.set_hex(30, 11, NATION_POLAND, NATION_POLAND);  // empty, not on the front's target list
  first_option();
  mark_attrition_front();
  EXPECT_EQ(work->attack_factors, 7);
  EXPECT_EQ(a->outline + b->outline, 2);
  EXPECT_EQ(used->outline + replacement->outline + far->outline, 0);
  EXPECT_TRUE(hex_at(30, 11).owner_word & HEX_ATTACKED) << "an empty hex can never be taken";
  EXPECT_FALSE(hex_at(30, 10).owner_word & HEX_ATTACKED);
}

TEST_F(attrition, DieAndFactorsGiveLossesCappedByWhatTheDefenderHas) {
  struct row {
    int factors;
    int die;
    int polish_units;
    unsigned kept;  // the second Polish hex is a capital or objective and cannot be taken
    int expect_units;
    int expect_hexes;
  };
  const row table[] = {
      {3, 1, 3, 0, 1, 0},               // 1-10, die 1
      {12, 3, 3, 0, 1, 1},              // 11-20, die 3
      {25, 1, 3, 0, 3, 2},              // 21-30, die 1: 3 units, 2 hexes
      {25, 1, 2, 0, 2, 2},              // only 2 units to lose
      {25, 1, 3, HEX_CAPITAL, 3, 1},    // the capital is not taken
      {25, 1, 3, HEX_OBJECTIVE, 3, 1},  // nor an objective
      {45, 1, 3, 0, 3, 2},              // 41-50: 5 units, 4 hexes, both capped
      {45, 6, 3, 0, 3, 0},              // die 6: 3 units, no hex
  };
  for (const row& r : table) {
    synthetic_world fresh;
    fresh.standard_alignments();
    fresh.at_war(NATION_GERMANY, NATION_POLAND);
    nation_table[NATION_GERMANY].option_east = OPTION_ATTRITION;
    phasing_side = SIDE_AXIS;
    for (int y = 10; y <= 11; ++y) {
      fresh.set_hex(30, y, NATION_POLAND, NATION_POLAND);
      fresh.set_land_fronts(30, y, FRONT_EAST);
      fresh.set_hex(31, y, NATION_GERMANY, NATION_GERMANY);
    }
    for (int i = 0; i < r.polish_units; ++i) fresh.place(30, 10 + i % 2, KIND_GROUND, NATION_POLAND, 1);
    hex_at(30, 11).terrain_word |= r.kept;
    fresh.place(31, 10, KIND_GROUND, NATION_GERMANY, r.factors);
    first_option();
    mark_attrition_front();
    ASSERT_EQ(work->attack_factors, r.factors);
    dice({r.die});
    int hexes = 0, units = 0;
    roll_attrition(work->attack_factors, hexes, units);
    cap_attrition_losses(units, hexes);
    EXPECT_EQ(units, r.expect_units) << r.factors << " factors, die " << r.die;
    EXPECT_EQ(hexes, r.expect_hexes) << r.factors << " factors, die " << r.die;
  }
}

// The attacker may not name an objective as a hex the defender must leave.
TEST_F(attrition, AnObjectiveIsNeverTaken) {
  polish_hex(10, {1});
  hex_at(30, 10).terrain_word |= HEX_OBJECTIVE;
  german(10, 6);
  first_option();
  mark_attrition_front();
  set_mode(MODE_COMBAT, SUB_COMBAT_ATTRITION_LATE);
  work->attrition_stage = 3;
  work->hexes_lost = 1;
  click(30, 10);
  EXPECT_FALSE(hex_at(30, 10).marks & HEX_MARK_STEP);
  EXPECT_EQ(work->hexes_lost, 1);
  EXPECT_EQ(work->attrition_stage, 3);
}

TEST_F(attrition, CommittedUnitNeededForAnOffensiveIsReleasedByItsClick) {
  polish_hex(10, {2});
  stack_rec* a = german(10, 4);
  first_option();
  mark_attrition_front();
  work->attrition_stage = 1;
  set_mode(MODE_COMBAT, SUB_COMBAT_ATTRITION_LATE);
  click(31, 10);
  EXPECT_EQ(a->outline, 1) << "the East is not an Offensive front of Germany";
  EXPECT_EQ(work->attack_factors, 4);
  nation_table[NATION_GERMANY].option_east = OPTION_OFFENSIVE;
  click(31, 10);
  EXPECT_EQ(a->outline, 0);
  EXPECT_EQ(work->attack_factors, 0);
  click(31, 10);
  EXPECT_EQ(a->outline, 1) << "a second click commits it again";
  EXPECT_EQ(work->attack_factors, 4);
  stack_rec* far = german(20, 6);
  click(31, 20);
  EXPECT_EQ(far->outline, 0) << "a unit facing nobody on the front is not committed";
  EXPECT_EQ(work->attack_factors, 4);
}

// One front from the roll to the advance: the defender gives up a unit,
// the attacker names the hex, the defender retreats and the attacker goes in.
TEST_F(attrition, FrontResolvedWithItsHexTaken) {
  polish_hex(10, {1, 2});
  world.set_hex(29, 10, NATION_POLAND, NATION_POLAND);  // the way back
  stack_rec* second = german(10, 6);
  stack_rec* attacker = german(10, 6);
  stack_rec* lost = hex_at(30, 10).units;
  stack_rec* retreating = lost->next;
  first_side = SIDE_AXIS;
  game_just_loaded = 1;  // the end of the turn asks nothing
  set_mode(MODE_COMBAT, SUB_COMBAT_ATTRITION_LATE);
  dice({3});  // 12 factors, die 3: one unit and one hex
  start_attrition_combat();
  ASSERT_EQ(work->attrition_stage, 2);
  EXPECT_EQ(work->units_to_lose, 1);
  EXPECT_EQ(work->hexes_lost, 1);
  EXPECT_STREQ(message_line_text, "Defender must select 1 ground unit(s) to eliminate");

  click(30, 10);
  EXPECT_EQ(world.where(lost), "pool 15/0");
  EXPECT_EQ(work->attrition_stage, 3);
  click(30, 10);  // the attacker takes the hex
  EXPECT_TRUE(hex_at(30, 10).marks & HEX_MARK_STEP);
  EXPECT_EQ(work->attrition_stage, 4);
  click(30, 10);  // the defender picks his unit
  click(31, 10);  // no retreat into the enemy's lines
  click(29, 10);
  EXPECT_EQ(world.where(retreating), "hex 29,10");
  EXPECT_EQ(work->attrition_stage, 5);
  press_done();
  EXPECT_EQ(work->attrition_stage, 5) << "the attacker must go into the hex first";
  click(31, 10);
  EXPECT_EQ(world.where(attacker), "hex 30,10");
  EXPECT_EQ(hex_controller(hex_at(30, 10)), NATION_GERMANY);
  EXPECT_EQ(attacker->used, USE_USED);
  press_done();
  EXPECT_EQ(second->used, USE_USED) << "committed units count as used";
  EXPECT_EQ(second->outline, 0);
  EXPECT_NE(current_mode, MODE_COMBAT) << "the last front closes combat";
  EXPECT_TRUE(world.every_unit_listed_once());
}

// Two hexes owed: the message line says whose click the front waits for at
// each step, and the attacker names the hexes one at a time, each one
// retreated from and advanced into before he may name the next, so no more
// than one hex is ever named and a hex named is never taken back.
TEST_F(attrition, EachStepsPromptWithTheHexesNamedOneAtATime) {
  polish_hex(10, {1, 1, 1, 1});
  polish_hex(11, {1, 1});
  world.set_hex(29, 10, NATION_POLAND, NATION_POLAND);  // the way back
  german(10, 13);
  stack_rec* advancing = german(10, 12);
  // The hexes named for the defender to leave, as "x,y" each.
  auto named = [] {
    std::string out;
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y)
        if (hex_at(x, y).marks & HEX_MARK_STEP)
          out += (out.empty() ? "" : " ") + std::to_string(x) + "," + std::to_string(y);
    return out;
  };
  roll(1);  // 25 factors, die 1: three units and two hexes
  for (int i = 0; i < 3; ++i) click(30, 10);
  ASSERT_EQ(work->attrition_stage, 3);
  EXPECT_STREQ(message_line_text, "Attacker: Select up to 2 adjacent hex(es) that the defender must retreat from");
  EXPECT_EQ(named(), "");

  click(30, 10);
  EXPECT_EQ(work->attrition_stage, 4) << "the defender retreats before a second hex is named";
  EXPECT_STREQ(message_line_text, "Defender: Select a marked ground unit to retreat");
  EXPECT_EQ(named(), "30,10");
  EXPECT_EQ(work->hexes_lost, 1);

  click(30, 10);
  click(29, 10);
  EXPECT_EQ(work->attrition_stage, 5) << "the attacker advances before naming the second hex";
  EXPECT_STREQ(message_line_text, "Attacker: Select one or two adjacent red-outlined units to advance");
  click(30, 10);  // the hex named, now empty
  EXPECT_EQ(named(), "30,10") << "the hex stays named";
  EXPECT_EQ(work->hexes_lost, 1);
  click(31, 10);
  EXPECT_EQ(world.where(advancing), "hex 30,10");

  press_done();
  EXPECT_EQ(work->attrition_stage, 3);
  EXPECT_STREQ(message_line_text, "Attacker select a hex for attrition combat");
  EXPECT_EQ(named(), "") << "the hex advanced into is no longer named";
  click(30, 11);
  EXPECT_EQ(work->attrition_stage, 4);
  EXPECT_STREQ(message_line_text, "Defender: Select a marked ground unit to retreat");
  EXPECT_EQ(named(), "30,11");
  EXPECT_EQ(work->hexes_lost, 0);
}

// Luxembourg falls to the side that advances into its one hex after an
// attrition on the Western front: its unit left there cannot retreat out of
// its country and is destroyed, and the attacker moves in.
TEST_F(attrition, AdvancingIntoLuxembourgConquersIt) {
  constexpr int luxembourg = 21, lx = 16, ly = 14;
  world.at_war(NATION_GERMANY, luxembourg);
  nation_table[NATION_GERMANY].option_west = OPTION_ATTRITION;
  world.set_hex(lx, ly, luxembourg, luxembourg);
  world.set_land_fronts(lx, ly, FRONT_WEST);
  world.place(lx, ly, KIND_GROUND, luxembourg, 1);
  world.place(lx, ly, KIND_GROUND, luxembourg, 1);
  world.set_hex(lx + 1, ly, NATION_GERMANY, NATION_GERMANY);
  world.place(lx + 1, ly, KIND_GROUND, NATION_GERMANY, 6);
  stack_rec* advancing = world.place(lx + 1, ly, KIND_GROUND, NATION_GERMANY, 6);
  first_side = SIDE_AXIS;
  game_just_loaded = 1;
  set_mode(MODE_COMBAT, SUB_COMBAT_ATTRITION_LATE);
  dice({3});  // 12 factors, die 3: one unit and one hex
  start_attrition_combat();
  ASSERT_EQ(work->attrition_stage, 2);
  click(lx, ly);  // the defender's loss
  click(lx, ly);  // the attacker takes the hex
  ASSERT_EQ(work->attrition_stage, 4);
  queue_key('d', 0);  // no way out of Luxembourg: the unit left is destroyed
  queue_key('y', 0);
  run_event_loop();
  ASSERT_EQ(work->attrition_stage, 5);
  click(lx + 1, ly);
  EXPECT_EQ(world.where(advancing), "hex 16,14");
  EXPECT_EQ(hex_controller(hex_at(lx, ly)), NATION_GERMANY);
  EXPECT_EQ(nation_table[luxembourg].occupier, NATION_GERMANY);
  EXPECT_EQ(work->capital_captured_by[luxembourg], NATION_GERMANY);
}

// A computer-run attacker keeps the fronts chosen as they stand; fronts
// resolved before the attacks are not resolved again after them.
TEST_F(attrition, FrontChosenBeforeTheAttacksIsNotResolvedAgain) {
  polish_hex(10, {1});
  stack_rec* a = german(10, 3);
  computer_control = 2;
  first_side = SIDE_AXIS;
  game_just_loaded = 1;
  work->chosen_fronts = 1;
  set_mode(MODE_COMBAT, SUB_COMBAT_ATTRITION);
  dice({6, 1});  // 3 factors, die 6: nothing lost; a second roll would take a unit
  start_attrition_combat();
  EXPECT_EQ(a->used, USE_USED) << "the front was resolved";
  EXPECT_EQ(hex_unit_count(30, 10), 1) << "and not a second time";
  EXPECT_NE(current_mode, MODE_COMBAT);
}

// A computer-run side ends its parts of a front with Done and takes sound
// defaults: the defender gives up the units owed and the units left in a
// hex it must leave, the attacker leaves an emptied hex empty.
TEST_F(attrition, ComputerSidesEndingTheirPartsWithDoneTakeDefaults) {
  polish_hex(10, {1, 2});
  computer_control = 1;  // the Allied side defends for Poland
  ASSERT_NO_FATAL_FAILURE(roll_for_a_unit_and_a_hex());
  attrition_step();  // the computer's Done
  EXPECT_EQ(hex_unit_count(30, 10), 1) << "one unit given up";
  ASSERT_EQ(work->attrition_stage, 3) << "the attacker's part is left to him";
  click(30, 10);
  attrition_step();  // the computer ends its retreat at once
  EXPECT_EQ(hex_unit_count(30, 10), 0) << "the defender did not retreat: his unit is lost";
  ASSERT_EQ(work->attrition_stage, 5);
  computer_control = 2;  // the attacker, played by the computer, does not go in
  first_side = SIDE_AXIS;
  game_just_loaded = 1;
  attrition_step();
  EXPECT_NE(current_mode, MODE_COMBAT);
}

TEST_F(attrition, ComputerEndsTheHexChoiceWithItsOwnInput) {
  polish_hex(10, {1});
  polish_hex(11, {1});
  german(10, 6);
  german(11, 6);
  first_option();
  mark_attrition_front();
  set_mode(MODE_COMBAT, SUB_COMBAT_ATTRITION_LATE);
  work->attrition_stage = 3;
  work->hexes_lost = 2;
  queue_end_choice();
  run_event_loop();
  EXPECT_EQ(work->hexes_lost, 0);
  EXPECT_EQ(work->attrition_stage, 4) << "the defender's turn to retreat (from nothing)";
}

// A counter of the attacker's nationality over the defender's unit, here
// a German bridgehead left in the Polish hex, does not hide the unit: the
// computer-run defender's default gives it up and the front goes on.
TEST_F(attrition, TheDefendersUnitUnderAnAttackersCounterIsGivenUp) {
  polish_hex(10, {1, 2});
  world.place(30, 10, KIND_BRIDGEHEAD, NATION_GERMANY);
  computer_control = 1;
  ASSERT_NO_FATAL_FAILURE(roll_for_a_unit_and_a_hex());
  ASSERT_EQ(hex_at(30, 10).units->kind, KIND_BRIDGEHEAD);
  attrition_step();  // the computer's Done
  int polish_units = 0;
  for (const stack_rec* u = hex_at(30, 10).units; u; u = u->next)
    polish_units += u->kind == KIND_GROUND && u->nationality == NATION_POLAND;
  EXPECT_EQ(polish_units, 1) << "the unit owed was given up";
  EXPECT_NE(current_mode, MODE_COMBAT) << "the front, the last, closes combat";
}

// A person defending is shown the front and the hexes whose ground units he
// may give up (the second mark); a click elsewhere says why it is refused;
// the marks go once his choice is made.
TEST_F(attrition, APersonDefendingSeesTheHexesHeMayLoseUnitsInAndHearsWhyAClickIsRefused) {
  record_message_lines();
  polish_hex(10, {1, 2});
  polish_hex(20, {1});  // on the front, far from the attackers: his too
  world.set_hex(29, 10, NATION_POLAND, NATION_POLAND);
  ASSERT_NO_FATAL_FAILURE(roll_for_a_unit_and_a_hex());
  EXPECT_TRUE(hex_fully_in_view(30, 10)) << "the front comes into view";
  EXPECT_TRUE(hex_at(30, 10).marks & HEX_MARK_SECOND);
  EXPECT_TRUE(hex_at(30, 20).marks & HEX_MARK_SECOND);
  EXPECT_FALSE(hex_at(31, 10).marks & HEX_MARK_SECOND) << "not the attacker's hex";
  EXPECT_FALSE(hex_at(29, 10).marks & HEX_MARK_SECOND) << "not an empty hex";
  shown_lines.clear();
  click(31, 10);
  EXPECT_EQ(work->units_to_lose, 1) << "the attacker's unit is not his to give up";
  ASSERT_FALSE(shown_lines.empty()) << "the refusal is said";
  EXPECT_EQ(shown_lines.front(), "Choose a ground unit of the defender in a marked hex of this front");
  click(30, 10);
  EXPECT_EQ(work->attrition_stage, 3);
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) EXPECT_FALSE(hex_at(x, y).marks & HEX_MARK_SECOND) << x << "," << y;
}

// The computer's defender is left without marks: its own choice reads them.
TEST_F(attrition, AComputerDefenderGetsNoMarks) {
  polish_hex(10, {1, 2, 1});
  computer_control = 1;
  ASSERT_NO_FATAL_FAILURE(roll_for_a_unit_and_a_hex());
  EXPECT_FALSE(hex_at(30, 10).marks & HEX_MARK_SECOND);
}

// Every refusal of a front's clicks and Done, a row each: a front on a
// small world played by the two players' clicks up to the step, then the
// click or key the rules turn down, the line it shows, and the map, the
// units and the front's record left as they were.
TEST_F(attrition, EveryRefusalOfAFrontsClicksAndDone) {
  constexpr int GER = NATION_GERMANY, POL = NATION_POLAND, FRA = NATION_FRANCE, GBR = NATION_BRITAIN;
  constexpr int minor_ally = 12;  // may stand in its own, Polish or Soviet hexes only
  constexpr int other_minor = 18;
  // Nation 12 an Allied minor ally at war with Germany, holding the front.
  auto minor_ally_front = [this](synthetic_world& w) {
    fresh_front(w, GER, minor_ally);
    w.set_order(minor_ally, ORDER_ALLIED_MINOR);
    w.set_status(minor_ally, STATUS_MINOR_ALLY);
    w.allied(minor_ally, GBR);
    usual_units(w, GER, minor_ally);
  };
  auto poland = [this](synthetic_world& w) {
    fresh_front(w, GER, POL);
    usual_units(w, GER, POL);
  };
  auto polish_hex = [](synthetic_world& w, int x, int y, int units) {
    w.set_hex(x, y, POL, POL);
    w.set_land_fronts(x, y, FRONT_EAST);
    for (int i = 0; i < units; ++i) w.place(x, y, KIND_GROUND, POL, 1);
  };
  // Poland with a second hex, (30, 11), beside the attackers, shaped by the row.
  auto second_hex = [&](synthetic_world& w, const std::function<void()>& shape) {
    poland(w);
    polish_hex(w, 30, 11, 0);
    shape();
    w.place(30, 11, KIND_GROUND, POL, 1);
    roll(3);
    click(30, 10);  // the defender's loss
  };
  struct row {
    const char* what;
    std::function<void(synthetic_world&)> play;  // the front and the clicks up to the step
    int stage;  // the step the front waits in
    int x, y;   // the click refused
    std::string line;
    const char* keys = nullptr;  // keys refused instead of the click
  };
  const row table[] = {
      {"the attacker adjusting his attack clicks the defender's unit",
       [&](synthetic_world& w) {
         poland(w);
         // Germany attacks France on the West: the front waits for the
         // attacker to free the units he needs there.
         nation_table[GER].option_west = OPTION_OFFENSIVE;
         w.set_hex(32, 10, FRA, FRA);
         w.set_land_fronts(32, 10, FRONT_WEST);
         w.place(32, 10, KIND_GROUND, FRA, 2);
         roll(3);
       },
       1, 30, 10, mess_line(50)},
      {"the attacker names a hex beside none of his committed units",
       [&](synthetic_world& w) {
         poland(w);
         polish_hex(w, 30, 20, 1);
         roll(3);
         click(30, 10);
       },
       3, 30, 20, "Select an enemy-occupied hex that is adjacent to a red-outlined unit, or press Done"},
      {"the attacker names a hex beside only a committed unit out of supply",
       [&](synthetic_world& w) {
         poland(w);
         polish_hex(w, 30, 14, 1);
         w.set_hex(31, 14, GER, GER);
         w.place(31, 14, KIND_GROUND, GER, 2)->supply = SUPPLY_OUT;
         roll(3);  // 14 factors: still a unit and a hex
         click(30, 10);
       },
       3, 30, 14, "You must have a unit in supply that is adjacent to the enemy occupied hex"},
      {"the attacker names a capital",
       [&](synthetic_world& w) { second_hex(w, [] { hex_at(30, 11).terrain_word |= HEX_CAPITAL; }); }, 3, 30, 11,
       error_line(97)},
      {"the attacker names a fortress",
       [&](synthetic_world& w) { second_hex(w, [&w] { w.set_landform(30, 11, LAND_FORTRESS); }); }, 3, 30, 11,
       error_line(97)},
      {"the attacker names a hex holding a bridgehead",
       [&](synthetic_world& w) { second_hex(w, [&w] { w.place(30, 11, KIND_BRIDGEHEAD, SIDE_ALLIES); }); }, 3, 30,
       11, error_line(97)},
      {"the attacker names a hex a minor at war with Poland could enter",
       [&](synthetic_world& w) {
         second_hex(w, [&w] {
           w.at_war(other_minor, POL);
           w.place(31, 12, KIND_GROUND, other_minor, 1);
         });
       },
       3, 30, 11, error_line(97)},
      {"the attacker names a hex that was empty when the front began",
       [&](synthetic_world& w) {
         fresh_front(w, GER, POL);
         polish_hex(w, 30, 10, 4);
         polish_hex(w, 30, 11, 0);
         polish_hex(w, 30, 12, 1);
         w.place(31, 10, KIND_GROUND, GER, 13);
         w.place(31, 10, KIND_GROUND, GER, 12);
         roll(1);  // 25 factors: three units and two hexes
         for (int i = 0; i < 3; ++i) click(30, 10);
         click(30, 10);  // the first hex taken
         click(30, 10);
         click(30, 11);  // the defender's last unit there falls back into the empty hex
         click(31, 10);  // the attacker goes in
         press_done();
       },
       3, 30, 11, "This hex was empty before attrition and is ineligble for attrition hex selection"},
      {"the defender clicks a hex not marked before picking a unit",
       [&](synthetic_world& w) {
         poland(w);
         to_retreat();
       },
       4, 29, 10, mess_line(52)},
      {"the defender retreats two hexes",
       [&](synthetic_world& w) {
         poland(w);
         to_retreat();
         click(30, 10);
       },
       4, 28, 10, error_line(98)},
      {"the defender retreats across a river",
       [&](synthetic_world& w) {
         poland(w);
         w.make_water_side(30, 10, 5);
         to_retreat();
         click(30, 10);
       },
       4, 29, 10, error_line(98)},
      {"the defender retreats into a neutral country",
       [&](synthetic_world& w) {
         poland(w);
         w.set_hex(29, 10, NATION_USSR, NATION_USSR);
         to_retreat();
         click(30, 10);
       },
       4, 29, 10, "You may only retreat into a friendly or enemy hex"},
      {"the defender retreats into the attacker's units",
       [&](synthetic_world& w) {
         poland(w);
         to_retreat();
         click(30, 10);
       },
       4, 31, 10, error_line(99)},
      {"a Polish unit retreats out of Poland",
       [&](synthetic_world& w) {
         poland(w);
         w.set_hex(29, 11, GER, GER);
         to_retreat();
         click(30, 10);
       },
       4, 29, 11, "Minor country units cannot leave their country"},
      {"a minor ally's unit retreats into its own hex another nation holds",
       [&](synthetic_world& w) {
         minor_ally_front(w);
         w.set_hex(29, 11, minor_ally, GBR);
         to_retreat();
         click(30, 10);
       },
       4, 29, 11, error_line(101)},
      {"a French unit retreats into a hex British units hold",
       [&](synthetic_world& w) {
         fresh_front(w, GER, FRA, true);
         usual_units(w, GER, FRA);
         w.place(29, 10, KIND_GROUND, GBR, 1);
         to_retreat();
         click(30, 10);
       },
       4, 29, 10, "Anglo-French cooperation prohibits this attrition retreat."},
      {"a minor ally's unit retreats into a hex its country may not enter",
       [&](synthetic_world& w) {
         minor_ally_front(w);
         w.set_hex(29, 11, GER, GER);
         to_retreat();
         click(30, 10);
       },
       4, 29, 11, "This minor allied unit cannot advance into this hex"},
      {"a German unit retreats into neutral Vichy France",
       [&](synthetic_world& w) {
         fresh_front(w, GBR, GER, true);
         usual_units(w, GBR, GER);
         w.set_hex(29, 11, NATION_VICHY, NATION_VICHY);
         to_retreat();
         click(30, 10);
       },
       4, 29, 11, error_line(102)},
      {"the attacker advances with the defender's unit",
       [&](synthetic_world& w) {
         poland(w);
         retreated_to(29, 10);
       },
       5, 29, 10, "Choose a marked unit"},
      {"the attacker advances with a committed unit beside no emptied hex",
       [&](synthetic_world& w) {
         poland(w);
         polish_hex(w, 30, 12, 1);
         w.set_hex(31, 12, GER, GER);
         w.place(31, 12, KIND_GROUND, GER, 2);
         retreated_to(29, 10);
       },
       5, 31, 12, error_line(103)},
      {"a third unit advances into the emptied hex",
       [&](synthetic_world& w) {
         fresh_front(w, GER, POL);
         w.place(30, 10, KIND_GROUND, POL, 1);
         w.place(30, 10, KIND_GROUND, POL, 2);
         for (int i = 0; i < 3; ++i) w.place(31, 10, KIND_GROUND, GER, 4);
         retreated_to(29, 10);
         click(31, 10);
         click(31, 10);
       },
       5, 31, 10, error_line(104)},
      {"a committed unit out of supply advances",
       [&](synthetic_world& w) {
         poland(w);
         w.place(31, 10, KIND_GROUND, GER, 2)->supply = SUPPLY_OUT;
         retreated_to(29, 10);
       },
       5, 31, 10, error_line(105)},
      {"a French unit advances into the hex a British unit entered",
       [&](synthetic_world& w) {
         fresh_front(w, GBR, GER, true);
         nation_table[FRA].option_west = OPTION_ATTRITION;
         w.place(30, 10, KIND_GROUND, GER, 1);
         w.place(30, 10, KIND_GROUND, GER, 2);
         w.place(31, 10, KIND_GROUND, GBR, 6);
         w.set_hex(30, 9, FRA, FRA);
         w.place(30, 9, KIND_GROUND, FRA, 6);
         retreated_to(29, 10);
         click(31, 10);
       },
       5, 30, 9, error_line(106)},
      {"the defender ends his retreat with a unit left and keeps it",
       [&](synthetic_world& w) {
         poland(w);
         to_retreat();
       },
       4, 0, 0, mess_line(47), "dn"},
      {"the attacker ends his advance with the emptied hex still empty",
       [&](synthetic_world& w) {
         poland(w);
         retreated_to(29, 10);
       },
       5, 0, 0, mess_line(49), "d"},
  };
  record_message_lines();
  for (const row& r : table) {
    synthetic_world fresh;
    r.play(fresh);
    ASSERT_EQ(work->attrition_stage, r.stage) << r.what;
    const std::string before = front_state();
    shown_lines.clear();
    if (r.keys) {
      for (const char* k = r.keys; *k; ++k) queue_key(*k, 0);
      run_event_loop();
    } else {
      click(r.x, r.y);
    }
    EXPECT_TRUE(std::find(shown_lines.begin(), shown_lines.end(), r.line) != shown_lines.end())
        << r.what << ": " << (shown_lines.empty() ? "nothing shown" : shown_lines.front());
    EXPECT_EQ(front_state(), before) << r.what;
  }
}

// The defender's click gives up the top unit of the hex, which must be one
// of his ground units: a counter over it is refused with its line, and the
// right button, turning the stack, brings the ground unit under it up.
TEST_F(attrition, APersonDefendingBringsTheGroundUnitToTheTopBeforeGivingItUp) {
  struct row {
    const char* what;
    int kind, nation;  // the counter lying over the Polish units
    std::string line;
  };
  const row table[] = {
      {"his own air unit", KIND_AIR, NATION_POLAND, "Select a ground unit for attrition resolution"},
      {"the attacker's air base", KIND_AIR_BASE, NATION_GERMANY,
       "Choose a ground unit of the defender in a marked hex of this front"},
  };
  record_message_lines();
  for (const row& r : table) {
    SCOPED_TRACE(r.what);
    synthetic_world w;
    fresh_front(w, NATION_GERMANY, NATION_POLAND);
    usual_units(w, NATION_GERMANY, NATION_POLAND);
    stack_rec* bottom = hex_at(30, 10).units->next;
    stack_rec* counter = w.place(30, 10, r.kind, r.nation, 1);
    roll(3);
    ASSERT_EQ(work->attrition_stage, 2);
    const std::string before = front_state();
    shown_lines.clear();
    click(30, 10);
    EXPECT_TRUE(std::find(shown_lines.begin(), shown_lines.end(), r.line) != shown_lines.end())
        << (shown_lines.empty() ? "nothing shown" : shown_lines.front());
    EXPECT_EQ(front_state(), before) << "nothing given up";
    step_dispatch.hex_click(1, 30, 10, 2);  // the right button
    ASSERT_EQ(hex_at(30, 10).units, bottom) << "the bottom unit comes to the top";
    click(30, 10);
    EXPECT_EQ(w.where(bottom), "pool 15/0") << "the unit brought up is given up";
    EXPECT_EQ(w.where(counter), "hex 30,10");
    EXPECT_EQ(work->units_to_lose, 0);
    EXPECT_EQ(work->attrition_stage, 3) << "the attacker names the hex next";
    EXPECT_STREQ(message_line_text, "Attacker: Select up to 1 adjacent hex(es) that the defender must retreat from");
  }
}

// The defender who picked the unit to retreat may put it back by clicking
// its hex again, and then picks it (or another) anew.
TEST_F(attrition, TheDefenderPutsBackTheUnitPickedToRetreat) {
  synthetic_world w;
  fresh_front(w, NATION_GERMANY, NATION_POLAND);
  usual_units(w, NATION_GERMANY, NATION_POLAND);
  stack_rec* retreating = hex_at(30, 10).units->next;
  to_retreat();
  ASSERT_EQ(work->attrition_stage, 4);
  click(30, 10);
  ASSERT_EQ(work->selected_unit, retreating);
  EXPECT_EQ(retreating->outline, 1);
  record_message_lines();
  click(30, 10);
  EXPECT_EQ(work->selected_unit, nullptr);
  EXPECT_EQ(retreating->outline, 0);
  EXPECT_EQ(w.where(retreating), "hex 30,10");
  EXPECT_EQ(work->attrition_stage, 4);
  ASSERT_FALSE(shown_lines.empty());
  EXPECT_EQ(shown_lines.back(), "Choose a marked hex to retreat from.");
  click(29, 10);
  EXPECT_EQ(w.where(retreating), "hex 30,10") << "with no unit picked a click away from the hex moves nothing";
  click(30, 10);
  click(29, 10);
  EXPECT_EQ(w.where(retreating), "hex 29,10");
  EXPECT_EQ(work->attrition_stage, 5) << "the attacker advances next";
}

// Each front resolved opens with a notice naming it when the side has more
// than one, in the game's own words for the Soviet Union or Italy fighting
// alone, and in a minor's sub-turn with the minor's name.
TEST_F(attrition, EachFrontOpensWithItsNotice) {
  constexpr int GER = NATION_GERMANY, ITA = NATION_ITALY, GBR = NATION_BRITAIN, USSR = NATION_USSR;
  constexpr int hungary = 12;
  auto not_allied = [](int a, int b) {
    nation_table[a].relation[b] &= static_cast<std::uint8_t>(~REL_STATE_MASK);
    nation_table[b].relation[a] &= static_cast<std::uint8_t>(~REL_STATE_MASK);
  };
  // A front at row y: the attacker's units in (31, y) beside the
  // defender's 1 in (30, y).
  auto front = [](synthetic_world& w, int y, unsigned bit, int attacker, int defender, int factors) {
    w.set_hex(30, y, defender, defender);
    w.set_land_fronts(30, y, bit);
    w.place(30, y, KIND_GROUND, defender, 1);
    w.set_hex(31, y, attacker, attacker);
    w.place(31, y, KIND_GROUND, attacker, factors);
  };
  struct row {
    const char* what;
    int side;
    std::function<void(synthetic_world&)> shape;  // the first front loses nothing, the second a unit
    std::vector<std::string> notices;
  };
  const row table[] = {
      {"the USSR at war with Germany but not Britain's ally", SIDE_ALLIES,
       [&](synthetic_world& w) {
         not_allied(USSR, GBR);
         nation_table[USSR].option_east = nation_table[GBR].option_west = OPTION_ATTRITION;
         front(w, 10, FRONT_EAST, USSR, GER, 3);
         front(w, 20, FRONT_WEST, GBR, GER, 12);
       },
       {"Russian Attrition on the Eastern Front", "Allied Attrition of the Western Front"}},
      {"Italy at war with Britain but not Germany's ally", SIDE_AXIS,
       [&](synthetic_world& w) {
         not_allied(GER, ITA);
         nation_table[GER].option_east = nation_table[ITA].option_med = OPTION_ATTRITION;
         front(w, 10, FRONT_EAST, GER, USSR, 3);
         front(w, 20, FRONT_MED, ITA, GBR, 12);
       },
       {"Axis Attrition of the Eastern Front", "Italian Attrition on the Mediterranean Front"}},
      {"Hungary's own sub-turn", SIDE_AXIS,
       [&](synthetic_world& w) {
         w.set_order(hungary, ORDER_AXIS_MINOR);
         w.set_status(hungary, STATUS_MINOR_ALLY);
         w.allied(hungary, GER);
         w.at_war(hungary, USSR);
         nation_table[hungary].option_east = nation_table[hungary].option_west = OPTION_ATTRITION;
         front(w, 10, FRONT_EAST, hungary, USSR, 3);
         front(w, 20, FRONT_WEST, hungary, GBR, 12);
         w.at_war(hungary, GBR);
         work->minor_subturns = 1;
         work->subturn_index = 0;
         work->subturn_nations[0] = hungary;
       },
       {"Hungarian Attrition of the Eastern Front", "Hungarian Attrition of the Western Front"}},
  };
  char kept_adjective[NATION_ADJECTIVE_BYTES];
  std::memcpy(kept_adjective, nation_adjectives[hungary], sizeof kept_adjective);
  std::snprintf(nation_adjectives[hungary], sizeof kept_adjective, "Hungarian");
  for (const row& r : table) {
    SCOPED_TRACE(r.what);
    synthetic_world w;
    w.standard_alignments();
    set_work_buffer(WORKBUF_NONE);
    work = alloc_movement_work();
    phasing_side = r.side;
    r.shape(w);
    // Each notice read off the screen as it stands (the die's rolls show
    // between them), then closed as a person closes it.
    std::vector<std::string> read;
    bool answered = false;
    replaying_input = 0;
    on_next_pumps([&] {
      if (dialog_mode != DIALOG_MESSAGE) {
        answered = false;
        return false;
      }
      if (answered) return false;
      for (const std::string& notice : r.notices)
        if (box_line_shows(0, notice)) read.push_back(notice);
      host_queue_key('o', 0);
      answered = true;
      return false;
    });
    set_mode(MODE_COMBAT, SUB_COMBAT_ATTRITION_LATE);
    dice({6, 3});
    start_attrition_combat();
    replaying_input = 1;
    on_next_pumps([] { return true; });
    EXPECT_EQ(read, r.notices);
    EXPECT_EQ(work->option_index, 1) << "the second front under way";
    EXPECT_EQ(work->attrition_stage, 2) << "its defender owes a unit";
  }
  std::memcpy(nation_adjectives[hungary], kept_adjective, sizeof kept_adjective);
}

}  // namespace
