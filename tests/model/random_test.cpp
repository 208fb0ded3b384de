#include "model/state/random.h"

#include <gtest/gtest.h>

namespace {

// The values 0..32767 that this generator yields from seed 1 (the classic
// sample generator of the C standard has the same sequence).
const int from_seed_1[] = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086};

TEST(Random, SequenceFromASeed) {
  for (int n : {6, 100, 32767}) {
    seed_random(1);
    for (int v : from_seed_1) EXPECT_EQ(random_below(n), v * n / 32768) << n;
  }
}

TEST(Random, DieRollsFromASeedAndTheirRange) {
  seed_random(1);
  const int expected[] = {4, 2, 2, 4, 6, 2, 5, 2, 3, 1};
  for (int v : expected) EXPECT_EQ(roll_die(), v);
  seed_random(12345);
  int seen[7] = {};
  for (int i = 0; i < 6000; ++i) {
    int d = roll_die();
    ASSERT_GE(d, 1);
    ASSERT_LE(d, 6);
    ++seen[d];
  }
  for (int d = 1; d <= 6; ++d) EXPECT_GT(seen[d], 800) << d;
}

TEST(Random, ScriptedRollsComeFirstThenTheGenerator) {
  seed_random(1);
  const int script[] = {6, 6, 1};
  script_die_rolls(script, 3);
  EXPECT_EQ(roll_die(), 6);
  EXPECT_EQ(roll_die(), 6);
  EXPECT_EQ(roll_die(), 1);
  EXPECT_EQ(roll_die(), 4);  // the generator was not advanced by the script
  script_die_rolls(script, 2);
  clear_scripted_rolls();
  EXPECT_EQ(roll_die(), 2);
}

}  // namespace
