// Whole games as two people at one machine play them, pressed through with
// Done, default answers and the first legal pick where a step needs one:
// every player turn walks the whole sequence of steps and every scenario
// ends with its victory level after its last turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "platform/host.h"
#include "tests/support/program_run.h"
#include "tests/support/ui_fixture.h"

namespace {

constexpr unsigned NEW_GAME = 13;

// A step where the game waited for the player, in its player turn.
struct step_seen {
  int turn, side, mode, sub_mode;
};

struct played_game {
  program_end end;
  std::vector<step_seen> steps;
  int last_turn_seen = 0;
};

// Plays the scenario to its end; a game that does not end within the
// virtual-time budget fails fast instead of running on.
played_game play_through(int scenario_number) {
  constexpr std::uint64_t budget_ms = 3'000'000;
  played_game game;
  const std::uint64_t start_ms = host_clock_ms();
  auto in_game = [&] {
    step_seen now{turn_number, phasing_side, current_mode, current_sub_mode};
    const step_seen* last = game.steps.empty() ? nullptr : &game.steps.back();
    if (!last || last->mode != now.mode || last->sub_mode != now.sub_mode || last->side != now.side)
      game.steps.push_back(now);
    game.last_turn_seen = turn_number;
    if (host_clock_ms() - start_ms > budget_ms) dos_exit(99);
    answer_or_press_done();
  };
  game.end = run_whole_program({}, setup_then({setup_scenario_box(scenario_number), setup_button(NEW_GAME)}, in_game));
  return game;
}

// The steps of one player turn, in the order the game waited in them.
std::vector<std::pair<int, int>> player_turn(const played_game& game, int turn, int side) {
  std::vector<std::pair<int, int>> out;
  for (const step_seen& s : game.steps)
    if (s.turn == turn && s.side == side) out.push_back({s.mode, s.sub_mode});
  return out;
}

// `wanted` appears in `seen` in its order (other steps may come between).
bool in_order(const std::vector<std::pair<int, int>>& seen, const std::vector<std::pair<int, int>>& wanted) {
  std::size_t next = 0;
  for (const auto& s : seen)
    if (next < wanted.size() && s == wanted[next]) ++next;
  return next == wanted.size();
}

}  // namespace

class whole_turns_test : public ui_test {};

// 1939: Germany attacks Poland in its first turn, both sides walk every
// step of their turns, and the game ends after its last turn.
TEST_F(whole_turns_test, A1939GameWalksEveryStepAndEndsAfterItsLastTurn) {
  played_game game = play_through(1);
  ASSERT_TRUE(game.end.ended);
  EXPECT_EQ(game.end.status, -1);
  EXPECT_EQ(game.end.printed, "Exiting Morvane...\n");
  EXPECT_EQ(game.last_turn_seen, 12);
  using step = std::pair<int, int>;
  const std::vector<step> axis = {
      {MODE_DIPLOMACY, SUB_DIPLOMACY_DECLARE_WAR}, {MODE_DIPLOMACY, SUB_DIPLOMACY_FRONT_OPTIONS},
      {MODE_DIPLOMACY, SUB_DIPLOMACY_UNIT_DESTRUCTION}, {MODE_MOVEMENT, SUB_MOVE_NAVAL},
      {MODE_MOVEMENT, SUB_MOVE_GROUND_AIR}, {MODE_COMBAT, SUB_COMBAT_MISSIONS}, {MODE_COMBAT, SUB_COMBAT_ATTACK},
      {MODE_CONSTRUCTION, SUB_BUILD_UNITS}, {MODE_SR, SUB_SR_REDEPLOY}};
  EXPECT_TRUE(in_order(player_turn(game, 2, SIDE_AXIS), axis));
  // The Allies' Polish minor ally moves in a sub-turn of its own before
  // voluntary destruction and the majors' movement.
  const std::vector<step> allies = {
      {MODE_DIPLOMACY, SUB_DIPLOMACY_DECLARE_WAR}, {MODE_DIPLOMACY, SUB_DIPLOMACY_FRONT_OPTIONS},
      {MODE_MOVEMENT, SUB_MOVE_GROUND_AIR}, {MODE_DIPLOMACY, SUB_DIPLOMACY_UNIT_DESTRUCTION},
      {MODE_MOVEMENT, SUB_MOVE_NAVAL}, {MODE_MOVEMENT, SUB_MOVE_GROUND_AIR},
      {MODE_CONSTRUCTION, SUB_BUILD_UNITS}, {MODE_SR, SUB_SR_REDEPLOY}};
  EXPECT_TRUE(in_order(player_turn(game, 2, SIDE_ALLIES), allies));
}

// Every other scenario ends too, after the second player turn of its last
// turn, as a two-person game.
TEST_F(whole_turns_test, EveryScenarioEndsAfterItsLastTurn) {
  struct scenario_case {
    int number, last_turn;
  };
  for (scenario_case sc : {scenario_case{2, 20}, scenario_case{3, 28}, scenario_case{4, 28}}) {
    SCOPED_TRACE(sc.number);
    played_game game = play_through(sc.number);
    EXPECT_TRUE(game.end.ended);
    EXPECT_EQ(game.end.status, -1);
    EXPECT_EQ(game.last_turn_seen, sc.last_turn);
  }
}
