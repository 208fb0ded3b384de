// The bounded hex list keeps the first position of a hex and stops at its
// bound; the precedence walk lists a side's objectives top first.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/priorities/priorities.h"
#include "model/state/codes.h"

namespace {

TEST(CandidateHexList, SkipsDuplicatesKeepsFirstPositionAndStopsWhenFull) {
  auto list = std::make_unique<candidate_hex_list>();
  EXPECT_TRUE(list->add(5, 6));
  EXPECT_TRUE(list->add(7, 8));
  EXPECT_FALSE(list->add(5, 6));
  ASSERT_EQ(list->count, 2);
  EXPECT_EQ(list->x[0], 5);
  EXPECT_EQ(list->y[1], 8);
  for (int i = 0; i < 700; ++i) list->add(i % 51, i / 51);
  EXPECT_EQ(list->count, CANDIDATE_HEXES);
  EXPECT_FALSE(list->add(50, 39));
  clear_hex_list(*list);
  EXPECT_EQ(list->count, 0);
  EXPECT_FALSE(list->contains(5, 6));
}

// The list is cut and sorted by its callers in place: a hex cut off its
// end is new again, the hexes left and the ones sorted stay listed, on the
// map's first and last columns alike, and a hex off the grid is looked for
// in the list itself.
TEST(CandidateHexList, FollowsEntriesCutOffOrSortedInPlace) {
  auto list = std::make_unique<candidate_hex_list>();
  for (int x : {0, 13, 26, 50}) ASSERT_TRUE(list->add(x, 39));
  ASSERT_TRUE(list->add(0, 0));
  std::swap(list->x[0], list->x[3]);
  EXPECT_FALSE(list->add(50, 39));
  EXPECT_FALSE(list->add(0, 39));
  list->count = 2;
  EXPECT_FALSE(list->add(50, 39)) << "left at the head after the sort";
  EXPECT_FALSE(list->add(13, 39));
  EXPECT_TRUE(list->add(0, 0)) << "cut off the end";
  EXPECT_TRUE(list->add(26, 39));
  EXPECT_TRUE(list->add(0, 39));
  EXPECT_EQ(list->count, 5);
  EXPECT_TRUE(list->add(-1, 3)) << "off the grid, read through";
  EXPECT_FALSE(list->add(-1, 3));
}

TEST(ObjectivesByPrecedence, TopFirstTiesToTheHigherNumberOutOfRangeIgnored) {
  struct row {
    const char* what;
    int count;
    std::vector<std::pair<int, int>> ranks;  // objective, precedence
    std::vector<int> expected;               // positions 1..count
  };
  const row rows[] = {
      {"plain", 3, {{4, 1}, {9, 3}, {2, 2}}, {9, 2, 4}},
      {"tie: the higher number holds it", 2, {{7, 2}, {3, 2}, {1, 1}}, {7, 1}},
      {"a missing precedence leaves a hole", 3, {{5, 3}, {6, 1}}, {5, 0, 6}},
      {"beyond the count and negative ignored", 2, {{8, 5}, {9, -1}, {1, 2}, {2, 1}}, {1, 2}},
      {"no priorities", 0, {}, {}},
  };
  for (const row& r : rows) {
    for (int k = 0; k < PRIORITY_ENTRIES; ++k) axis_priorities[k].precedence = 0;
    for (auto [o, p] : r.ranks) axis_priorities[o].precedence = p;
    axis_priority_count = r.count;
    int positions[43];
    ASSERT_EQ(objectives_by_precedence(SIDE_AXIS, positions), r.count) << r.what;
    EXPECT_EQ(std::vector<int>(positions + 1, positions + 1 + r.count), r.expected) << r.what;
  }
  axis_priority_count = 0;
  for (int k = 0; k < PRIORITY_ENTRIES; ++k) axis_priorities[k].precedence = 0;
}

}  // namespace
