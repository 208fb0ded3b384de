// "info.bin", the set-up screen's choices handed to the game: only the
// choices the screen can make pass.
#include "game/game_start.h"

#include <gtest/gtest.h>

#include "model/state/game_state.h"
#include "platform/byte_io.h"
#include "tests/support/fatal_trap.h"
#include "tests/support/model_files.h"

namespace {

// info.bin holds two 32-bit values, the scenario and the computer control mask. Scenarios 2 and 4
// with masks 3 and 0 pass. Scenarios 0 and 5, masks 4 and -1, and a file one byte short each stop
// with error 48.
TEST(InfoFile, OnlyTheSetUpScreensChoicesPass) {
  std::string dir = enter_empty_scratch_dir();
  write_numbered_critfail();
  struct info_case {
    std::int32_t scenario_read, mask;
    bool cut;
    bool accepted;
  } cases[] = {
      {2, 3, false, true}, {4, 0, false, true},  {0, 1, false, false},  {5, 1, false, false},
      {1, 4, false, false}, {1, -1, false, false}, {1, 1, true, false},
  };
  for (const info_case& c : cases) {
    byte_writer out;
    out.s32(c.scenario_read);
    out.s32(c.mask);
    if (c.cut) out.out.pop_back();
    write_test_file("info.bin", out.out);
    std::string printed = run_until_stop(read_info_file);
    if (c.accepted) {
      EXPECT_EQ(printed, "") << c.scenario_read << " " << c.mask;
      EXPECT_EQ(scenario, c.scenario_read);
      EXPECT_EQ(computer_control, c.mask);
    } else {
      EXPECT_EQ(fatal_number_of(printed), 48) << c.scenario_read << " " << c.mask;
    }
  }
  // scenario and computer_control are globals, so they are reset for the tests that follow.
  scenario = SCENARIO_1939;
  computer_control = 0;
  leave_scratch_dir(dir);
}

}  // namespace
