// The game screen for tests: a test map (every hex clear land, no owner),
// the counter catalogue and its pictures, the nation table, the work
// buffers and every window of the game screen in the order the game makes
// them, under the ui_test fixture.
#pragma once

#include <memory>

#include "tests/support/synthetic_world.h"
#include "tests/support/ui_fixture.h"

struct stack_rec;

// The windows of the game screen, in the game's order of creation.
void create_game_screen_windows();
// A unit of catalogue class 1..8, entry `slot`, for the nation, on top of hex (x, y).
stack_rec* put_catalogue_unit(int x, int y, int nation, int class_number, int slot);

class game_screen_test : public ui_test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The game screen over a synthetic world with the standard alignments, the
// 40 Hz clock that times error lines running and nobody's side run by the
// computer.
class synthetic_world_screen_test : public game_screen_test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::unique_ptr<synthetic_world> world;
};

// The game screen over the world's map with a scenario's opening units
// (skipped while the game directory has no world data).
class scenario_screen_test : public ui_test {
 protected:
  void start_scenario(int scenario_number);
  void TearDown() override;
};
