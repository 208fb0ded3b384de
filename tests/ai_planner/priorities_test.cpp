// The computer player's priority tables: operations keep the ranking
// 1..count whole, and the presets write their rankings exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ai_planner/priorities/priorities.h"
#include "ai_planner/priorities/priority_presets.h"
#include "model/state/codes.h"

namespace {

// Objectives top first; fails the test when the ranks are not 1..count.
std::vector<int> order_of(int side) {
  // Entry k with precedence p is placed at by_rank[p]. Precedence 0 means unranked, and the
  // highest precedence is the top. For example, objectives 7, 2 and 9 at precedences 3, 2 and 1
  // come back as {7, 2, 9}.
  const priority_rec* t = side == SIDE_ALLIES ? allied_priorities : axis_priorities;
  const int count = side == SIDE_ALLIES ? allied_priority_count : axis_priority_count;
  std::vector<int> by_rank(count + 1, 0);
  for (int k = 1; k < PRIORITY_ENTRIES; ++k) {
    const int p = t[k].precedence;
    if (p == 0) continue;
    EXPECT_TRUE(p >= 1 && p <= count && by_rank[p] == 0) << "objective " << k << " at " << p;
    if (p >= 1 && p <= count) by_rank[p] = k;
  }
  EXPECT_EQ(t[0].precedence, 0);
  // Reversing and dropping index 0 puts the top first and leaves out the unused slot.
  std::vector<int> top_first(by_rank.rbegin(), by_rank.rend() - 1);
  EXPECT_EQ(std::count(top_first.begin(), top_first.end(), 0), 0) << "a gap in the ranking";
  return top_first;
}

void rank(int side, std::vector<int> top_first) {
  // The list is added bottom first, each one at the top. For {1, 2, 3} that adds 3, then 2 above
  // it, then 1 above both.
  clear_priority_ranks(side);
  (side == SIDE_ALLIES ? allied_priority_count : axis_priority_count) = 0;
  std::reverse(top_first.begin(), top_first.end());
  for (int o : top_first) add_priority_at_top(side, o);
}

// Each row starts from the ranking 1..5, and the count must equal the length of the expected list.
// place_priority_above puts the first objective directly above the second, whether it was lower,
// higher or unranked.
TEST(PriorityTable, OperationsKeepTheRanking) {
  struct row {
    const char* what;
    void (*op)();
    std::vector<int> after;
  } rows[] = {
      {"move to top", [] { move_priority_to_top(SIDE_AXIS, 3); }, {3, 1, 2, 4, 5}},
      {"add at bottom", [] { add_priority_at_bottom(SIDE_AXIS, 9); }, {1, 2, 3, 4, 5, 9}},
      {"drop to bottom", [] { drop_priority_to_bottom(SIDE_AXIS, 2); }, {1, 3, 4, 5, 2}},
      {"remove", [] { remove_priority(SIDE_AXIS, 2); }, {1, 3, 4, 5}},
      {"place a lower one above", [] { place_priority_above(SIDE_AXIS, 5, 2); }, {1, 5, 2, 3, 4}},
      {"place a higher one above", [] { place_priority_above(SIDE_AXIS, 1, 4); }, {2, 3, 1, 4, 5}},
      {"place an unranked one above", [] { place_priority_above(SIDE_AXIS, 9, 3); }, {1, 2, 9, 3, 4, 5}},
      {"already directly above", [] { place_priority_above(SIDE_AXIS, 2, 3); }, {1, 2, 3, 4, 5}},
      {"insert below", [] { insert_priority_below(SIDE_AXIS, 9, 2); }, {1, 2, 9, 3, 4, 5}},
      {"swap", [] { swap_priority_ranks(SIDE_AXIS, 1, 5); }, {5, 2, 3, 4, 1}},
  };
  for (const row& r : rows) {
    rank(SIDE_AXIS, {1, 2, 3, 4, 5});
    axis_priorities[2].kind = PRIORITY_CONQUER;
    r.op();
    EXPECT_EQ(order_of(SIDE_AXIS), r.after) << r.what;
    EXPECT_EQ(axis_priority_count, static_cast<int>(r.after.size())) << r.what;
  }
  // Removal must also reset the entry's kind to defend and its sweep to 0, not just its rank.
  rank(SIDE_AXIS, {1, 2, 3});
  axis_priorities[2].kind = PRIORITY_CONQUER;
  axis_priorities[2].first_sweep = 1;
  remove_priority(SIDE_AXIS, 2);
  EXPECT_TRUE(axis_priorities[2].kind == PRIORITY_DEFEND && axis_priorities[2].first_sweep == 0)
      << "a removed priority loses its kind and sweep";
}

// Each preset must give the expected count and top and bottom objectives, with the top's kind,
// sweep 1 at the top and sweep 0 at the bottom. Every objective the preset leaves out must be
// defend with sweep 0.
TEST(PriorityPresets, EachWritesItsRankingExactly) {
  struct row {
    priority_preset preset;
    int count, top, top_kind, bottom;
  } rows[] = {
      {ALLIED_PRESET_PLAN1_EARLY, 20, 1, PRIORITY_DEFEND, 23},
      {ALLIED_PRESET_PLAN1_LATE, 20, 4, PRIORITY_DEFEND, 23},
      {ALLIED_PRESET_PLAN2_EARLY, 40, 15, PRIORITY_DEFEND, 27},
      {ALLIED_PRESET_PLAN2_LATE, 40, 30, PRIORITY_CONQUER, 27},
      {ALLIED_PRESET_PLAN4, 38, 1, PRIORITY_DEFEND, 27},
      {AXIS_PRESET_PLAN5_PARIS_ALLIED, 12, 15, PRIORITY_CONQUER, 35},
      {AXIS_PRESET_PLAN5_PARIS_AXIS, 13, 20, PRIORITY_CONQUER, 35},
      {AXIS_PRESET_PLAN5_WAR_WITH_USSR, 26, 1, PRIORITY_DEFEND, 21},
      {AXIS_PRESET_PLAN5_FRANCE_FALLEN, 22, 2, PRIORITY_CONQUER, 21},
      {AXIS_PRESET_PLAN1, 22, 6, PRIORITY_DEFEND, 38},
      {AXIS_PRESET_PLAN2, 33, 15, PRIORITY_CONQUER, 23},
      {AXIS_PRESET_PLAN3, 33, 39, PRIORITY_DEFEND, 23},
      {AXIS_PRESET_PLAN6, 27, 20, PRIORITY_CONQUER, 35},
  };
  for (const row& r : rows) {
    // Preset values up to ALLIED_PRESET_PLAN4 belong to the Allies and the rest to the Axis.
    const int side = r.preset <= ALLIED_PRESET_PLAN4 ? SIDE_ALLIES : SIDE_AXIS;
    priority_rec* t = side == SIDE_ALLIES ? allied_priorities : axis_priorities;
    // Ranks are cleared first, so any rank the preset does not write would show up as a missing or
    // extra entry.
    clear_priority_ranks(side);
    apply_priority_preset(side, r.preset);
    std::vector<int> order = order_of(side);
    ASSERT_EQ(static_cast<int>(order.size()), r.count) << priority_preset_text(r.preset);
    EXPECT_EQ(order.front(), r.top);
    EXPECT_EQ(t[r.top].kind, r.top_kind);
    EXPECT_EQ(t[r.top].first_sweep, 1);
    EXPECT_EQ(order.back(), r.bottom);
    EXPECT_EQ(t[r.bottom].first_sweep, 0);
    for (int k = 1; k < PRIORITY_ENTRIES; ++k) {
      if (std::find(order.begin(), order.end(), k) != order.end()) continue;
      EXPECT_TRUE(t[k].kind == PRIORITY_DEFEND && t[k].first_sweep == 0) << "unlisted " << k;
    }
  }
}

}  // namespace
