// The rules that adjust a preset ranking to the state of the war.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ai_planner/plans/plan_choice.h"
#include "ai_planner/priorities/priorities.h"
#include "ai_planner/priorities/ranking_rules.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "tests/support/synthetic_world.h"

namespace {

struct entry {
  int objective, kind, first_sweep;
  bool operator==(const entry&) const = default;
};

// Ranks the entries, top first.
void rank(int side, const std::vector<entry>& top_first) {
  // As in priorities_test, entries are added bottom first, each at the top. The kind and sweep are
  // set after every add, so the expected table is written exactly.
  priority_rec* t = side == SIDE_ALLIES ? allied_priorities : axis_priorities;
  clear_priority_ranks(side);
  (side == SIDE_ALLIES ? allied_priority_count : axis_priority_count) = 0;
  for (auto e = top_first.rbegin(); e != top_first.rend(); ++e) {
    add_priority_at_top(side, e->objective);
    t[e->objective].kind = e->kind;
    t[e->objective].first_sweep = e->first_sweep;
  }
}

std::vector<entry> ranking(int side) {
  // Precedences are scanned from count down to 1, so the result is top first. A repeated
  // precedence makes the list longer than count and a missing one makes it shorter, and either
  // fails the size check.
  const priority_rec* t = side == SIDE_ALLIES ? allied_priorities : axis_priorities;
  const int count = side == SIDE_ALLIES ? allied_priority_count : axis_priority_count;
  std::vector<entry> out;
  for (int p = count; p >= 1; --p)
    for (int k = 1; k < PRIORITY_ENTRIES; ++k)
      if (t[k].precedence == p) out.push_back({k, t[k].kind, t[k].first_sweep});
  EXPECT_EQ(static_cast<int>(out.size()), count) << "precedences 1..count each once";
  return out;
}

constexpr int C = PRIORITY_CONQUER, D = PRIORITY_DEFEND;

TEST(RankingRules, SecuredConquestsBecomeDefend) {
  struct row {
    int plan;
    std::vector<entry> after;
  } rows[] = {
      {ALLIED_PLAN_2, {{1, D, 1}, {5, D, 0}, {6, D, 0}}},  // dropped, the higher one first
      {ALLIED_PLAN_1, {{5, D, 1}, {6, D, 1}, {1, D, 1}}},  // kept in place with their sweeps
  };
  for (const row& r : rows) {
    synthetic_world w;
    w.standard_alignments();
    // With Germany and Italy conquered by France, conquer entries 5 and 6 are secured for the
    // Allies, and the rule turns them into defend entries.
    for (int n : {NATION_GERMANY, NATION_ITALY}) {
      w.set_status(n, STATUS_CONQUERED);
      nation_table[n].occupier = NATION_FRANCE;
    }
    allied_plan = r.plan;
    rank(SIDE_ALLIES, {{5, C, 1}, {6, C, 1}, {1, D, 1}});
    rule_secured_to_defend(SIDE_ALLIES);
    EXPECT_EQ(ranking(SIDE_ALLIES), r.after) << "plan " << r.plan;
  }
}

TEST(RankingRules, VichyStandsDirectlyBelowFrance) {
  // France controls Vichy's key hex (12,17). Objective 40 must end directly below objective 1 as
  // conquer with sweep 1, whether it was unranked or ranked at the bottom before.
  for (bool ranked_before : {false, true}) {
    synthetic_world w;
    w.standard_alignments();
    w.set_hex(12, 17, NATION_FRANCE, NATION_FRANCE);
    std::vector<entry> start = {{5, D, 1}, {1, C, 1}, {6, D, 0}};
    if (ranked_before) start.push_back({40, D, 0});
    rank(SIDE_AXIS, start);
    axis_rule_vichy_objective();
    EXPECT_EQ(ranking(SIDE_AXIS), (std::vector<entry>{{5, D, 1}, {1, C, 1}, {40, C, 1}, {6, D, 0}}))
        << (ranked_before ? "ranked before" : "unranked before");
  }
}

TEST(RankingRules, AWeakUssrGoesToTheTopWithItsCities) {
  synthetic_world w;
  w.standard_alignments();
  scenario = SCENARIO_1942;
  turn_number = 12;
  w.set_hex(29, 3, NATION_USSR, NATION_GERMANY);  // Leningrad already taken
  w.set_hex(34, 7, NATION_USSR, NATION_USSR);
  // In 1942 on turn 12, with Leningrad German and Moscow Soviet, the rule puts 42 and then 4 on
  // top as conquer entries with sweep 1.
  rank(SIDE_AXIS, {{5, D, 1}, {4, D, 0}});
  axis_rule_ussr_weak();
  EXPECT_EQ(ranking(SIDE_AXIS), (std::vector<entry>{{42, C, 1}, {4, C, 1}, {5, D, 1}}));

  // A conquered USSR in 1939 on turn 20: objective 4 enters as defend with sweep 0, directly above
  // 5.
  scenario = SCENARIO_1939;
  turn_number = 20;
  w.set_status(NATION_USSR, STATUS_CONQUERED);
  rank(SIDE_AXIS, {{6, D, 1}, {5, D, 0}, {1, D, 1}});
  axis_rule_ussr_weak();
  EXPECT_EQ(ranking(SIDE_AXIS), (std::vector<entry>{{6, D, 1}, {4, D, 0}, {5, D, 0}, {1, D, 1}}))
      << "a conquered USSR joins directly above Germany";
}

// The Allies rank the USSR first to defend it once the Axis has half as
// many ground factors again as the Allies there: 9 against 6 is enough,
// 8 against 6 is not; and only while the USSR has fewer than 75 factors in
// Russia.
TEST(RankingRules, TheUssrGoesToTheAlliedTopWhenTheAxisHasHalfAsManyAgain) {
  const struct {
    int soviet, axis;
    bool to_top;
  } rows[] = {{6, 9, true}, {6, 8, false}, {74, 111, true}, {75, 113, false}};
  // Soviet factors stand at (30,5) and Axis factors at (34,9), a German-held hex inside the filled
  // Soviet area. 74×1.5=111 sends the USSR to the top, but 75 Soviet factors block it even against
  // 113.
  for (const auto& r : rows) {
    synthetic_world w;
    w.standard_alignments();
    w.fill(30, 5, 34, 9, NATION_USSR, NATION_USSR);
    w.place(30, 5, KIND_GROUND, NATION_USSR, r.soviet);
    w.set_hex(34, 9, NATION_USSR, NATION_GERMANY);
    w.place(34, 9, KIND_GROUND, NATION_GERMANY, r.axis);
    rank(SIDE_ALLIES, {{5, C, 1}, {4, D, 0}});
    allied_rule_ussr_to_top();
    EXPECT_EQ(ranking(SIDE_ALLIES),
              r.to_top ? (std::vector<entry>{{4, D, 1}, {5, C, 1}}) : (std::vector<entry>{{5, C, 1}, {4, D, 0}}))
        << r.axis << " Axis factors against " << r.soviet;
  }
}

// An Italy the Allies have taken goes to the top of the Axis ranking, to
// conquer, until turn 16.
TEST(RankingRules, TheAxisRetakesAnItalyTheAlliesHoldBeforeTurn16) {
  // Turn 15 puts objective 6 on top as conquer with sweep 1, and turn 16 leaves the ranking as it
  // was.
  for (int turn : {15, 16}) {
    synthetic_world w;
    w.standard_alignments();
    w.set_status(NATION_ITALY, STATUS_CONQUERED);
    nation_table[NATION_ITALY].occupier = NATION_BRITAIN;
    turn_number = turn;
    rank(SIDE_AXIS, {{5, D, 1}});
    axis_rule_retake_italy();
    const std::vector<entry> retaken{{6, C, 1}, {5, D, 1}}, as_it_was{{5, D, 1}};
    EXPECT_EQ(ranking(SIDE_AXIS), turn == 15 ? retaken : as_it_was) << "turn " << turn;
  }
}

TEST(RankingRules, APersonsAlliesHaveAnEmptyTable) {
  synthetic_world w;
  allied_computer_mode = COMPUTER_MODE_HUMAN;
  // Two entries are ranked first, so an empty table proves that allied_rank_priorities cleared it
  // for a person's side.
  rank(SIDE_ALLIES, {{1, D, 1}, {2, D, 1}});
  allied_rank_priorities();
  EXPECT_EQ(allied_priority_count, 0);
  EXPECT_TRUE(ranking(SIDE_ALLIES).empty());
}

}  // namespace
