// The main of every test program: the floors are wired as the program wires
// them, and each test starts from the state a fresh program starts with,
// whichever tests ran before it in the same process, so that a test program
// passes when run whole as it does test by test.
#include <gtest/gtest.h>

#include "program/floor_wiring.h"
#include "tests/support/fresh_state.h"
#include "tests/support/waiting_limit.h"

namespace {

class fresh_state_keeper : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { restore_fresh_state(); }
  void OnTestSuiteEnd(const testing::TestSuite&) override { restore_start_directory(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  wire_the_floors();
  remember_fresh_state();
  limit_waiting_in_tests();
  testing::UnitTest::GetInstance()->listeners().Append(new fresh_state_keeper);
  return RUN_ALL_TESTS();
}
