// The arithmetic of naval interception on a small world: the success roll
// by route length and die, the ordering of interception points, and the
// cargo a convoy loses when its fleets are sunk under it.
#include <gtest/gtest.h>

#include <vector>

#include "model/rules/factor_sums.h"
#include "model/state/movement_work.h"
#include "model/state/random.h"
#include "operations/naval/interception_records.h"
#include "operations/naval/naval_paths.h"
#include "operations/naval/transport_losses.h"
#include "tests/operations/combat_fixture.h"

namespace {

class interception_rules : public combat_test {
 protected:
  void SetUp() override {
    combat_test::SetUp();
    work = alloc_movement_work();
  }
  // Freeing the path list and nulling it stops routes from one test reaching the next.
  void TearDown() override {
    free_naval_path_list(work->path_list);
    work->path_list = nullptr;
    combat_test::TearDown();
  }
  // Builds a route of the given length and appends it to the work list, where TearDown frees it.
  naval_path_rec* route(int points, int mission = 0) {
    naval_path_rec* r = new_naval_path(1, 1);
    r->point_count = points;
    // Points run along row 5 from x 10. The modulo keeps x between 10 and 39, so 200 points still
    // fit in a byte. A 10-point route covers x 10 to 19, none of them Suez.
    for (int i = 0; i < points; ++i) r->points[i] = {static_cast<std::uint8_t>(10 + i % 30), 5};
    r->mission = mission;
    append_naval_path(work->path_list, r);
    return r;
  }
  movement_work_rec* work = nullptr;
};

// By these rows, routes of up to 10 points need a die of 5 or less, 11 to 18 points need 4, 19 to
// 24 need 3, 25 to 30 need 2, and 31 or more need 1. Even a 1 fails at 200 points only if the die
// is above that limit, and here a 2 fails.
TEST_F(interception_rules, SuccessByRouteLengthAndDie) {
  struct row {
    int points, die;
    bool succeeds;
  } rows[] = {{2, 5, true},   {10, 5, true},  {10, 6, false}, {11, 4, true},  {18, 4, true},
              {18, 5, false}, {19, 3, true},  {24, 3, true},  {24, 4, false}, {25, 2, true},
              {30, 2, true},  {30, 3, false}, {31, 1, true},  {31, 2, false}, {200, 2, false}};
  for (const row& r : rows) {
    dice({r.die});
    EXPECT_EQ(interception_succeeds_by_length(r.points), r.succeeds) << r.points << " points, die " << r.die;
    // Clears any die left unused so it can't carry over into the next row.
    clear_scripted_rolls();
  }
  dice({6});
  EXPECT_TRUE(interception_succeeds_by_length(1)) << "a fleet already at its point always intercepts";
  // The scripted 6 is still there, which proves the one-point route rolled nothing.
  EXPECT_EQ(roll_die(), 6) << "and rolls no die";
}

TEST_F(interception_rules, EachPassageOfSuezCountsTwice) {
  naval_path_rec* r = route(10);
  dice({5});
  EXPECT_TRUE(interception_succeeds(work->path_list, r->id));
  // Point 4 is made a Suez hex. The route then counts eleven points, so a 5 fails and a 4
  // succeeds.
  r->points[4] = {33, 38};
  dice({5});
  EXPECT_FALSE(interception_succeeds(work->path_list, r->id)) << "ten points with Suez count eleven";
  dice({4});
  EXPECT_TRUE(interception_succeeds(work->path_list, r->id));
  EXPECT_FALSE(interception_succeeds(work->path_list, r->id + 1)) << "no such route";
}

TEST_F(interception_rules, PointsSortUpToTheLongestRoute) {
  const std::vector<int> in = {150, 3, 120, 99, 100, 0, 199, 101};
  std::vector<int> out(in.size(), -1);
  // The output starts filled with -1, so any slot the sort leaves unwritten would show.
  sort_small_ints(in.data(), out.data(), static_cast<int>(in.size()));
  EXPECT_EQ(out, (std::vector<int>{0, 3, 99, 100, 101, 120, 150, 199}));
}

TEST_F(interception_rules, SunkFleetsLeaveTheExcessCargoBehind) {
  // Two naval factors carry one factor by sea transport, three by invasion;
  // the excess is eliminated whole units first from the head of the cargo.
  struct row {
    int mission, naval_left;
    std::vector<int> cargo;  // factors, head first
    int cargo_left;
  } rows[] = {
      {MISSION_SEA_TRANSPORT, 6, {1, 2}, 3},  {MISSION_SEA_TRANSPORT, 5, {1, 2}, 2},
      {MISSION_SEA_TRANSPORT, 2, {2, 1}, 1},  {MISSION_SEA_TRANSPORT, 0, {2, 1}, 0},
      {MISSION_INVASION, 6, {1, 1}, 2},       {MISSION_INVASION, 5, {1, 1}, 1},
      {MISSION_INVASION, 3, {3}, 0},          {MISSION_INVASION, 9, {3}, 3},
  };
  for (const row& r : rows) {
    naval_path_rec* convoy = route(3, r.mission);
    // The cargo is pushed in reverse so that the row's first factor ends up at the head, as the
    // row lists it.
    for (auto f = r.cargo.rbegin(); f != r.cargo.rend(); ++f)
      push_unit(convoy->carried_units, world.make_unit(KIND_GROUND, NATION_GERMANY, *f, CATEGORY_INFANTRY));
    // No naval factors left means no fleet stack, and with none the whole cargo is lost.
    stack_rec* fleets = r.naval_left ? world.make_unit(KIND_NAVAL, NATION_GERMANY, r.naval_left, 0) : nullptr;
    apply_transport_losses(convoy->id, fleets);
    EXPECT_EQ(stack_factors(convoy->carried_units), r.cargo_left) << r.mission << " with " << r.naval_left;
    EXPECT_EQ(convoy->carried_factors, r.cargo_left);
    EXPECT_EQ(convoy->naval_factors, r.naval_left);
    // The fleets and the surviving cargo are put into hex 1,1 so the final check can find every
    // unit.
    if (fleets) push_unit(hex_at(1, 1).units, fleets);
    while (stack_rec* u = pop_unit(convoy->carried_units)) push_unit(hex_at(1, 1).units, u);
  }
  // No unit may be lost or listed twice by the loss handling across all rows.
  EXPECT_TRUE(world.every_unit_listed_once());
}

}  // namespace
