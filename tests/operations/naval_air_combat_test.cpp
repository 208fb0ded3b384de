// Fleets against fleets, aircraft against fleets and aircraft against
// aircraft, with scripted dice; and the counter-air mission at Malta.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "model/map/stacking.h"
#include "model/rules/factor_sums.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "operations/naval/naval_air_combat.h"
#include "tests/operations/combat_fixture.h"

namespace {

// Each list's head is kept in a deque because emplace_back there leaves earlier elements in place,
// so a reference returned by list_of stays valid while a test builds more lists.
class naval_air : public combat_test {
 protected:
  // A list of units of the nation outside any hex, one per factor value;
  // the fixture hands its units back to the world at the end.
  stack_rec*& list_of(int kind, int nation, std::vector<int> factors) {
    stack_rec*& list = lists.emplace_back(nullptr);
    // Each new unit is pushed on the front, so the list runs in reverse order of the factors
    // given: {1, 2} yields the 2 first, then the 1.
    for (int f : factors) {
      stack_rec* u = world.make_unit(kind, nation, f, 0);
      u->next = list;
      list = u;
    }
    return list;
  }
  void TearDown() override {
    // Units move one at a time onto the front of hex 1,1 until each stored head is null, so
    // combat_test::TearDown finds none of them outside a hex.
    for (stack_rec*& list : lists)
      while (stack_rec* u = list) {
        list = u->next;
        u->next = hex_at(1, 1).units;
        hex_at(1, 1).units = u;
      }
    combat_test::TearDown();
  }
  std::deque<stack_rec*> lists;
};

TEST_F(naval_air, RatioBonusGoesToTheLargerFleet) {
  // With the bonus the larger side's score ties the other's: no losses
  // and the task force turns back.
  struct row {
    int a, d, bonus;
  } rows[] = {{12, 9, 1}, {9, 6, 1}, {5, 3, 1}, {7, 4, 2}, {10, 5, 3}, {8, 4, 3}, {12, 3, 5}, {9, 9, 0}, {9, 12, 1}};
  // Every row builds fresh lists, so losses in one row cannot leak into the next.
  for (const row& r : rows) {
    stack_rec*& a = list_of(KIND_NAVAL, NATION_BRITAIN, {r.a});
    stack_rec*& d = list_of(KIND_NAVAL, NATION_BRITAIN, {r.d});
    const bool attacker_larger = r.a > r.d;
    // The larger side rolls 1 and the smaller side rolls 1 plus the bonus, so the scores tie only
    // if the resolver grants exactly that bonus. For {12, 9, 1} the attacker rolls 1 and the
    // defender 2, and 1 + 1 ties 2. For {9, 12, 1} the dice are reversed. For {9, 9, 0} both roll
    // 1.
    dice({attacker_larger ? 1 : 1 + r.bonus, attacker_larger ? 1 + r.bonus : 1});
    EXPECT_EQ(resolve_naval_combat(a, d, 0, 20), 0) << r.a << " against " << r.d;
    EXPECT_EQ(stack_factors(a), r.a) << r.a << " against " << r.d;
    EXPECT_EQ(stack_factors(d), r.d) << r.a << " against " << r.d;
    // Any scripted dice a row leaves unused would otherwise be rolled in the next row.
    clear_scripted_rolls();
  }
}

TEST_F(naval_air, NationalityModifiers) {
  // At row 10 Germany counts +2 and Italy -2, the figures the next test spells out, hence the
  // difference of 4.
  EXPECT_EQ(naval_nationality_modifier(NATION_GERMANY, 10) - naval_nationality_modifier(NATION_ITALY, 10), 4);
  EXPECT_EQ(naval_nationality_modifier(NATION_ITALY, 13), -1);
  EXPECT_EQ(naval_nationality_modifier(18, 0), 1);
  EXPECT_EQ(naval_nationality_modifier(NATION_FRANCE, 0), 0);
  EXPECT_EQ(naval_nationality_modifier(NATION_USSR, 0), -2);
  stack_rec*& mixed = list_of(KIND_AIR, NATION_GERMANY, {1, 1});
  // Only the head unit becomes Soviet; the second unit stays German, so the -1 is the lower of the
  // two modifiers.
  mixed->nationality = NATION_USSR;
  EXPECT_EQ(air_nationality_modifier(mixed), -1) << "the weakest counts";
  mixed->nationality = 20;
  EXPECT_EQ(air_nationality_modifier(mixed), -2);
  EXPECT_EQ(air_nationality_modifier(nullptr), 3);
}

TEST_F(naval_air, GermanAgainstItalianNorthOfRow13) {
  stack_rec*& german = list_of(KIND_NAVAL, NATION_GERMANY, {4});
  stack_rec*& italian = list_of(KIND_NAVAL, NATION_ITALY, {4});
  dice({1, 5});  // 2 + 1 against -2 + 5
  EXPECT_EQ(resolve_naval_combat(german, italian, 0, 10), 0);
  EXPECT_EQ(stack_factors(italian), 4) << "a tie: no losses";
}

TEST_F(naval_air, WinnerInflictsLossesScaledByTheLosersSize) {
  stack_rec*& a = list_of(KIND_NAVAL, NATION_BRITAIN, {2, 2, 2, 2, 2, 2, 2, 2, 2});
  stack_rec*& d = list_of(KIND_NAVAL, NATION_BRITAIN, {2, 2, 2, 2, 2, 2, 2, 2, 2});
  // A pool unit gives the attacker change for its half loss. Without one, as in BreakingOff, a
  // 2-factor fleet is lost whole.
  world.pool_unit(NATION_BRITAIN, 5, KIND_NAVAL, 1);
  dice({5, 2});  // won by 3 against 18: 3 x 2
  EXPECT_EQ(resolve_naval_combat(a, d, 0, 20), 0) << "the task force is stopped";
  // 9 fleets of 2 give 18 factors a side. The win by 3 costs the defender 6, leaving 12; the
  // attacker loses 3 of its 18, leaving 15.
  EXPECT_EQ(stack_factors(d), 12);
  EXPECT_EQ(stack_factors(a), 15) << "half as much, with change from the pool";
}

TEST_F(naval_air, BreakingOff) {
  stack_rec*& a = list_of(KIND_NAVAL, NATION_BRITAIN, {2, 2, 2});
  stack_rec*& d = list_of(KIND_NAVAL, NATION_BRITAIN, {2, 2, 2});
  dice({6, 1});
  // The third argument of 1 asks to break off, and the call returns 1 both times, whatever the
  // dice.
  EXPECT_EQ(resolve_naval_combat(a, d, 1, 20), 1) << "a win turns into no fight";
  EXPECT_EQ(stack_factors(d), 6);
  // This round reuses the lists from the first one, still at 6 factors each.
  dice({1, 6});  // lost by 5: half of it, at most half of the attacker's 6
  EXPECT_EQ(resolve_naval_combat(a, d, 1, 20), 1);
  EXPECT_EQ(stack_factors(a), 4) << "half of 5, at most half of 6";
  EXPECT_EQ(stack_factors(d), 4) << "half of that is 1: a fleet of 2 is broken and the pool has no change";
}

TEST_F(naval_air, AirAgainstFleets) {
  struct row {
    int in_port;
    std::vector<int> dice, fleets;
    int fleet_left, air_left;
  } rows[] = {
      {0, {1, 2, 5, 6}, {1, 1, 1}, 2, 3},
      {1, {1, 2, 5, 6}, {1, 1, 1}, 1, 2},
      {1, {1, 1, 1, 1}, {1, 1}, 0, 4},  // losses capped at the fleets' factors
  };
  for (const row& r : rows) {
    stack_rec*& air = list_of(KIND_AIR, NATION_GERMANY, {1, 1, 1, 1});
    stack_rec*& fleets = list_of(KIND_NAVAL, NATION_BRITAIN, r.fleets);
    // Four dice are scripted, one for each of the four 1-factor air units.
    script_die_rolls(r.dice.data(), 4);
    resolve_air_vs_naval(air, fleets, r.in_port);
    EXPECT_EQ(stack_factors(fleets), r.fleet_left);
    EXPECT_EQ(stack_factors(air), r.air_left);
    clear_scripted_rolls();
  }
}

TEST_F(naval_air, AirCombatBonusRepulseAndTie) {
  stack_rec*& a = list_of(KIND_AIR, NATION_BRITAIN, {1, 1, 1, 1});
  stack_rec*& d = list_of(KIND_AIR, NATION_GERMANY, {1, 1, 1, 1, 1, 1, 1});
  dice({1, 1});  // 1 against 3 + 1
  EXPECT_EQ(resolve_air_combat(a, d), 1) << "repulsed";
  EXPECT_EQ(stack_factors(a), 1) << "the attacker loses 3";
  EXPECT_EQ(stack_factors(d), 6) << "the defender half of them";
  stack_rec*& a2 = list_of(KIND_AIR, NATION_BRITAIN, {1, 1, 1, 1});
  stack_rec*& d2 = list_of(KIND_AIR, NATION_GERMANY, {1, 1, 1, 1});
  // Both sides have 4 factors, so neither gets a ratio bonus. The 3 against 3 is a tie, and the
  // extra die of 2 takes 2 factors from each side: 4 becomes 2 on both.
  dice({3, 3, 2});  // equal factors and scores; the extra die says 2
  EXPECT_EQ(resolve_air_combat(a2, d2), 0);
  EXPECT_EQ(stack_factors(a2), 2);
  EXPECT_EQ(stack_factors(d2), 2);
  // The smaller attacker that only ties the score is turned back too.
  stack_rec*& a3 = list_of(KIND_AIR, NATION_BRITAIN, {1, 1, 1, 1});
  stack_rec*& d3 = list_of(KIND_AIR, NATION_GERMANY, {1, 1, 1, 1, 1});
  dice({2, 1, 1});  // 2 against 1 + 1; the extra die says 1
  EXPECT_EQ(resolve_air_combat(a3, d3), 1) << "a tie repulses the smaller attacker";
  EXPECT_EQ(stack_factors(a3), 3);
  EXPECT_EQ(stack_factors(d3), 4);
  // A tie's die above what the attacker has costs each side all the attacker's factors.
  stack_rec*& a4 = list_of(KIND_AIR, NATION_BRITAIN, {1, 1, 1});
  stack_rec*& d4 = list_of(KIND_AIR, NATION_GERMANY, {1, 1, 1, 1});
  dice({4, 3, 6});  // 4 against 1 + 3; the extra die says 6
  EXPECT_EQ(resolve_air_combat(a4, d4), 1);
  // The extra die of 6 is cut to the attacker's 3 factors: the attacker ends at 0 and the defender
  // at 4 - 3 = 1.
  EXPECT_EQ(stack_factors(a4), 0);
  EXPECT_EQ(stack_factors(d4), 1);
}

TEST_F(naval_air, AttackerOutscoringTakesHalfOfWhatItInflicts) {
  stack_rec*& a = list_of(KIND_AIR, NATION_GERMANY, {1, 1, 1, 1, 1, 1});
  stack_rec*& d = list_of(KIND_AIR, NATION_BRITAIN, {1, 1, 1, 1});
  // Six factors against four give the attacker +2, which is how its die of 5 becomes 7.
  dice({5, 4});  // 2 + 5 against 4: wins by 3
  EXPECT_EQ(resolve_air_combat(a, d), 0);
  // The defender loses the 3 it was outscored by, going from 4 to 1; the attacker loses half of 3,
  // rounded down to 1, going from 6 to 5.
  EXPECT_EQ(stack_factors(d), 1);
  EXPECT_EQ(stack_factors(a), 5);
}

TEST_F(naval_air, MaltaMayDeclineCounterAir) {
  world.set_hex(MALTA_X, MALTA_Y, NATION_BRITAIN, NATION_BRITAIN);
  world.set_hex(MALTA_X, MALTA_Y - 3, NATION_ITALY, NATION_ITALY);
  stack_rec* british = world.place(MALTA_X, MALTA_Y, KIND_AIR, NATION_BRITAIN, 2);
  british->origin_x = MALTA_X;
  british->origin_y = MALTA_Y;
  stack_rec* italian = world.place(MALTA_X, MALTA_Y, KIND_AIR, NATION_ITALY, 3);
  italian->mission = MISSION_COUNTER_AIR;
  italian->origin_x = MALTA_X;
  // The Italian unit's origin is the Italian hex set three rows north of Malta, which is where the
  // test later expects it to land.
  italian->origin_y = MALTA_Y - 3;
  computer_control = 1;  // the Allies answer for themselves
  resolve_counter_air_missions();
  // The British air counts as used even though it declined to fight.
  EXPECT_EQ(british->used, USE_USED);
  EXPECT_EQ(stack_factors(hex_at(MALTA_X, MALTA_Y).units), 2) << "no combat";
  EXPECT_EQ(world.where(italian), "hex 19,29") << "the attackers fly home";
  EXPECT_EQ(italian->mission, MISSION_NONE);
  EXPECT_EQ(hex_at(MALTA_X, MALTA_Y).marks, 0);
}

TEST_F(naval_air, CounterAirFightsAndMarksTheDefendersUsed) {
  world.set_hex(10, 10, NATION_FRANCE, NATION_FRANCE);
  world.set_hex(12, 10, NATION_GERMANY, NATION_GERMANY);
  // Each pass adds one French and one German 1-factor unit, so both sides end with 5 factors and
  // neither gets a ratio bonus.
  for (int k = 0; k < 5; ++k) {
    world.place(10, 10, KIND_AIR, NATION_FRANCE, 1);
    stack_rec* german = world.place(10, 10, KIND_AIR, NATION_GERMANY, 1);
    german->mission = MISSION_COUNTER_AIR;
    german->origin_x = 12;
    german->origin_y = 10;
  }
  dice({4, 5, 1});  // 0 + 4 against -1 + 5: a tie, and the extra die takes 1 each
  resolve_counter_air(10, 10);
  // Hex 12,10 held nothing before, so its 4 factors are all German units that survived and flew
  // home.
  EXPECT_EQ(stack_factors(hex_at(12, 10).units), 4) << "the attackers fly home";
  EXPECT_EQ(stack_factors(hex_at(10, 10).units), 4);
  for (stack_rec* u = hex_at(10, 10).units; u; u = u->next) {
    EXPECT_EQ(u->used, USE_USED) << "defenders that fought are used";
    EXPECT_EQ(u->nationality, NATION_FRANCE);
  }
}

TEST_F(naval_air, FleetInPortAttackWaitsForTheDefendingAir) {
  world.set_hex(10, 10, NATION_BRITAIN, NATION_BRITAIN);
  world.set_hex(12, 10, NATION_GERMANY, NATION_GERMANY);
  stack_rec* fleet = world.place(10, 10, KIND_NAVAL, NATION_BRITAIN, 4);
  stack_rec* fighter = world.place(10, 10, KIND_AIR, NATION_BRITAIN, 1);
  stack_rec* bomber = world.place(10, 10, KIND_AIR, NATION_GERMANY, 2);
  bomber->mission = MISSION_FLEET_IN_PORT;
  bomber->origin_x = 12;
  bomber->origin_y = 10;
  // On this first pass the British fighter is still unused, and the bomber goes home without
  // attacking.
  resolve_fleet_in_port_missions();
  EXPECT_EQ(world.where(bomber), "hex 12,10") << "home without attacking";
  EXPECT_EQ(unit_factors(fleet), 4);
  // Marking the fighter used lets the second pass reach the fleet.
  fighter->used = USE_USED;
  bomber->mission = MISSION_FLEET_IN_PORT;
  // This assumes the bomber is the head of hex 12,10 after its flight home. It is unlinked from
  // there and pushed back on top of hex 10,10 with its mission set again.
  hex_at(12, 10).units = bomber->next;
  bomber->next = hex_at(10, 10).units;
  hex_at(10, 10).units = bomber;
  dice({1, 2});
  resolve_fleet_in_port_missions();
  EXPECT_EQ(bomber->used, USE_USED);
  EXPECT_EQ(world.where(bomber), "hex 12,10");
  EXPECT_EQ(world.where(fleet), "pool 2/0") << "two factors sunk out of four leave nothing whole";
}

}  // namespace
