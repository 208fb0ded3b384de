// Playing the real game headless in a test, as a player or the computer
// would: the game state with a map, input given through the host (keys and
// mouse presses, as a person gives them) or through the game's own input
// queue (as the computer gives it), the real event loop run until a
// condition holds, and the state and the screen read afterwards.
//
//   class my_test : public game_test {};
//   TEST_F(my_test, DoneEndsTheStep) {
//     start_headless_game(SCENARIO_1939);
//     set_mode(MODE_MOVEMENT, SUB_MOVE_GROUND_AIR);
//     player_types('d');
//     EXPECT_TRUE(run_game_until([] { return current_mode == MODE_COMBAT; }).condition_met);
//   }
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

struct loop_outcome {
  bool condition_met = false;  // stopped because the condition held
  bool loop_returned = false;  // the loop ended by itself (dialog_done, or a replay ran out)
  bool game_ended = false;     // the game left through its one exit
  int exit_status = 0;
  std::string printed;  // what the game printed on its way out
};

// A fresh game state in the current directory: the kit in the game mode,
// the sound layer and its 40 Hz tick, the toolkit's fonts, no dialog, empty
// queues, the mode pair (0, 0). Loads the hex map, the catalogue and the
// scenario when the generated game directory has the scenario's files, and
// returns true; else a map of clear hexes with an empty nation table stands
// in, and it returns false. With `game_screen`, every window of the game
// screen is made as the game makes them; without, there are no windows.
bool start_headless_game(int scenario_number, bool game_screen = false);
// Releases everything start_headless_game and the game made, including any
// dialog a stop left standing.
void end_headless_game();

// Puts two nations at war with each other, both ways, in the nation table in
// use, as a test's opening needs.
void put_at_war(int a, int b);
// Every declaration of war of the game turn taken as confirmed: the marks
// of declared this turn and by alliance cleared on every pair, as the close
// of a combat phase clears them.
void forget_declarations_of_the_turn();

// Input as a person gives it: a key typed, a mouse press at a screen point.
void player_types(unsigned char ascii, unsigned char extended = 0);
void player_clicks(int x, int y, int mouse_button = 1);

// Runs the event loop as the game screen does (replaying_input 0) until the
// condition holds; it is checked whenever the game polls input or waits.
// Also stops when the game exits, when the loop returns by itself, or after
// budget_ms of the virtual clock. A stop while a dialog is up leaves the
// dialog on the screen for the test to read; run_game_until must not be
// called again until end_headless_game.
loop_outcome run_game_until(const std::function<bool()>& condition, std::uint64_t budget_ms = 600000);
// Replays the queued input as the computer does: replaying_input 1, the loop
// run until the queue is empty, replaying_input 0 again.
loop_outcome replay_queued_input(std::uint64_t budget_ms = 600000);

// Runs a step that keeps its own event loop until it is done (a picking
// step, a pushed mode) and returns; false, the step abandoned, when it was
// still running after budget_ms of the virtual clock. `on_pump`, when
// given, is called on every pump meanwhile (a person at the machine).
bool run_step_within(const std::function<void()>& step, std::uint64_t budget_ms = 60000,
                     const std::function<void()>& on_pump = {});

// The fixture: a scratch copy of the game directory for the suite, and the
// game ended after each test.
class game_test : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void TearDown() override;
};
