// A combat on a small world built in memory: the combat record of the
// phase, the dice scripted by each test, and every notice and question
// closing at once as while the computer replays its input (a queued key
// answers a question).
#pragma once

#include <gtest/gtest.h>

#include "model/map/hex_geometry.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/random.h"
#include "model/state/work_buffer.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/sound.h"

class combat_test : public ui_test {
 protected:
  void SetUp() override {
    ui_test::SetUp();
    init_sound();  // the 40 Hz clock that error lines wait on
    world.standard_alignments();
    replaying_input = 1;
    phasing_side = SIDE_AXIS;
    computer_control = 0;
    russian_winter = 0;
    record = alloc_combat_record();
  }
  void TearDown() override {
    free_combat_record();
    set_work_buffer(WORKBUF_NONE);
    clear_scripted_rolls();
    replaying_input = 0;
    shutdown_sound();
    ui_test::TearDown();
  }

  void dice(std::initializer_list<int> values) { script_die_rolls(values.begin(), static_cast<int>(values.size())); }

  // The hex next to the target in a direction.
  void neighbour(int direction, int& x, int& y) const {
    x = TARGET_X;
    y = TARGET_Y;
    hex_neighbour(x, y, direction);
  }

  // A French target hex defended by ground units of the given factors.
  void french_target(std::initializer_list<int> factors) {
    world.set_hex(TARGET_X, TARGET_Y, NATION_FRANCE, NATION_FRANCE);
    for (int f : factors) {
      world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_FRANCE, f);
      record->defence_factors += f;
    }
    record->target_x = TARGET_X;
    record->target_y = TARGET_Y;
  }

  // An outlined German attacker across the side in that direction.
  stack_rec* german_attacker(int direction, int factors, int category = CATEGORY_INFANTRY) {
    int x, y;
    neighbour(direction, x, y);
    world.set_hex(x, y, NATION_GERMANY, NATION_GERMANY);
    stack_rec* u = world.place(x, y, KIND_GROUND, NATION_GERMANY, factors, category);
    u->outline = 1;
    record->attack_sides |= 1u << (direction - 1);
    record->attack_factors += factors;
    return u;
  }

  // The target; a table of cases moves it for each case.
  int TARGET_X = 20, TARGET_Y = 20;
  synthetic_world world;
  combat_rec* record = nullptr;
};
