// The rules strategic redeployment shares with other steps: the sea
// passages through straits, the Africa limit, the SR allowances and who pays
// for a unit's SR, the escort fleets and the adjacency tests.
#include <gtest/gtest.h>

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "strategy/grants/escort_fleets.h"
#include "strategy/redeployment/sea_passages.h"
#include "strategy/redeployment/sr_allowances.h"
#include "model/rules/north_africa.h"
#include "tests/support/synthetic_world.h"

namespace {

// Sets the water fronts that sea_passage_allowed compares between the two ends of a passage.
void set_water(int x, int y, unsigned code) { set_hex_water_fronts(hex_at(x, y), code); }

// Each row puts front code a at (10,10) and b at (30,30); codes sharing a front, as W and W|M,
// pass with no strait held, while a change of front passes only where the holder is on the phasing
// side or, for RED, where suez_state opens to that side.
TEST(SeaPassage, StraitsOpenOnlyToThePhasingSideThatHoldsThem) {
  // BLACK shares FRONT_EAST's bits, yet BLACK to E is refused even with Italy holding the straits
  // and the Axis phasing, so the extra bit 8 makes these waters distinct.
  constexpr unsigned W = FRONT_WEST, E = FRONT_EAST, M = FRONT_MED, BLACK = FRONT_EAST | 8, RED = FRONT_WEST | 8;
  struct row {
    unsigned a, b;
    int holder;  // controller of every strait hex
    int suez, side;
    bool allowed;
  } rows[] = {
      {W, W, 0, 0, SIDE_ALLIES, true},
      {W, W | M, 0, 0, SIDE_ALLIES, true},
      {W, E, 0, 0, SIDE_ALLIES, false},
      {W, E, NATION_BRITAIN, 0, SIDE_ALLIES, true},
      {W, E, NATION_BRITAIN, 0, SIDE_AXIS, false},
      {W, M, NATION_GERMANY, 0, SIDE_AXIS, true},
      {M, W, NATION_GERMANY, 0, SIDE_ALLIES, false},
      {W, RED, 0, SUEZ_OPEN_TO_ALLIES, SIDE_ALLIES, true},
      {RED, W, 0, SUEZ_OPEN_TO_ALLIES, SIDE_AXIS, false},
      {W, RED, 0, SUEZ_OPEN_TO_AXIS, SIDE_AXIS, true},
      {W, RED, 0, SUEZ_BLOCKADED, SIDE_AXIS, false},
      {BLACK, M, NATION_ITALY, 0, SIDE_AXIS, true},
      {BLACK, M, NATION_ITALY, 0, SIDE_ALLIES, false},
      {BLACK, E, NATION_ITALY, 0, SIDE_AXIS, false},
      {M, E, NATION_BRITAIN, 0, SIDE_ALLIES, false},
  };
  for (const row& r : rows) {
    synthetic_world w;
    w.standard_alignments();
    // Kiel (18,9), the Danish hexes (20,8) and (21,8) and the other hexes listed all take the
    // row's holder; with holder 0 a row passes only on a shared front or through an open Suez.
    for (auto [x, y] : {std::pair{18, 9}, {20, 8}, {21, 8}, {4, 26}, {29, 25}, {30, 25}, {28, 26}, {28, 27}})
      w.set_hex(x, y, r.holder, r.holder);
    set_water(10, 10, r.a);
    set_water(30, 30, r.b);
    suez_state = r.suez;
    phasing_side = r.side;
    EXPECT_EQ(sea_passage_allowed(10, 10, 30, 30), r.allowed) << r.a << " to " << r.b << " held by " << r.holder;
    // Every row must give the same answer in the other direction.
    EXPECT_EQ(sea_passage_allowed(30, 30, 10, 10), r.allowed) << "the other way";
  }
  // suez_state is a global the rows change, so it is set back after the loop.
  suez_state = 1;
}

// Between the Atlantic and the Baltic: Kiel alone, or both Danish hexes.
TEST(SeaPassage, TheBalticOpensWithKielOrBothDanishHexes) {
  struct row {
    int kiel, danish_20_8, danish_21_8;
    bool allowed;
  } rows[] = {
      {NATION_GERMANY, NATION_NOBODY, NATION_NOBODY, true},
      {NATION_NOBODY, NATION_GERMANY, NATION_GERMANY, true},
      {NATION_NOBODY, NATION_GERMANY, NATION_NOBODY, false},
      {NATION_NOBODY, NATION_NOBODY, NATION_GERMANY, false},
      {NATION_BRITAIN, NATION_GERMANY, NATION_BRITAIN, false},
  };
  // With the Axis phasing, a single German Danish hex is not enough, nor is a British Kiel beside
  // one German Danish hex.
  for (const row& r : rows) {
    synthetic_world w;
    w.standard_alignments();
    w.set_hex(18, 9, r.kiel, r.kiel);
    w.set_hex(20, 8, r.danish_20_8, r.danish_20_8);
    w.set_hex(21, 8, r.danish_21_8, r.danish_21_8);
    set_water(10, 10, FRONT_WEST);
    set_water(30, 30, FRONT_EAST);
    phasing_side = SIDE_AXIS;
    EXPECT_EQ(sea_passage_allowed(10, 10, 30, 30), r.allowed)
        << "Kiel " << r.kiel << ", (20,8) " << r.danish_20_8 << ", (21,8) " << r.danish_21_8;
  }
}

TEST(SeaPassage, AHexWithoutWaterCountsByItsLandFronts) {
  synthetic_world w;
  // (10,10) has no water fronts, only a Med land front, and still reaches Med waters at (30,30).
  w.set_land_fronts(10, 10, FRONT_MED);
  set_water(30, 30, FRONT_MED);
  EXPECT_TRUE(sea_passage_allowed(10, 10, 30, 30));
  // With Britain holding (4,26) and the Allies phasing, West waters at (20,20) reach the
  // land-front Med hex (10,10); (30,31) has no front of either kind and is refused.
  w.set_hex(4, 26, NATION_BRITAIN, NATION_BRITAIN);
  w.standard_alignments();
  phasing_side = SIDE_ALLIES;
  set_water(20, 20, FRONT_WEST);
  EXPECT_TRUE(west_med_passage_allowed(20, 20, 10, 10));
  EXPECT_FALSE(west_med_passage_allowed(20, 20, 30, 31)) << "no water and no land front";
}

TEST(AfricaLimit, AlliedAirAndFleetsAtMaltaCutIt) {
  synthetic_world w;
  w.standard_alignments();
  // With nothing at Malta the limit left is 18; the 3 air and 3 naval British factors cut it by 6,
  // and the 4 ground factors are not counted.
  EXPECT_EQ(africa_limit_left(), 18);
  w.place(MALTA_X, MALTA_Y, KIND_AIR, NATION_BRITAIN, 3);
  w.place(MALTA_X, MALTA_Y, KIND_NAVAL, NATION_BRITAIN, 3);
  w.place(MALTA_X, MALTA_Y, KIND_GROUND, NATION_BRITAIN, 4);
  w.place(MALTA_X, MALTA_Y, KIND_AIR, 20, 5);  // a neutral's air does not count
  EXPECT_EQ(africa_limit_left(), 12) << "six Allied factors at Malta";
}

TEST(AfricaLimit, GermanFactorsInAfricaAndTheLimitOnEntering) {
  synthetic_world w;
  w.standard_alignments();
  // The block from columns 10 to 31 and rows 27 to 39 is owned by nation 28 under Italian control;
  // (10,26) and (32,30) lie just outside it.
  w.fill(10, 27, 31, 39, 28, NATION_ITALY);
  w.set_hex(10, 26, 28, NATION_ITALY);
  w.set_hex(32, 30, 28, NATION_ITALY);
  w.place(12, 30, KIND_GROUND, NATION_GERMANY, 4);
  w.place(12, 30, KIND_GROUND, NATION_ITALY, 3)->controller = NATION_GERMANY;  // lent: not German
  w.place(10, 26, KIND_GROUND, NATION_GERMANY, 5);                             // row 26: outside
  w.place(32, 30, KIND_GROUND, NATION_GERMANY, 5);                             // east of column 31
  w.place(14, 30, KIND_AIR, NATION_GERMANY, 2);
  // The 4 ground factors at (12,30) plus the 2 air factors at (14,30) make 6; the Italian unit
  // under German control is counted only as lent, 3.
  EXPECT_EQ(german_factors_in_africa(), 6);
  EXPECT_EQ(italian_factors_lent(), 3);
  // Entering from (20,20), outside Africa, 12 is allowed and 13 refused; 6 German factors plus 12
  // make the 18 the previous test starts from. A move starting inside Africa, or an Italian one,
  // is not limited.
  EXPECT_FALSE(africa_limit_exceeded(NATION_GERMANY, 20, 20, 12, 30, 12));
  EXPECT_TRUE(africa_limit_exceeded(NATION_GERMANY, 20, 20, 12, 30, 13));
  EXPECT_FALSE(africa_limit_exceeded(NATION_GERMANY, 14, 30, 12, 30, 13)) << "already in Africa";
  EXPECT_FALSE(africa_limit_exceeded(NATION_ITALY, 20, 20, 12, 30, 13));
}

TEST(SrAllowances, ResetSpendRefundAndNeverBelowZero) {
  // sr_left is global; it is reset first and again at the end so other tests find every major at
  // its full allowance.
  reset_sr_allowances();
  // France, Britain, the USA, the USSR, Germany, Italy.
  const int allowance[7] = {0, 5, 7, 10, 6, 9, 5};
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(sr_left[n], allowance[n]) << "nation " << n;
  // Spending succeeds only when enough remain: France spends all 5 and a sixth is refused at 0;
  // Italy's 6 against 5 is refused and takes nothing.
  EXPECT_TRUE(spend_srs(NATION_FRANCE, 5));
  EXPECT_FALSE(spend_srs(NATION_FRANCE, 1));
  EXPECT_EQ(sr_left[NATION_FRANCE], 0);
  EXPECT_FALSE(spend_srs(NATION_ITALY, 6));
  EXPECT_EQ(sr_left[NATION_ITALY], 5) << "nothing spent on a refusal";
  EXPECT_FALSE(spend_srs(20, 1)) << "a minor has no allowance";
  EXPECT_EQ(sr_left_of(20), 0);
  // Britain is still at its full 7, so the refund leaves it there.
  refund_sr(NATION_BRITAIN);
  EXPECT_EQ(sr_left[NATION_BRITAIN], 7) << "never above the allowance";
  reset_sr_allowances();
}

TEST(SrAllowances, TheMajorThatPaysForAUnit) {
  synthetic_world w;
  w.standard_alignments();
  // Nation 20 is given an activating major and nation 21 an occupier, the two ways a minor's unit
  // finds a payer; nation 22 has neither and gets 0.
  nation_table[20].activating_major = NATION_BRITAIN;
  nation_table[21].occupier = NATION_GERMANY;
  struct row {
    int nationality, controller, payer;
  } rows[] = {
      {NATION_FRANCE, NATION_FRANCE, NATION_FRANCE}, {NATION_ITALY, NATION_GERMANY, NATION_GERMANY},
      {NATION_VICHY, NATION_VICHY, NATION_GERMANY},  {20, 20, NATION_BRITAIN},
      {21, 21, NATION_GERMANY},                      {22, 22, 0},
  };
  for (const row& r : rows) {
    stack_rec* u = w.place(5, 5, KIND_GROUND, r.nationality, 2);
    u->controller = static_cast<std::uint8_t>(r.controller);
    EXPECT_EQ(sr_paying_major(u), r.payer) << "nationality " << r.nationality;
  }
}

TEST(UsUnitsDeployed, UnitsOutOfTheBoxAndTheSrsSpentOnLendLease) {
  synthetic_world w;
  w.standard_alignments();
  // Both units began at (0,0); only the one now at (12,10), outside the two US hexes, counts as
  // deployed, not the one still at (1,0).
  w.set_hex(0, 0, NATION_USA, NATION_USA);
  w.set_hex(1, 0, NATION_USA, NATION_USA);
  stack_rec* out = w.place(12, 10, KIND_GROUND, NATION_USA, 3);
  out->origin_x = 0, out->origin_y = 0;
  stack_rec* home = w.place(1, 0, KIND_GROUND, NATION_USA, 3);
  home->origin_x = 0, home->origin_y = 0;
  reset_sr_allowances();
  EXPECT_TRUE(spend_srs(NATION_USA, 2));
  // After the USA spends 2 SRs, note_us_srs_spent leaves us_sr_left at 2.
  note_us_srs_spent();
  EXPECT_EQ(us_sr_left, 2) << "the SRs spent, counted against the allowance of ten";
  EXPECT_EQ(us_units_deployed(), 1);
  // A pending lend-lease of 5 raises the count from 1 to 3.
  nation_table[NATION_USA].lend_lease_pending = 5;
  EXPECT_EQ(us_units_deployed(), 3);
  // sr_left and us_sr_left are globals, set back so later tests start fresh.
  reset_sr_allowances();
  us_sr_left = 0;
}

TEST(EscortFleet, NineFactorsUnusedAndStillWhereItBegan) {
  synthetic_world w;
  w.standard_alignments();
  // Each fleet's origin is its own hex, so it has not moved this turn.
  auto fleet = [&](int nation, int factors) {
    stack_rec* f = w.place(10, 10, KIND_NAVAL, nation, factors);
    f->origin_x = 10, f->origin_y = 10;
    return f;
  };
  // hex_has_escort_fleet needs 9 factors, no escort use and an unchanged origin;
  // escort_fleet_in_hex returns the 9-factor fleet and passes over the 5-factor one in the same
  // hex.
  fleet(NATION_BRITAIN, 5);
  EXPECT_FALSE(hex_has_escort_fleet(NATION_BRITAIN, 10, 10)) << "too small";
  stack_rec* f = fleet(NATION_BRITAIN, 9);
  f->used = USE_ESCORTING;
  EXPECT_FALSE(hex_has_escort_fleet(NATION_BRITAIN, 10, 10)) << "already escorting";
  f->used = USE_NONE;
  f->origin_y = 11;
  EXPECT_FALSE(hex_has_escort_fleet(NATION_BRITAIN, 10, 10)) << "moved in this turn";
  f->origin_y = 10;
  EXPECT_EQ(escort_fleet_in_hex(NATION_BRITAIN, 10, 10), f);
  // A Vichy fleet serves Germany only once Vichy is a minor ally.
  stack_rec* vichy = w.place(12, 12, KIND_NAVAL, NATION_VICHY, 9);
  vichy->origin_x = 12, vichy->origin_y = 12;
  EXPECT_FALSE(hex_has_escort_fleet(NATION_GERMANY, 12, 12));
  w.set_status(NATION_VICHY, STATUS_MINOR_ALLY);
  EXPECT_TRUE(hex_has_escort_fleet(NATION_GERMANY, 12, 12));
}

TEST(EscortFleet, NoFleetForANationOnlyOutsideItsNorthWestHexes) {
  synthetic_world w;
  // A fleet in column 20 does not count, nor does a French fleet in (10,10); a British fleet of
  // only 3 factors there is enough, unlike the 9 hex_has_escort_fleet needs.
  w.set_hex(10, 10, NATION_BRITAIN, NATION_BRITAIN);
  w.set_hex(20, 10, NATION_BRITAIN, NATION_BRITAIN);
  w.place(20, 10, KIND_NAVAL, NATION_BRITAIN, 9);
  EXPECT_TRUE(no_escort_fleet_for(NATION_BRITAIN)) << "column 20 is outside";
  w.place(10, 10, KIND_NAVAL, NATION_FRANCE, 9);
  EXPECT_TRUE(no_escort_fleet_for(NATION_BRITAIN)) << "not its own nationality";
  w.place(10, 10, KIND_NAVAL, NATION_BRITAIN, 3);
  EXPECT_FALSE(no_escort_fleet_for(NATION_BRITAIN));
}

TEST(Adjacency, FriendlyAndEnemyNeighboursAcrossLandOrCrossings) {
  synthetic_world w;
  w.standard_alignments();
  // France's hex is ringed by German hexes: France has no friendly neighbour there, Germany has.
  w.fill(9, 9, 11, 11, NATION_GERMANY, NATION_GERMANY);
  w.set_hex(10, 10, NATION_FRANCE, NATION_FRANCE);
  EXPECT_FALSE(has_friendly_neighbour(NATION_FRANCE, 10, 10, 0));
  EXPECT_TRUE(has_friendly_neighbour(NATION_GERMANY, 10, 10, 0));
  stack_rec* enemy = w.place(11, 10, KIND_GROUND, NATION_GERMANY, 3);
  // The air unit at (9,10) is not a ground unit and plays no part in the checks below.
  w.place(9, 10, KIND_AIR, NATION_GERMANY, 3);
  EXPECT_TRUE(enemy_ground_adjacent(NATION_FRANCE, 10, 10, 0));
  EXPECT_FALSE(enemy_marked_ground_adjacent(NATION_FRANCE, 10, 10, 0)) << "not outlined";
  // enemy_marked_ground_adjacent needs the enemy outlined and not out of supply as well.
  enemy->outline = 1;
  EXPECT_TRUE(enemy_marked_ground_adjacent(NATION_FRANCE, 10, 10, 0));
  enemy->supply = SUPPLY_OUT;
  EXPECT_FALSE(enemy_marked_ground_adjacent(NATION_FRANCE, 10, 10, 0)) << "out of supply";
  // Once the side toward (11,10) is a crossing, the enemy there counts only when the last
  // argument, 1, lets crossings in.
  w.make_crossing_side(10, 10, hex_direction(10, 10, 11, 10));
  EXPECT_FALSE(enemy_ground_adjacent(NATION_FRANCE, 10, 10, 0)) << "only across a crossing";
  EXPECT_TRUE(enemy_ground_adjacent(NATION_FRANCE, 10, 10, 1));
}

}  // namespace
