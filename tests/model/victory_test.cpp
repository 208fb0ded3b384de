// Grading the end of the game: objectives counted for each side, the
// victory level of each scenario and the conditions that end the game.
#include <gtest/gtest.h>

#include "game/game_start.h"
#include "model/rules/victory.h"
#include "model/state/game_state.h"
#include "model/state/idle.h"
#include "tests/support/synthetic_world.h"

namespace {

// Puts a hex under one nation, passed as both nation arguments of set_hex, and sets its
// HEX_OBJECTIVE bit so objective counting sees it.
void add_objective(synthetic_world& w, int x, int y, int controller) {
  w.set_hex(x, y, controller, controller);
  hex_at(x, y).terrain_word |= HEX_OBJECTIVE;
}

}  // namespace

TEST(VictoryLevels, ObjectiveScenariosGradeTheWinnersOwnMargin) {
  struct row {
    int scenario_number, axis, allies, level;
  } const rows[] = {
      {SCENARIO_1939, 27, 16, 6},  // margins 3 and 2: the winner's 3 alone counts
      {SCENARIO_1939, 24, 14, 3},  // no margins
      {SCENARIO_1939, 25, 17, 0},  // 1 against 3
      {SCENARIO_1939, 25, 15, 3},  // equal margins
      {SCENARIO_1939, 26, 15, 5},  // 2 against 1
      {SCENARIO_1939, 40, 0, 6},   // margins above 3 count as 3
      {SCENARIO_1939, 10, 16, 1},
      {SCENARIO_1942, 14, 25, 4},  // 1 against 0
      {SCENARIO_1942, 13, 27, 1},  // 0 against 2
      {SCENARIO_1942, 16, 29, 0},  // 3 against 4
      {SCENARIO_1942, 13, 26, 2},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.scenario_number << ": " << r.axis << " / " << r.allies);
    // Any scenario other than 1939 is graded by the 1942 function; the rows show that only the
    // winner's margin counts, capped at 3.
    int level = r.scenario_number == SCENARIO_1939 ? victory_level_1939(r.axis, r.allies)
                                                    : victory_level_1942(r.axis, r.allies);
    EXPECT_EQ(level, r.level);
  }
}

TEST(VictoryLevels, The1944ScenarioIsGradedByTheTurnAlone) {
  const int levels[][2] = {{20, 0}, {23, 0}, {24, 1}, {25, 2}, {26, 4}, {27, 5}, {28, 6}};
  for (const auto& l : levels) {
    // victory_level_1944 reads the global turn_number: turns up to 23 give 0, and each later turn
    // raises the level, skipping 3, up to 6 at turn 28.
    turn_number = l[0];
    EXPECT_EQ(victory_level_1944(), l[1]) << "turn " << l[0];
    EXPECT_NE(victory_level_1944(), VICTORY_STALEMATE);
  }
  EXPECT_STREQ(victory_level_names[4], "Axis Marginal");
}

TEST(VictoryLevels, CampaignScoresConquestsAndTheTurn) {
  struct row {
    int turn;
    bool axis_fallen;
    std::vector<int> allied_majors_fallen;
    int objective_mark;
    int siberian_transfer;
    int level;
  } const rows[] = {
      {20, true, {1, 2}, 0, 0, 0},     // A 3, X 2
      {21, true, {}, 0, 0, 0},         // A 3 up to turn 21: Allied Decisive
      {21, true, {}, 0, 1, 1},         // the transfer costs a season: A 2
      {22, true, {}, 0, 0, 1},         // A 2 from turn 22: Allied Tactical
      {22, true, {}, 1, 0, 1},         // A 2, X 1
      {24, true, {1}, 1, 0, 3},        // A 1, X 1
      {28, false, {1, 2}, 0, 0, 5},    // X 2 from two Allied majors conquered
      {28, false, {2, 4}, 1, 0, 5},    // X 2, more than the objectives' mark gives
      {24, true, {1, 4}, 0, 0, 5},     // A 1, X 2
      {28, false, {1, 2, 4}, 0, 0, 6}, // X 3
      {28, false, {1, 2, 3, 4}, 0, 0, 6},
      {28, false, {1}, 1, 0, 4},
      {28, false, {}, 0, 0, 3},
  };
  // Each row starts from a fresh synthetic_world; the globals set from the row are put back to 0
  // after grading so no later row or test inherits them.
  for (const row& r : rows) {
    synthetic_world w;
    SCOPED_TRACE(testing::Message() << "turn " << r.turn);
    turn_number = r.turn;
    axis_objective_mark = r.objective_mark;
    free_siberian_transfer = r.siberian_transfer;
    if (r.axis_fallen) {
      w.set_status(NATION_GERMANY, STATUS_CONQUERED);
      w.set_status(NATION_ITALY, STATUS_CONQUERED);
    }
    for (int n : r.allied_majors_fallen) w.set_status(n, STATUS_CONQUERED);
    EXPECT_EQ(victory_level_campaign(), r.level);
    EXPECT_EQ(turn_number, r.turn) << "grading leaves the turn alone";
    free_siberian_transfer = 0;
    axis_objective_mark = 0;
  }
}

TEST(VictoryLevels, ObjectivesCountForTheMajorsAndVichyOnly) {
  synthetic_world w;
  w.standard_alignments();
  add_objective(w, 10, 10, NATION_GERMANY);
  add_objective(w, 11, 10, NATION_VICHY);
  add_objective(w, 12, 10, NATION_BRITAIN);
  add_objective(w, 13, 10, NATION_FRANCE);
  add_objective(w, 14, 10, NATION_POLAND);  // a minor country: neither side
  add_objective(w, 15, 10, NATION_ITALY);
  w.place(15, 10, KIND_BRIDGEHEAD, SIDE_ALLIES - 1);  // an Allied bridgehead takes it for the Allies
  // Germany and Vichy give the Axis 2; Britain, France and the Italian hex taken by the bridgehead
  // give the Allies 3; Poland counts for neither side.
  EXPECT_EQ(count_objectives(SIDE_AXIS), 2);
  EXPECT_EQ(count_objectives(SIDE_ALLIES), 3);
}

// The campaign remembers whether the Axis held more than 27 objectives at
// its mid-game count.
TEST(VictoryLevels, TheAxisMarkNeedsMoreThan27Objectives) {
  for (int held : {27, 28}) {
    synthetic_world w;
    w.standard_alignments();
    axis_objective_mark = 0;
    // With 27 or 28 objectives every one lands in row 20, since i / 30 stays 0.
    for (int i = 0; i < held; i++) add_objective(w, i % 30, 20 + i / 30, NATION_GERMANY);
    note_axis_objectives();
    EXPECT_EQ(axis_objective_mark, held > 27 ? 1 : 0) << held << " objectives";
  }
  axis_objective_mark = 0;
}

TEST(VictoryLevels, SiberianTransferLowersTheAlliedCountIn1939Only) {
  struct row {
    int scenario_number, level_without, level_with;
  } const rows[] = {{SCENARIO_1939, 2, 3}, {SCENARIO_1942, 4, 4}};
  for (const row& r : rows) {
    synthetic_world w;
    w.standard_alignments();
    // current_victory_level reads the global scenario, so it is set per row and put back to 1939
    // after the loop.
    scenario = r.scenario_number;
    // 1939: 24 Axis and 15 Allied objectives; 1942: 14 and 25.
    int axis = r.scenario_number == SCENARIO_1939 ? 24 : 14;
    int allies = r.scenario_number == SCENARIO_1939 ? 15 : 25;
    for (int i = 0; i < axis; i++) add_objective(w, i, 20, NATION_GERMANY);
    for (int i = 0; i < allies; i++) add_objective(w, i, 22, NATION_BRITAIN);
    free_siberian_transfer = 0;
    // Worked case: in 1939, 24 against 15 grades 2, and with the transfer it grades 3, as 24
    // against 14 does in the first table; the 1942 grade stays 4 either way.
    EXPECT_EQ(current_victory_level(), r.level_without) << r.scenario_number;
    free_siberian_transfer = 1;
    EXPECT_EQ(current_victory_level(), r.level_with) << r.scenario_number;
    free_siberian_transfer = 0;
  }
  scenario = SCENARIO_1939;
}

TEST(GameEnd, EndsOnConquestsOrAfterTheLastPlayerTurn) {
  struct row {
    const char* what;
    std::vector<int> conquered;
    int turn, last, phasing, first;
    bool ends;
  } const rows[] = {
      {"Germany and Italy conquered", {5, 6}, 10, 28, 1, 1, true},
      {"Germany alone", {5}, 10, 28, 1, 2, false},
      {"France, Britain and the USSR", {1, 2, 4}, 10, 28, 1, 1, true},
      {"France and Britain", {1, 2}, 10, 28, 2, 1, false},
      {"first player turn of the last turn", {}, 12, 12, 2, 2, false},
      {"second player turn of the last turn", {}, 12, 12, 1, 2, true},
      {"second player turn of turn 28", {}, 28, 40, 1, 2, true},
      {"second player turn before the last", {}, 11, 12, 1, 2, false},
  };
  // The rows show the game ending when Germany and Italy both fall, or France, Britain and the
  // USSR all fall, and otherwise only in a player turn whose phasing side differs from the first
  // side, on the last turn or on turn 28.
  for (const row& r : rows) {
    synthetic_world w;
    SCOPED_TRACE(r.what);
    for (int n : r.conquered) w.set_status(n, STATUS_CONQUERED);
    turn_number = r.turn;
    last_turn = r.last;
    phasing_side = r.phasing;
    first_side = r.first;
    EXPECT_EQ(game_end_reached() == 1, r.ends);
  }
}

TEST(GameStart, NewGameChoicesMustAgree) {
  struct row {
    int scenario_number, mask, allied_level, axis_level;
    bool valid;
  } const rows[] = {
      {1, 0, 0, 0, true},   // two people
      {4, 0, 5, 2, true},   // mask 0 takes any modes in range
      {1, 1, 0, 0, false},  // Allies to the computer without a level
      {1, 1, 3, 0, true},
      {1, 1, 3, 2, false},
      {2, 2, 0, 8, true},
      {2, 2, 1, 8, false},
      {3, 3, 1, 4, true},
      {3, 3, 0, 4, false},
      {1, 3, 9, 4, false},  // level 9 is no level
      {0, 0, 0, 0, false},
      {5, 0, 0, 0, false},
      {1, 4, 1, 1, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.scenario_number << " mask " << r.mask << " levels " << r.allied_level << "/"
                                    << r.axis_level);
    // Levels are turned into modes first; mask bit 1 gives the Allies and bit 2 the Axis to the
    // computer, each such side needing a level other than 0 and each other side level 0; scenarios
    // 0 and 5 and mask 4 are rejected.
    int allied_mode = computer_mode_of_level(r.allied_level);
    int axis_mode = computer_mode_of_level(r.axis_level);
    EXPECT_EQ(new_game_choices_valid(r.scenario_number, r.mask, allied_mode, axis_mode) == 1, r.valid);
  }
}

TEST(IdleTick, BannerRestsOnOddResiduesExcept13And17) {
  // The step records the tick in last_idle_tick only on residues mod 18 that are even or are 13 or
  // 17; on the other odd residues it does nothing.
  for (int tick = 0; tick < 36; tick++) {
    tick_count = tick;
    last_idle_tick = -1;
    banner_frame = 7;  // stopped: only the tick bookkeeping runs
    idle_tick();
    bool moved = last_idle_tick == tick;
    int r = tick % 18;
    bool expected = r % 2 == 0 || r == 13 || r == 17;
    EXPECT_EQ(moved, expected) << "tick " << tick;
  }
  // 1801 % 18 is 1, so the step leaves tick_count alone.
  tick_count = 1801;
  last_idle_tick = -1;
  idle_tick();
  EXPECT_EQ(tick_count, 1801) << "1801 is a resting residue";
  // 1802 % 18 is 2, so the step runs and tick_count comes back as 0.
  tick_count = 1802;
  idle_tick();
  EXPECT_EQ(tick_count, 0);
  // Restores the globals for later tests.
  tick_count = 0;
  last_idle_tick = 0;
}
