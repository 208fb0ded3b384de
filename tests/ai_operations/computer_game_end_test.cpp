// Every scenario played by the computer on both sides to the game's end:
// a person sets the game up, and the command-line runner plays it from
// there with no input, the same way each time, and says how it ended.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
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

namespace {

constexpr unsigned NEW_GAME = 13;  // the set-up screen's button
constexpr int SET_UP = 77;
// The runner's own watchdog reports a stall; this bounds a run that spins.
constexpr const char* RUN_LIMIT = "timeout 300 ";

class computer_game_end : public ui_test {};

// The runner's printed lines; its result line last.
std::string run_runner(const std::string& arguments) {
  std::string command = std::string(RUN_LIMIT) + MORVANE_BINARY + " --computer-game " + arguments + " 2>&1";
  std::string printed;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return printed;
  std::array<char, 512> line{};
  while (std::fgets(line.data(), line.size(), p)) printed += line.data();
  pclose(p);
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

bool is_victory_level(const std::string& outcome) {
  for (const char* name : victory_level_names)
    if (outcome == name) return true;
  return false;
}

// The game of the scenario once a person has set it up, saved as the first
// player turn opens.
void save_after_set_up(int scenario_number, const std::string& file) {
  auto in_game = [&] {
    if (current_mode != MODE_DIPLOMACY) {
      answer_or_press_done();
      return;
    }
    std::vector<std::uint8_t> bytes = saved_game_bytes("set up");
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    dos_exit(SET_UP);
  };
  program_end end =
      run_whole_program({}, setup_then({setup_scenario_box(scenario_number), setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, SET_UP) << end.printed;
}

// Disabled until every step of a player turn is played. With the whole
// player turn in, 1939 and the campaign stop at turn 2 in the Allied front
// options (no options of France's pass their check, so Done is refused);
// games further on stop in the late attrition step, where the computer
// defender's click on a marked hex to retreat from never selects a unit
// (1942 at turn 15, a 1939 game from turn 12 at turn 18).
TEST_F(computer_game_end, DISABLED_EveryScenarioIsPlayedToItsEnd) {
  const char* names[] = {"1939", "1942", "1944", "campaign"};
  for (int s = 1; s <= 4; s++) {
    SCOPED_TRACE(names[s - 1]);
    std::string file = "mvend" + std::to_string(s) + ".mvg";
    save_after_set_up(s, file);
    std::string arguments = std::string(names[s - 1]) + " --allies 5 --axis 5 --seed 3 --load " + file;
    std::string first = run_runner(arguments), again = run_runner(arguments);
    EXPECT_TRUE(is_victory_level(outcome_of(result_line(first)))) << first;
    EXPECT_EQ(result_line(first), result_line(again)) << "one seed, one game";
  }
}

}  // namespace
