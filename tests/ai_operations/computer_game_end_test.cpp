// Every scenario played by the computer on both sides to the game's end:
// a person sets the game up, plays the first player turn and saves, and the
// command-line runner plays on from the saved game with no input, the same
// way each time, and says how it ended.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/wait.h>

#include "model/files/saved_games.h"
#include "model/rules/victory.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "tests/support/program_run.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr unsigned NEW_GAME = 13;  // the set-up screen's button
constexpr int SET_UP = 77;
// The runner's own watchdog reports a stall; this bounds a run that spins.
constexpr const char* RUN_LIMIT = "timeout 300 ";

class computer_game_end : public ui_test {};

// The runner's printed lines; its result line last. `status` gets its exit
// status.
std::string run_runner(const std::string& arguments, int* status = nullptr) {
  std::string command = std::string(RUN_LIMIT) + MORVANE_BINARY + " --computer-game " + arguments + " 2>&1";
  std::string printed;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return printed;
  std::array<char, 512> line{};
  while (std::fgets(line.data(), line.size(), p)) printed += line.data();
  const int ended = pclose(p);
  if (status) *status = WIFEXITED(ended) ? WEXITSTATUS(ended) : -1;
  return printed;
}

std::string result_line(const std::string& printed) {
  std::size_t at = printed.rfind("result ");
  return at == std::string::npos ? "" : printed.substr(at);
}

std::string outcome_of(const std::string& line) {
  std::size_t at = line.find(" outcome=");
  if (at == std::string::npos) return "";
  at += 9;
  return line.substr(at, line.find(" digest=", at) - at);
}

int turn_of(const std::string& line) {
  std::size_t at = line.find(" turn=");
  return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 6);
}

bool is_victory_level(const std::string& outcome) {
  for (const char* name : victory_level_names)
    if (outcome == name) return true;
  return false;
}

// The game of the scenario once a person has set it up and played the
// first player turn, saved where the game offers it: at the end of that
// turn. A loaded game goes on from the end of the player turn it was saved
// in.
// The save is made in `saved_mode` when one is given.
void save_after_first_player_turn(int scenario_number, const std::string& file, int saved_mode = 0) {
  bool saved = false;
  auto in_game = [&] {
    // Once saved, the question is answered and the run left between dialogs.
    if (saved && dialog_mode == 0) dos_exit(SET_UP);
    if (saved || !save_question_up()) {
      answer_or_press_done();
      return;
    }
    const std::int32_t mode = current_mode, sub_mode = current_sub_mode;
    // A mode is entered at its sub-mode 0, as the game enters game over.
    if (saved_mode) current_mode = saved_mode, current_sub_mode = 0;
    std::vector<std::uint8_t> bytes = saved_game_bytes("first turn");
    current_mode = mode;
    current_sub_mode = sub_mode;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    saved = true;
    press_key('n');
  };
  program_end end =
      run_whole_program({}, setup_then({setup_scenario_box(scenario_number), setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, SET_UP) << end.printed;
}

TEST_F(computer_game_end, EveryScenarioIsPlayedToItsEnd) {
  struct row {
    const char* name;
    int first_turn, last_turn;
  } const rows[] = {{"1939", 2, 12}, {"1942", 12, 20}, {"1944", 20, 28}, {"campaign", 2, 28}};
  for (int s = 1; s <= 4; s++) {
    const row& r = rows[s - 1];
    SCOPED_TRACE(r.name);
    std::string file = "mvend" + std::to_string(s) + ".mvg";
    save_after_first_player_turn(s, file);
    std::string arguments = std::string(r.name) + " --allies 5 --axis 5 --seed 3 --load " + file;
    std::string first = run_runner(arguments), again = run_runner(arguments);
    std::string outcome = outcome_of(result_line(first));
    EXPECT_TRUE(is_victory_level(outcome)) << first;
    // Only a decisive victory ends a game before its last turn.
    int turn = turn_of(result_line(first));
    EXPECT_GT(turn, r.first_turn) << first;
    EXPECT_TRUE(turn == r.last_turn || outcome.find("Decisive") != std::string::npos) << first;
    EXPECT_EQ(result_line(first), result_line(again)) << "one seed, one game";
  }
}

// A game saved in the game-over step does not go on: the runner reports it
// as standing still there, with a stall's exit status, instead of looping
// until it is killed.
TEST_F(computer_game_end, AGameLoadedInTheGameOverStepIsReportedStalled) {
  save_after_first_player_turn(1, "mvover.mvg", MODE_GAME_OVER);
  int status = 0;
  std::string printed = run_runner("1939 --allies 5 --axis 5 --seed 3 --load mvover.mvg", &status);
  EXPECT_EQ(outcome_of(result_line(printed)).rfind("stalled at mode 99 ", 0), 0u) << printed;
  EXPECT_EQ(status, 2) << printed;
}

}  // namespace

namespace {

// A game of 1944 (the Allies at level 4, the Axis at 5, seed 1060)
// saved at the end of the Allies' turn 25, where a German air base stands on
// top of two Soviet air units in a Soviet hex. Germany's attrition in its
// turn takes that hex: the Soviet retreat moves the air units out from
// under the base, which a click there cannot move, ends its part with Done,
// and the game goes on to its end.
TEST_F(computer_game_end, ARetreatFromAHexWhereTheAttackersBaseStandsEnds) {
  const std::string save = std::string(MORVANE_SOURCE_DIR) + "/tests/ai_operations/saves/air_base_in_soviet_hex.mvg";
  int status = 0;
  std::string printed = run_runner("1944 --allies 4 --axis 5 --seed 1060 --load " + save, &status);
  EXPECT_TRUE(is_victory_level(outcome_of(result_line(printed)))) << printed;
  EXPECT_EQ(status, 0) << printed;
}

}  // namespace

namespace {

// A campaign game (the Allies at level 8, the Axis at 7, seed 1592) saved at
// the end of the Allies' turn 23, with Italy still out of the war. When
// Germany's movement begins a German unit at (14,18) is out of supply, and
// the fleet the computer takes to carry it is Italian, which may not sail to
// the German-held port (13,21). The refused fleet is let go, the step ends
// with the computer's Done, and the game goes on to its end.
TEST_F(computer_game_end, AFleetSupplyRunRefusedItsPortEndsTheStep) {
  const std::string save =
      std::string(MORVANE_SOURCE_DIR) + "/tests/ai_operations/saves/neutral_italian_fleet_in_german_supply.mvg";
  int status = 0;
  std::string printed = run_runner("campaign --allies 8 --axis 7 --seed 1592 --load " + save, &status);
  EXPECT_TRUE(is_victory_level(outcome_of(result_line(printed)))) << printed;
  EXPECT_EQ(status, 0) << printed;
}

}  // namespace
