// Conquest at the close of combat: capitals taken and lost, the recapture
// bookkeeping of minors, the Italian surrender, the special territories
// with Britain's losses, and the end of the game.
#include <gtest/gtest.h>

#include <cstring>

#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/work_buffer.h"
#include "strategy/conquest/conquest.h"
#include "strategy/conquest/italian_surrender.h"
#include "strategy/conquest/special_territories.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/sound.h"

namespace {

// The synthetic map is filled with neutral hexes, so only the hexes a test fills itself carry a
// nation. The recapture tables and Britain's loss flags are zeroed because they are globals that
// outlive a test.
class conquest : public ui_test {
 protected:
  synthetic_world world;

  void SetUp() override {
    ui_test::SetUp();
    world.standard_alignments();
    std::memset(minor_conqueror, 0, sizeof minor_conqueror);
    std::memset(minor_recapture_state, 0, sizeof minor_recapture_state);
    britain_loss_flags = 0;
    computer_control = 0;
    first_side = SIDE_ALLIES;
    turn_number = 5;
    sw_asw = 0;
    // Every nation gets the name Nation<n>, so any message built from a name reads that way, as
    // the recapture message test expects.
    for (int n = 1; n < NATION_COUNT; ++n) std::snprintf(nation_names[n], NATION_NAME_BYTES, "Nation%d", n);
    // Everything else neutral and quiet: no hex held by an Axis major.
    world.fill(0, 0, MAP_COLUMNS - 1, MAP_ROWS - 1, NATION_NOBODY, NATION_NOBODY);
  }
  // Scripted die rolls are cleared so that a roll one test leaves unused cannot feed the next
  // test.
  void TearDown() override {
    set_work_buffer(WORKBUF_NONE);
    clear_scripted_rolls();
    ui_test::TearDown();
  }
  // The close of combat of the given side's turn with the capitals taken in it.
  void close_combat(int side, std::initializer_list<std::pair<int, int>> captures) {
    // Each call allocates a fresh movement work record and zeroes its captured-capital table. It
    // then fills in only the listed pairs, so any capital not listed counts as not captured, and
    // runs the checks with the given side phasing.
    phasing_side = side;
    movement_work_rec* work = alloc_movement_work();
    std::memset(work->capital_captured_by, 0, sizeof work->capital_captured_by);
    for (auto [nation, taker] : captures) work->capital_captured_by[nation] = static_cast<std::uint8_t>(taker);
    end_turn_conquest_checks();
  }
  const nation_rec& nation(int n) { return nation_table[n]; }
};

// Nation codes used for a minor and for that minor's own minor ally. Each is filled into its own
// block of hexes by the tests that use them.
constexpr int MINOR = 9, MINOR_ALLY_OF_MINOR = 8;

// Germany, at war with the minor, takes its capital. The minor's ally is occupied by the minor, so
// it falls with it: both defending units go to their pools, 9/0 and 8/0, and the minor's hexes
// pass to Germany.
TEST_F(conquest, TakingAMinorsCapitalConquersItAndClearsItsUnitsAndItsAlliesFromTheMap) {
  world.fill(18, 6, 22, 10, MINOR, MINOR);
  world.at_war(NATION_GERMANY, MINOR);
  nation_table[MINOR].brps = 30;
  nation_table[MINOR].brp_base = 30;
  nation_table[MINOR].growth_rate = 10;
  stack_rec* defender = world.place(21, 9, KIND_GROUND, MINOR, 3);
  world.fill(23, 6, 24, 8, MINOR_ALLY_OF_MINOR, MINOR_ALLY_OF_MINOR);
  world.set_status(MINOR_ALLY_OF_MINOR, STATUS_MINOR_ALLY);
  nation_table[MINOR_ALLY_OF_MINOR].occupier = MINOR;
  stack_rec* ally_unit = world.place(23, 7, KIND_GROUND, MINOR_ALLY_OF_MINOR, 2);
  world.place(20, 8, KIND_GROUND, NATION_GERMANY, 4);
  set_hex_controller(hex_at(20, 8), NATION_GERMANY);

  dialog_answers answers;
  close_combat(SIDE_AXIS, {{MINOR, NATION_GERMANY}});

  EXPECT_EQ(nation(MINOR).status, STATUS_CONQUERED);
  EXPECT_EQ(nation(MINOR).occupier, NATION_GERMANY);
  EXPECT_EQ(nation(MINOR).setup_order, ORDER_CONQUERED_IN_AXIS_TURN);
  EXPECT_EQ(nation(MINOR).brps, 0);
  EXPECT_EQ(nation(MINOR).growth_rate, 0);
  EXPECT_EQ(relation_state(NATION_GERMANY, MINOR), 3) << "neither at war nor allied any more";
  EXPECT_EQ(world.where(defender), "pool 9/0");
  EXPECT_EQ(world.where(ally_unit), "pool 8/0");
  EXPECT_EQ(hex_controller(hex_at(19, 7)), NATION_GERMANY);
  EXPECT_EQ(minor_conqueror[MINOR], NATION_GERMANY);
  EXPECT_EQ(answers.count(shown_kind::notice), 1) << "the fall is announced";
  EXPECT_TRUE(world.every_unit_listed_once());
}

// Without at_war between Germany and the minor, the capture is ignored and the status stays
// STATUS_NONE.
TEST_F(conquest, ACapitalTakenByANationNotAtWarWithTheOwnerChangesNothing) {
  world.fill(18, 6, 22, 10, MINOR, MINOR);
  close_combat(SIDE_AXIS, {{MINOR, NATION_GERMANY}});
  EXPECT_EQ(nation(MINOR).status, STATUS_NONE);
}

// A major keeps its next turn to take its capital back; it falls at the
// close of its own combat phase otherwise.
TEST_F(conquest, AMajorFallsAfterItsOwnTurnUnlessItRetakesItsCapital) {
  // own_side takes the order value as a side, and the expected set-up order at the end compares it
  // with SIDE_ALLIES. These rows rely on each major's order code matching its side's code.
  struct {
    int major, order, taker;
    bool retaken;
  } const cases[] = {
      {NATION_BRITAIN, ORDER_ALLIED_MAJOR, NATION_GERMANY, false},
      {NATION_BRITAIN, ORDER_ALLIED_MAJOR, NATION_GERMANY, true},
      {NATION_ITALY, ORDER_AXIS_MAJOR, NATION_BRITAIN, false},
      {NATION_ITALY, ORDER_AXIS_MAJOR, NATION_BRITAIN, true},
      {NATION_GERMANY, ORDER_AXIS_MAJOR, NATION_USSR, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "nation " << c.major << (c.retaken ? ", retaken" : ", not retaken"));
    const int taking_side = c.order == ORDER_ALLIED_MAJOR ? SIDE_AXIS : SIDE_ALLIES;
    const int own_side = c.order;
    // Status, order, war and map are set again at the start of each row, because the world and the
    // nation table are shared across the rows.
    world.set_status(c.major, STATUS_NONE);
    world.set_order(c.major, c.order);
    world.at_war(c.major, c.taker);
    world.fill(10, 8, 13, 12, c.major, c.major);
    dialog_answers answers;
    close_combat(taking_side, {{c.major, c.taker}});
    // After the capturing side's combat, the capital is lost but the nation still stands, with its
    // taker recorded as occupier.
    EXPECT_EQ(nation(c.major).status, STATUS_CAPITAL_LOST);
    EXPECT_EQ(nation(c.major).occupier, c.taker);
    EXPECT_EQ(answers.shown.size(), 0u) << "nothing is announced yet";

    // In its own turn the owner either retakes its capital, listed as a capture by itself, or
    // captures nothing.
    if (c.retaken)
      close_combat(own_side, {{c.major, c.major}});
    else
      close_combat(own_side, {});
    EXPECT_EQ(nation(c.major).status, c.retaken ? STATUS_NONE : STATUS_CONQUERED);
    if (!c.retaken) {
      EXPECT_EQ(nation(c.major).setup_order,
                own_side == SIDE_ALLIES ? ORDER_CONQUERED_IN_ALLIED_TURN : ORDER_CONQUERED_IN_AXIS_TURN);
      EXPECT_GE(answers.count(shown_kind::notice), 1);
    }
  }
}

// The USSR falls by its own collapse, never by the loss of Moscow.
TEST_F(conquest, TheUssrIsNotConqueredByTheCaptureOfItsCapital) {
  // Moscow is taken in the Axis turn and the Soviet turn passes without a retake, yet the status
  // and set-up order stay as they were.
  world.fill(30, 5, 40, 12, NATION_USSR, NATION_USSR);
  dialog_answers answers;
  close_combat(SIDE_AXIS, {{NATION_USSR, NATION_GERMANY}});
  close_combat(SIDE_ALLIES, {});
  EXPECT_EQ(nation(NATION_USSR).status, STATUS_NONE);
  EXPECT_EQ(nation(NATION_USSR).setup_order, ORDER_ALLIED_MAJOR);
}

// turn_number 8 + season picks the season. With the USA neutral, Britain's fall cuts sw_asw to a
// value for that season: in season 0, 8 becomes 2, and in season 3, 9 stays 9.
TEST_F(conquest, BritainFallingBeforeTheUsaJoinsCutsTheAswBySeason) {
  struct {
    int season, asw_before, asw_after;
  } const cases[] = {{0, 8, 2}, {1, 9, 4}, {2, 9, 6}, {3, 9, 9}};
  world.set_order(NATION_USA, ORDER_NEUTRAL);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.season);
    world.set_status(NATION_BRITAIN, STATUS_NONE);
    turn_number = 8 + c.season;
    sw_asw = c.asw_before;
    dialog_answers answers;
    conquer_nation(NATION_BRITAIN, NATION_GERMANY, 0);
    EXPECT_EQ(sw_asw, c.asw_after);
  }
}

// Losing an activated minor costs the activating major the minor's whole base: 100 - 12 = 88.
// Losing Italy costs half of its 75 base, truncated to 37, which leaves 51.
TEST_F(conquest, TheActivatingMajorPaysForLosingItsAlly) {
  world.set_status(MINOR, STATUS_MINOR_ALLY);
  nation_table[MINOR].activating_major = NATION_GERMANY;
  nation_table[MINOR].brp_base = 12;
  nation_table[NATION_GERMANY].brps = 100;
  nation_table[NATION_ITALY].activating_major = NATION_GERMANY;
  nation_table[NATION_ITALY].brp_base = 75;
  dialog_answers answers;
  conquer_nation(MINOR, NATION_BRITAIN, 0);
  EXPECT_EQ(nation(NATION_GERMANY).brps, 88);
  conquer_nation(NATION_ITALY, NATION_BRITAIN, 0);
  EXPECT_EQ(nation(NATION_GERMANY).brps, 88 - 37) << "half a major's base, truncated";
}

// Two objective hexes and two 1-factor Soviet pool units. The second pool unit ends at 31,6 and
// the first at 34,7, and the garrison placed gets nationality and controller 0.
TEST_F(conquest, TheUssrConqueredWithTheGarrisonFlagGarrisonsItsObjectives) {
  world.fill(30, 5, 35, 9, NATION_USSR, NATION_USSR);
  hex_at(34, 7).terrain_word |= HEX_OBJECTIVE;
  hex_at(31, 6).terrain_word |= HEX_OBJECTIVE;
  stack_rec* first = world.pool_unit(NATION_USSR, 3, KIND_GROUND, 1);
  stack_rec* second = world.pool_unit(NATION_USSR, 3, KIND_GROUND, 1);
  place_soviet_garrisons();
  EXPECT_EQ(world.where(second), "hex 31,6");
  EXPECT_EQ(world.where(first), "hex 34,7");
  EXPECT_EQ(second->nationality, 0);
  EXPECT_EQ(second->controller, 0);
  place_soviet_garrison(30, 5);  // the pool is empty now: nothing happens
  EXPECT_EQ(hex_at(30, 5).units, nullptr);
  EXPECT_TRUE(world.every_unit_listed_once());
}

// The state of a minor's recapture moves with each change of hands of its
// capital; in the second player turn of a Winter it goes to 3.
TEST_F(conquest, RecaptureBookkeepingFollowsEachChangeOfHands) {
  // Each row sets the minor's conqueror, its recapture state, the turn and the phasing side, then
  // Germany takes the capital. Italy is the occupier with 50 BRPs and the minor's base is 12, so a
  // row that makes the occupier pay leaves 50 - 12 = 38.
  struct {
    const char* what;
    int conqueror, state, turn, phasing;
    int conqueror_after, state_after, occupier_brps_after;
  } const cases[] = {
      {"first taker recorded", 0, 0, 5, SIDE_ALLIES, NATION_GERMANY, 0, 50},
      {"state 0 records the new holder", NATION_BRITAIN, 0, 5, SIDE_ALLIES, NATION_GERMANY, 0, 50},
      {"state 1 goes to 2", NATION_BRITAIN, 1, 5, SIDE_ALLIES, NATION_BRITAIN, 2, 50},
      {"state 2 goes back to 1", NATION_BRITAIN, 2, 5, SIDE_ALLIES, NATION_BRITAIN, 1, 50},
      {"state 3: the occupier pays", NATION_BRITAIN, 3, 5, SIDE_ALLIES, NATION_BRITAIN, 1, 38},
      {"winter's second turn", NATION_BRITAIN, 1, 7, SIDE_AXIS, NATION_BRITAIN, 3, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    minor_conqueror[MINOR] = c.conqueror;
    minor_recapture_state[MINOR] = c.state;
    turn_number = c.turn;
    phasing_side = c.phasing;
    nation_table[MINOR].occupier = NATION_ITALY;
    nation_table[MINOR].brp_base = 12;
    nation_table[NATION_ITALY].brps = 50;
    update_minor_recapture(MINOR, NATION_GERMANY);
    EXPECT_EQ(minor_conqueror[MINOR], c.conqueror_after);
    EXPECT_EQ(minor_recapture_state[MINOR], c.state_after);
    EXPECT_EQ(nation(NATION_ITALY).brps, c.occupier_brps_after);
  }
  update_minor_recapture(NATION_ITALY, NATION_BRITAIN);
  EXPECT_EQ(minor_conqueror[NATION_ITALY], 0) << "majors are not tracked";
}

// Recapture state 3 at the close of the Axis combat: Germany, the recorded conqueror, pays the
// minor's base of 15, so 40 - 15 = 25. The state returns to 1 and the conqueror becomes Britain,
// the occupier.
TEST_F(conquest, AConquerorThatFailsToRecaptureAMinorPaysItsBase) {
  minor_conqueror[MINOR] = NATION_GERMANY;
  minor_recapture_state[MINOR] = 3;
  nation_table[MINOR].occupier = NATION_BRITAIN;
  nation_table[MINOR].brp_base = 15;
  nation_table[NATION_GERMANY].brps = 40;
  dialog_answers answers;
  close_combat(SIDE_AXIS, {});
  EXPECT_EQ(nation(NATION_GERMANY).brps, 25);
  EXPECT_EQ(minor_recapture_state[MINOR], 1);
  EXPECT_EQ(minor_conqueror[MINOR], NATION_BRITAIN);
  std::snprintf(nation_names[NATION_GERMANY], NATION_NAME_BYTES, "Germany");
  std::snprintf(nation_names[MINOR], NATION_NAME_BYTES, "Nation%d", MINOR);
  ASSERT_EQ(answers.message_screens().size(), 1u);
  std::snprintf(nation_names[NATION_GERMANY], NATION_NAME_BYTES, "Nation5");
  EXPECT_EQ(answers.message_screens()[0], screen_of_message_box("Nation5 has lost 15 brps by failing to recapture Nation9"));
}

// Italy with an Allied unit ashore on its mainland, no Axis major in North
// Africa, Sicily in Allied hands and the Allies first in the turn.
class italian_surrender : public conquest {
 protected:
  // Italy fills a block, and Sicily in rows 29 and 30 is British-held. A British ground unit
  // stands on the Allied-controlled mainland hex 17,21. Nation 29 fills the North African block
  // with one unit of its own, so no Axis major stands there.
  void SetUp() override {
    conquest::SetUp();
    world.fill(14, 20, 20, 28, NATION_ITALY, NATION_ITALY);
    // Sicily, in Allied hands.
    for (int x : {17, 18, 19}) world.set_hex(x, 29, NATION_ITALY, NATION_BRITAIN);
    for (int x : {18, 19, 20}) world.set_hex(x, 30, NATION_ITALY, NATION_BRITAIN);
    set_hex_controller(hex_at(17, 21), NATION_BRITAIN);
    world.place(17, 21, KIND_GROUND, NATION_BRITAIN, 4);
    world.fill(20, 33, 26, 36, 29, 29);
    world.place(20, 36, KIND_GROUND, 29, 1);
    // Turn 16, the Allies first and the Axis phasing: every condition of italian_surrender_due
    // holds from the start.
    turn_number = 16;
    first_side = SIDE_ALLIES;
    phasing_side = SIDE_AXIS;
  }
};

// Each condition is broken and then restored in turn. A German unit in North Africa counts only
// while Germany controls it, so giving it controller 29 lifts the block.
TEST_F(italian_surrender, IsDueOnlyWhenEveryConditionHolds) {
  EXPECT_TRUE(italian_surrender_due());
  turn_number = 15;
  EXPECT_FALSE(italian_surrender_due()) << "never before turn 16";
  turn_number = 16;
  first_side = SIDE_AXIS;
  EXPECT_FALSE(italian_surrender_due()) << "only when the Allies moved first";
  first_side = SIDE_ALLIES;
  stack_rec* afrika = world.place(20, 35, KIND_GROUND, NATION_GERMANY, 4);
  EXPECT_FALSE(italian_surrender_due()) << "an Axis major still in North Africa";
  afrika->controller = 29;
  EXPECT_TRUE(italian_surrender_due());
  set_hex_controller(hex_at(18, 29), NATION_GERMANY);
  EXPECT_FALSE(italian_surrender_due()) << "Axis majors in Sicily and on the mainland (Italy itself)";
  // Britain takes these eight mainland hexes around 15,25, which lets the surrender fall due with
  // a German hex still in Sicily. Germany retaking 15,25 blocks it again.
  for (auto [x, y] : {std::pair{15, 24}, {16, 24}, {14, 25}, {15, 25}, {15, 26}, {16, 26}, {15, 23}, {16, 22}})
    set_hex_controller(hex_at(x, y), NATION_BRITAIN);
  EXPECT_TRUE(italian_surrender_due()) << "Sicily partly Axis but the mainland groups free";
  set_hex_controller(hex_at(15, 25), NATION_GERMANY);
  EXPECT_FALSE(italian_surrender_due()) << "Axis majors in both Sicily and the mainland";
  // With Sicily British again, 17,21 is given back to Italy, which leaves no Allied-held Italian
  // hex with a ground unit.
  set_hex_controller(hex_at(18, 29), NATION_BRITAIN);
  set_hex_controller(hex_at(17, 21), NATION_ITALY);
  EXPECT_FALSE(italian_surrender_due()) << "no Allied-held Italian hex with a ground unit";
}

// Minor 30, occupied by Italy, passes to Germany with it. Italian-controlled hexes become German
// while 17,21 stays British, and the Italian unit goes to its pool.
TEST_F(italian_surrender, ItalyPassesItsHoldingsToGermanyAndIsConquered) {
  minor_conqueror[30] = NATION_ITALY;
  nation_table[30].occupier = NATION_ITALY;
  stack_rec* italian = world.place(16, 25, KIND_GROUND, NATION_ITALY, 3);
  dialog_answers answers;
  close_combat(SIDE_AXIS, {});
  EXPECT_EQ(nation(NATION_ITALY).status, STATUS_CONQUERED);
  EXPECT_EQ(nation(NATION_ITALY).occupier, NATION_GERMANY);
  EXPECT_EQ(nation(NATION_ITALY).setup_order, ORDER_CONQUERED_IN_AXIS_TURN);
  EXPECT_EQ(hex_controller(hex_at(15, 25)), NATION_GERMANY);
  EXPECT_EQ(hex_controller(hex_at(17, 21)), NATION_BRITAIN);
  EXPECT_EQ(nation(30).occupier, NATION_GERMANY);
  EXPECT_EQ(minor_conqueror[30], NATION_GERMANY);
  EXPECT_EQ(world.where(italian), "pool 6/0");
  EXPECT_EQ(answers.count(shown_kind::question), 0) << "no fleet in reach, so nothing to seize";
}

TEST_F(italian_surrender, AtTurn15NothingHappens) {
  turn_number = 15;
  close_combat(SIDE_AXIS, {});
  EXPECT_EQ(nation(NATION_ITALY).status, STATUS_NONE);
  EXPECT_EQ(hex_controller(hex_at(15, 25)), NATION_ITALY);
}

// The Axis seizes a die roll plus 2 factors, no more than stood in reach,
// and places them fleet by fleet in German-held ports.
TEST_F(italian_surrender, TheAxisSeizesPartOfTheFleetAndPlacesIt) {
  // MED marks a hex's water front as the Mediterranean. The German-held port and the sea hex with
  // the Italian fleet both get it.
  constexpr std::uint32_t MED = FRONT_MED << HEX_WATER_FRONT_SHIFT;
  hex_rec& port = hex_at(16, 24);
  set_hex_controller(port, NATION_GERMANY);
  port.terrain_word |= HEX_PORT;
  port.owner_word |= MED;
  hex_at(17, 25).owner_word |= MED;
  world.place(17, 25, KIND_NAVAL, NATION_ITALY, 4);
  // The area factors are stored after the 4-factor fleet is placed at 17,25 but before the two
  // pool fleets are made.
  store_italian_area_factors();
  world.pool_unit(NATION_ITALY, 5, KIND_NAVAL, 3);
  stack_rec* small = world.pool_unit(NATION_ITALY, 6, KIND_NAVAL, 2);
  // The mode and sub mode are set here so the test can check that the seizure returns to them
  // afterwards.
  current_mode = MODE_COMBAT;
  current_sub_mode = SUB_COMBAT_ATTRITION_LATE;
  // A scripted roll of 5 gives 5 + 2 = 7 factors, which is capped at the 4 in reach.
  const int die[] = {5};
  script_die_rolls(die, 1);

  init_sound();  // the error lines are timed by the game's 40 Hz tick
  dialog_answers answers;
  answers.numbers = {4, 1};
  // The click at 1,1 comes first, then the port twice. The hook feeds one click per wait, and only
  // in MODE_PLACE_SEIZED_FLEET; returning false leaves other waits to the dialog fixture.
  std::deque<std::pair<int, int>> clicks = {{1, 1}, {16, 24}, {16, 24}};
  answers.waiting = [&] {
    if (current_mode != MODE_PLACE_SEIZED_FLEET || clicks.empty()) return false;
    queue_hex_click(clicks.front().first, clicks.front().second);
    clicks.pop_front();
    return true;
  };
  offer_italian_fleet_seizure();
  shutdown_sound();

  EXPECT_EQ(current_mode, MODE_COMBAT) << "back to the step it came from";
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_ATTRITION_LATE);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(answers.count(shown_kind::number), 2);
  EXPECT_EQ(world.hex_factors(16, 24), std::vector<int>{3}) << "the largest pool fleet not above 4";
  EXPECT_EQ(port.units->controller, NATION_GERMANY);
  EXPECT_EQ(port.units->nationality, NATION_ITALY);
  EXPECT_EQ(world.where(small), "pool 6/6") << "nothing of 1 factor or less to place: the seizure ends";
  EXPECT_EQ(seized_factors_left, 0);
  ASSERT_FALSE(answers.message_screens().empty());
  EXPECT_EQ(answers.message_screens().front(),
            screen_of_message_box("The Axis Player seizes 4 factors of Italian Naval Units"))
      << "a roll of 5 + 2 capped at the 4 factors in reach";
  EXPECT_TRUE(world.every_unit_listed_once());
}

// Britain pays once for each loss, never below 0.
TEST_F(conquest, GibraltarAndSuezCostBritainOnceEach) {
  // Each loss costs Britain 25 BRPs, floored at 0, so 20 becomes 0. britain_loss_flags gains 1 for
  // Gibraltar and 2 for Suez with Alexandria, which makes a second charge for either a no-op.
  nation_table[NATION_BRITAIN].brps = 20;
  set_hex_controller(hex_at(4, 26), NATION_GERMANY);
  dialog_answers answers;
  britain_gibraltar_suez_losses();
  EXPECT_EQ(nation(NATION_BRITAIN).brps, 0);
  EXPECT_EQ(britain_loss_flags, 1);
  nation_table[NATION_BRITAIN].brps = 20;
  britain_gibraltar_suez_losses();
  EXPECT_EQ(nation(NATION_BRITAIN).brps, 20) << "a second fall costs nothing";
  set_hex_controller(hex_at(31, 37), NATION_ITALY);
  britain_gibraltar_suez_losses();
  EXPECT_EQ(nation(NATION_BRITAIN).brps, 20) << "Alexandria alone is not enough";
  set_hex_controller(hex_at(33, 38), NATION_ITALY);
  britain_gibraltar_suez_losses();
  EXPECT_EQ(nation(NATION_BRITAIN).brps, 0);
  EXPECT_EQ(britain_loss_flags, 3);
  ASSERT_EQ(answers.message_screens().size(), 2u);
  EXPECT_EQ(answers.message_screens()[0],
            screen_of_message_box("Britain loses 25 BRPS because the Gibraltar has fallen"));
  EXPECT_EQ(answers.message_screens()[1],
            screen_of_message_box("Britain loses 25 BRPS because the Suez and Alexandria have fallen"));
}

// Egypt stands on four British-occupied hexes. After each of the first four checks one more hex
// goes to Italy, and only the fifth check, with all four Italian, conquers Egypt with Italy as
// occupier.
TEST_F(conquest, EgyptPassesToTheAxisOnlyWithAllFourHexes) {
  constexpr int EGYPT = 30;
  nation_table[EGYPT].occupier = NATION_BRITAIN;
  const int hexes[4][2] = {{33, 37}, {31, 37}, {33, 38}, {32, 38}};
  for (auto [x, y] : hexes) world.set_hex(x, y, EGYPT, NATION_BRITAIN);
  dialog_answers answers;
  for (int taken = 0; taken < 4; ++taken) {
    britain_gibraltar_suez_losses();
    EXPECT_NE(nation(EGYPT).status, STATUS_CONQUERED) << taken << " hexes taken";
    set_hex_controller(hex_at(hexes[taken][0], hexes[taken][1]), NATION_ITALY);
  }
  britain_gibraltar_suez_losses();
  EXPECT_EQ(nation(EGYPT).status, STATUS_CONQUERED);
  EXPECT_EQ(nation(EGYPT).occupier, NATION_ITALY);
}

// The first call changes nothing, because the USSR neither controls a hex of either nation nor has
// a unit in one.
TEST_F(conquest, PendingSovietDeclarationsClearOnceTheUssrHoldsSomethingThere) {
  world.fill(18, 6, 22, 10, MINOR, MINOR);
  world.fill(23, 6, 24, 8, MINOR_ALLY_OF_MINOR, MINOR_ALLY_OF_MINOR);
  nation_table[MINOR].dow_capture_flag = 1;
  nation_table[MINOR_ALLY_OF_MINOR].dow_capture_flag = 1;
  clear_ussr_dow_pending();
  EXPECT_EQ(nation(MINOR).dow_capture_flag, 1);
  set_hex_controller(hex_at(19, 7), NATION_USSR);
  world.place(24, 8, KIND_GROUND, NATION_USSR, 2);
  clear_ussr_dow_pending();
  EXPECT_EQ(nation(MINOR).dow_capture_flag, 0) << "a hex taken";
  EXPECT_EQ(nation(MINOR_ALLY_OF_MINOR).dow_capture_flag, 0) << "a Soviet unit stands there";
}

// Air units are skipped even when outlined, and the unoutlined American unit in 12,20 is passed
// over reading down the stack. Once the Soviet unit at 12,5 is outlined it is found instead, ahead
// of 12,20.
TEST_F(conquest, TheFirstOutlinedGroundUnitInMapOrderAndTheAttackedMarks) {
  EXPECT_EQ(first_outlined_ground_controller(), 0);
  world.place(12, 3, KIND_AIR, NATION_BRITAIN, 4)->outline = 1;
  stack_rec* later = world.place(12, 20, KIND_GROUND, NATION_FRANCE, 2);
  later->outline = 1;
  world.place(12, 20, KIND_GROUND, NATION_USA, 2);
  EXPECT_EQ(first_outlined_ground_controller(), NATION_FRANCE) << "air units do not count; the stack is read down";
  world.place(12, 5, KIND_GROUND, NATION_USSR, 2)->outline = 1;
  EXPECT_EQ(first_outlined_ground_controller(), NATION_USSR);
  // Two distant hexes are marked so the test shows the clearing reaches across the map.
  hex_at(3, 4).owner_word |= HEX_ATTACKED;
  hex_at(40, 30).owner_word |= HEX_ATTACKED;
  clear_attacked_marks();
  EXPECT_FALSE(hex_at(3, 4).owner_word & HEX_ATTACKED);
  EXPECT_FALSE(hex_at(40, 30).owner_word & HEX_ATTACKED);
}

// With minor_subturns set, the checks do nothing, even though Germany, at war with the minor, took
// its capital.
TEST_F(conquest, NothingIsCheckedDuringAMinorAllysOwnMovement) {
  world.fill(18, 6, 22, 10, MINOR, MINOR);
  world.at_war(NATION_GERMANY, MINOR);
  movement_work_rec* work = alloc_movement_work();
  work->minor_subturns = 1;
  work->capital_captured_by[MINOR] = NATION_GERMANY;
  phasing_side = SIDE_AXIS;
  end_turn_conquest_checks();
  EXPECT_EQ(nation(MINOR).status, STATUS_NONE);
}

}  // namespace
