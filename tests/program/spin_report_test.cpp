// The game thread caught going round a list of units made into a ring (by a
// fault, or a list the spin signal caught halfway through a change) is
// stopped by the spin watch, and the report made in the signal's handler,
// whose digest walks every list, still ends the game with its result line:
// stalled, the digest unknown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "tests/support/runner_child.h"

namespace {

stack_rec* first_stack_on_the_map() {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      if (stack_rec* head = hex_at(x, y).units) return head;
  return nullptr;
}

// Once the game is under way, the last unit of a stack is linked back to
// its top, and the game thread goes round the ring without a pump.
void go_round_a_ring() {
  if (!hex_map || turn_number < 2) return;
  stack_rec* head = first_stack_on_the_map();
  if (!head) return;
  stack_rec* last = head;
  while (last->next) last = last->next;
  last->next = head;
  const stack_rec* volatile u = head;
  for (;;) u = u->next;
}

TEST(SpinReport, ARingOfUnitsEndsTheGameStalledWithItsDigestUnknown) {
  const runner_child_end end =
      run_runner_in_child({"1939", "--allies", "1", "--axis", "1", "--seed", "3"}, go_round_a_ring, 60);
  ASSERT_TRUE(end.ended) << "the report went round the ring too\n" << end.printed;
  EXPECT_EQ(end.status, 2) << end.printed;
  EXPECT_THAT(end.printed, ::testing::ContainsRegex("(^|\n)result scenario=1939 seed=3 allies=1 axis=1 turn=[0-9]+ "
                                                    "outcome=stalled at mode [0-9]+ sub-mode [0-9]+ side [0-9]+ "
                                                    "nation [0-9]+ digest=unknown\n$"));
}

}  // namespace
