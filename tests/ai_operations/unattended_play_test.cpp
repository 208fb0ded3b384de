// Games nobody at the machine plays: a 1939 game set up by a person and then
// handed to the computer with Q and W goes on through its turns with no
// input at all; the command-line runner plays it on from a saved game and
// says how it ended.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>

#include "game/front_end.h"
#include "model/files/saved_games.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "tests/support/program_run.h"
#include "tests/support/stall_watch.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr unsigned NEW_GAME = 13;  // the set-up screen's button
constexpr int TEST_STOP = 77;
constexpr int STALLED = 78;
// Virtual minutes with no change of step, turn or side before a run counts
// as stalled.
constexpr std::uint64_t STALL_MS = 20 * 60 * 1000;

class unattended_play : public ui_test {};

struct runner_result {
  int status = -1;
  std::string last_line;
  std::string printed;
  std::string air_line;    // what the computer merged and dropped
  std::string naval_line;  // the invasions it sailed and the interceptions it made
  std::string refusals_line;  // the refusals it met
};

runner_result run_runner(const std::string& arguments) {
  // A wall-clock bound besides the runner's own stall watch, for a loop that
  // never pumps.
  std::string command = "timeout 900 " + std::string(MORVANE_BINARY) + " --computer-game " + arguments + " 2>/dev/null";
  runner_result r;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return r;
  std::array<char, 512> line{};
  while (std::fgets(line.data(), line.size(), p)) {
    r.last_line = line.data();
    r.printed += r.last_line;
    if (r.last_line.rfind("air ", 0) == 0) r.air_line = r.last_line;
    if (r.last_line.rfind("naval ", 0) == 0) r.naval_line = r.last_line;
    if (r.last_line.rfind("refusals ", 0) == 0) r.refusals_line = r.last_line;
  }
  int status = pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string field(const std::string& line, const std::string& name) {
  std::size_t at = line.find(" " + name + "=");
  if (at == std::string::npos) return "";
  at += name.size() + 2;
  std::size_t end = name == "outcome" ? line.find(" digest=", at) : line.find_first_of(" \n", at);
  return line.substr(at, end - at);
}

TEST_F(unattended_play, AGameHandedToTheComputerPlaysOnWithNoInput) {
  bool handed_over = false;
  int turns_started = 0;
  stall_watch watch(STALLED, STALL_MS);
  auto in_game = [&] {
    if (!handed_over) {
      // The person sets up and fights Germany's opening attack on Poland,
      // which the declaration made in set-up demands.
      const bool opening_combat = turn_number == 2 && phasing_side == SIDE_AXIS && current_mode <= MODE_COMBAT;
      if (current_mode == MODE_SETUP || current_mode == 0 || opening_combat) {
        answer_or_press_done();
        return;
      }
      hand_both_sides_to_computer();
      handed_over = true;
      return;
    }
    if (watch.step_changed() && current_mode == MODE_DIPLOMACY && current_sub_mode == SUB_DIPLOMACY_UNIT_DESTRUCTION)
      turns_started++;
    if (turn_number == 12 && current_mode == MODE_DIPLOMACY && phasing_side != first_side) {
      std::vector<std::uint8_t> bytes = saved_game_bytes("handed over");
      std::ofstream("mvsave00.mvg", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                             static_cast<std::streamsize>(bytes.size()));
      dos_exit(TEST_STOP);
    }
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(1), setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, TEST_STOP) << "stalled at " << watch.where() << "\n" << end.printed;
  EXPECT_GE(turns_started, 20) << "the Allied turn of 2, both of turns 3 to 11 and the first of 12";

  // The runner plays the saved game on by itself, the same way each time.
  runner_result first = run_runner("1939 --allies 5 --axis 5 --seed 7 --load mvsave00.mvg --max-turn 12");
  runner_result again = run_runner("1939 --allies 5 --axis 5 --seed 7 --load mvsave00.mvg --max-turn 12");
  EXPECT_EQ(first.status, 0) << first.last_line;
  EXPECT_EQ(first.last_line.rfind("result scenario=1939 seed=7 allies=5 axis=5 ", 0), 0u) << first.last_line;
  EXPECT_EQ(field(first.last_line, "outcome"), "stopped at turn 12");
  EXPECT_EQ(field(first.last_line, "digest").size(), 16u);
  EXPECT_EQ(first.last_line, again.last_line);
}

// A new game of every scenario with both sides at level 5: the computer
// sets up every nation from its scripts with no input and plays the first
// game turn through; the runner refuses a level it does not know.
TEST_F(unattended_play, TheRunnerSetsUpEveryScenarioWithNoInput) {
  struct row {
    const char* scenario;
    int first_turn;
  };
  for (const row& r : {row{"1939", 2}, row{"1942", 12}, row{"1944", 20}, row{"campaign", 2}}) {
    runner_result run =
        run_runner(std::string(r.scenario) + " --allies 5 --axis 5 --seed 3 --max-turn " + std::to_string(r.first_turn));
    EXPECT_EQ(run.status, 0) << run.last_line;
    EXPECT_EQ(field(run.last_line, "outcome"), "stopped at turn " + std::to_string(r.first_turn)) << run.last_line;
  }
  runner_result bad = run_runner("1939 --allies 9 --axis 5 --seed 1");
  EXPECT_EQ(bad.status, 1);
}

// 1939 with both sides computer-run: Germany attacks Poland in the combat
// phase of its first turn, and every combat, loss, advance and attrition
// step of the turn is answered with no input (the runner gives none); the
// same seed fights the same battles to the same state.
TEST_F(unattended_play, GermanyAttacksPolandInItsFirstTurnTheSameWayEachTime) {
  const std::string arguments = "1939 --allies 5 --axis 5 --seed 3 --max-turn 2 --battles";
  runner_result first = run_runner(arguments);
  runner_result again = run_runner(arguments);
  EXPECT_EQ(first.status, 0) << first.printed;
  EXPECT_EQ(field(first.last_line, "outcome"), "stopped at turn 2") << first.printed;
  const std::size_t at = first.printed.find("attacks turn=2 side=" + std::to_string(SIDE_AXIS) + " ");
  ASSERT_NE(at, std::string::npos) << "no German attack in turn 2:\n" << first.printed;
  const std::string line = first.printed.substr(at, first.printed.find('\n', at) - at);
  const std::string defenders = "," + field(line + "\n", "defenders") + ",";
  EXPECT_NE(defenders.find("," + std::to_string(NATION_POLAND) + ","), std::string::npos) << line;
  EXPECT_EQ(first.printed, again.printed);
}

// New games with both sides computer-run at level 5 play from their set-up
// to the game's end, at the end of their last turn or when a side's majors
// have fallen, where the game grades them; on the way the
// computer merges small air units, drops airborne units, sails invasions
// and intercepts the enemy's task forces. Its redeployments pick moves the
// step accepts: a refusal, which holds the window for two seconds, is rare.
TEST_F(unattended_play, TheRunnerPlaysNewGamesToTheirEnd) {
  struct row {
    const char* scenario;
    int last_turn;
  };
  int merges = 0, drops = 0, invasions = 0, interceptions = 0;
  for (const row& r : {row{"1939", 12}, row{"1942", 20}, row{"1944", 28}, row{"campaign", 28}}) {
    SCOPED_TRACE(r.scenario);
    runner_result run = run_runner(std::string(r.scenario) + " --allies 5 --axis 5 --seed 3");
    merges += std::atoi(field(run.air_line, "air_merges").c_str());
    drops += std::atoi(field(run.air_line, "airborne_drops").c_str());
    invasions += std::atoi(field(run.naval_line, "invasions").c_str());
    interceptions += std::atoi(field(run.naval_line, "interceptions").c_str());
    EXPECT_LT(std::atof(field(run.refusals_line, "redeployment_per_player_turn").c_str()), 1.0)
        << "fewer than one refused redeployment a player turn: " << run.refusals_line;
    EXPECT_EQ(run.status, 0) << run.last_line;
    // A game ends early, as a decisive win, once a side's majors have fallen.
    const int turn = std::atoi(field(run.last_line, "turn").c_str());
    const std::string outcome = field(run.last_line, "outcome");
    EXPECT_LE(turn, r.last_turn) << run.last_line;
    if (turn < r.last_turn) {
      EXPECT_NE(outcome.find(" Decisive"), std::string::npos) << run.last_line;
    }
    const bool graded = outcome == "Stalemate" || outcome.find(" Decisive") != std::string::npos ||
                        outcome.find(" Tactical") != std::string::npos || outcome.find(" Marginal") != std::string::npos;
    EXPECT_TRUE(graded) << run.last_line;
  }
  EXPECT_GT(merges, 0) << "the computer merges its 1-factor air units before it redeploys";
  EXPECT_GT(drops, 0) << "and drops airborne units on the targets it plans";
  EXPECT_GT(invasions, 0) << "it sails the landings it plans";
  EXPECT_GT(interceptions, 0) << "and intercepts the other side's task forces";
}

}  // namespace
