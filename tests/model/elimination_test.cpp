// Units leaving play and losses taken in factors. After every operation
// each unit must be in exactly one list: a hex, a force pool, the air-base
// list, a bridgehead pool or the builder list (or, where the rules take it
// out of play for good, in none).
#include <gtest/gtest.h>

#include "model/rules/elimination.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/order_chains.h"
#include "model/state/random.h"
#include "tests/support/synthetic_world.h"

namespace {

// Fleets of the given factors in hex (20,20), the first on top; fleet k
// has counter slot k.
std::vector<stack_rec*> fleets(synthetic_world& w, int nation, std::vector<int> factors, int x = 20) {
  // Units are placed from the last to the first because each placement goes on top, which leaves
  // factors[0] on top.
  std::vector<stack_rec*> out(factors.size());
  for (int k = static_cast<int>(factors.size()) - 1; k >= 0; --k) {
    out[k] = w.place(x, 20, KIND_NAVAL, nation, factors[k]);
    // The slot is what where() reports after the nation in a pool entry, so each fleet can be
    // traced by slot.
    out[k]->slot = static_cast<std::uint8_t>(k);
  }
  return out;
}

// With a loss of 7, the 2 and the 3 go whole, leaving 2. The 5 is bigger than what remains, so it
// is broken. The surplus 3 is taken back from the pool, and that 3 is the fleet just sent there.
TEST(FleetLosses, SmallestWholeFleetsFirstThenChangeFromThePool) {
  synthetic_world w;
  auto f = fleets(w, NATION_BRITAIN, {9, 5, 3, 2});
  take_fleet_losses(hex_at(20, 20).units, 7);
  EXPECT_TRUE(w.every_unit_listed_once());
  // The 2 and the 3 go whole, the 5 is broken and the 3 just eliminated
  // comes back as its change.
  EXPECT_EQ(w.hex_factors(20, 20), (std::vector<int>{3, 9}));
  EXPECT_EQ(w.where(f[2]), "hex 20,20");
  EXPECT_EQ(w.where(f[1]), "pool 2/1");
  EXPECT_EQ(w.where(f[3]), "pool 2/3");
  // Eliminated 2 + 3 + 5 = 10, less the 3 returned as change, leaves 7 to be placed again.
  EXPECT_EQ(nation_table[NATION_BRITAIN].naval_to_place, 7) << "exactly the loss goes back to be placed";
}

// A loss of 19 equals the whole 9 + 5 + 3 + 2. With an empty pool, breaking the 5 for a loss of 2
// loses the 3 of change. Between equal fleets the lower one goes. A 12-factor fleet is never
// taken, so the loss goes unmet.
TEST(FleetLosses, EdgeCases) {
  struct row {
    std::vector<int> start;
    int loss;
    std::vector<int> left;
    const char* why;
  } rows[] = {
      {{9, 5, 3, 2}, 19, {}, "the whole list"},
      {{9, 5, 3, 2}, 0, {9, 5, 3, 2}, "nothing"},
      {{5}, 2, {}, "change from an empty pool is lost"},
      {{3, 3}, 3, {3}, "equal fleets: the lower one goes"},
      {{12}, 4, {12}, "a fleet above 10 is never taken"},
  };
  for (const row& r : rows) {
    synthetic_world w;
    auto f = fleets(w, NATION_BRITAIN, r.start);
    take_fleet_losses(hex_at(20, 20).units, r.loss);
    EXPECT_EQ(w.hex_factors(20, 20), r.left) << r.why;
    EXPECT_TRUE(w.every_unit_listed_once()) << r.why;
    // Only the equal-fleet row checks which fleet left: f[1], the lower of the two 3s.
    if (r.start == std::vector<int>{3, 3}) {
      EXPECT_EQ(w.where(f[1]), "pool 2/1") << r.why;
    }
  }
}

// Each air unit's slot equals its factors. The pool holds one 1-factor air unit in slot 1 to serve
// as change.
TEST(AirLosses, SameRuleWithAirUnits) {
  synthetic_world w;
  std::vector<stack_rec*> air;
  for (int f : {2, 4, 6}) {
    air.push_back(w.place(20, 20, KIND_AIR, NATION_GERMANY, f));
    air.back()->slot = static_cast<std::uint8_t>(f);
  }
  w.pool_unit(NATION_GERMANY, 1, KIND_AIR, 1);
  take_air_losses(hex_at(20, 20).units, 5);
  // The 2 goes whole; then the 4 is broken: 1 factor of change.
  EXPECT_EQ(w.hex_factors(20, 20), (std::vector<int>{1, 6}));
  EXPECT_TRUE(w.every_unit_listed_once());
}

// The unused 3 is taken before the used 2, even though the 2 is smaller. The return value is the
// factors actually taken, so asking for 5 when 2 remain returns 2.
TEST(AirLosses, SplitTakesUnusedUnitsFirst) {
  synthetic_world w;
  stack_rec* used = w.place(20, 20, KIND_AIR, NATION_GERMANY, 2);
  used->used = 1;
  used->slot = 1;
  stack_rec* fresh = w.place(20, 20, KIND_AIR, NATION_GERMANY, 3);
  fresh->slot = 2;
  EXPECT_EQ(take_air_losses_split(hex_at(20, 20).units, 3), 3);
  EXPECT_EQ(w.where(fresh), "pool 5/2");
  EXPECT_EQ(w.where(used), "hex 20,20");
  EXPECT_EQ(take_air_losses_split(hex_at(20, 20).units, 5), 2) << "only 2 factors were left";
  EXPECT_TRUE(w.every_unit_listed_once());
}

// Positions count from 1 at the top. In a two-unit list, 3 and 0 are out of range and change
// nothing, and 2 is a, the unit placed first. eliminate_unit with a list that does not hold the
// unit leaves it where it is.
TEST(Eliminate, ByPositionAndByUnit) {
  synthetic_world w;
  stack_rec* a = w.place(20, 20, KIND_GROUND, NATION_GERMANY, 3);
  stack_rec* b = w.place(20, 20, KIND_GROUND, NATION_GERMANY, 4);
  a->slot = 4;
  b->slot = 5;
  eliminate_unit_at(hex_at(20, 20).units, 3);
  eliminate_unit_at(hex_at(20, 20).units, 0);
  EXPECT_EQ(w.hex_factors(20, 20), (std::vector<int>{4, 3})) << "positions outside the list change nothing";
  eliminate_unit_at(hex_at(20, 20).units, 2);
  EXPECT_EQ(w.where(a), "pool 5/4");
  eliminate_unit(hex_at(21, 20).units, b);
  EXPECT_EQ(w.where(b), "hex 20,20") << "not in that list";
  eliminate_unit(hex_at(20, 20).units, b);
  EXPECT_EQ(w.where(b), "pool 5/5");
  EXPECT_TRUE(w.every_unit_listed_once());
}

// Every per-turn field is reset, the order chain is dropped, and supply returns to in.
TEST(Eliminate, WipesTurnStateAndGivesControlBack) {
  synthetic_world w;
  w.set_status(12, STATUS_MINOR_ALLY);
  stack_rec* minor = w.place(20, 20, KIND_GROUND, 12, 2);
  minor->controller = NATION_GERMANY;
  stack_rec* lent = w.place(20, 20, KIND_AIR, NATION_ITALY, 5);
  lent->controller = NATION_GERMANY;
  for (stack_rec* u : {minor, lent}) {
    u->used = 1;
    u->movement_used = 3;
    u->mission = MISSION_GROUND_SUPPORT;
    u->outline = 1;
    u->supply = SUPPLY_OUT;
    u->allied_goal = 5;
    u->axis_goal = 7;
    // Each unit gets an order chain, so its removal shows as orders becoming nullptr.
    u->orders = new_order();
  }
  eliminate_unit(hex_at(20, 20).units, lent);
  eliminate_unit(hex_at(20, 20).units, minor);
  for (stack_rec* u : {minor, lent}) {
    EXPECT_EQ(u->used, 0);
    EXPECT_EQ(u->movement_used, 0);
    EXPECT_EQ(u->mission, MISSION_NONE);
    EXPECT_EQ(u->outline, 0);
    EXPECT_EQ(u->supply, SUPPLY_IN);
    EXPECT_EQ(u->allied_goal, 0);
    EXPECT_EQ(u->axis_goal, 0);
    EXPECT_EQ(u->orders, nullptr);
  }
  // Elimination hands the lent Italian unit's control back to Italy, but leaves an activated minor
  // ally under Germany.
  EXPECT_EQ(lent->controller, NATION_ITALY);
  EXPECT_EQ(minor->controller, NATION_GERMANY) << "an activated minor ally stays under its major";
  EXPECT_EQ(nation_table[NATION_ITALY].air_to_place, 0) << "the unit form leaves the counts to its callers";
  EXPECT_TRUE(w.every_unit_listed_once());
}

// With France's capital lost and the game in movement, an eliminated French unit's controller
// turns to Vichy and it keeps its slot in the pool where() shows. A bridgehead of nationality 1
// goes to its own bridgehead list with its nationality kept.
TEST(Eliminate, FrenchUnitsBecomeVichyInMovementButBridgeheadsKeepTheirSide) {
  synthetic_world w;
  w.set_status(NATION_FRANCE, STATUS_CAPITAL_LOST);
  stack_rec* french = w.place(20, 20, KIND_GROUND, NATION_FRANCE, 3);
  french->slot = 2;
  stack_rec* axis_bridgehead = w.place(20, 20, KIND_BRIDGEHEAD, 1);
  current_mode = MODE_MOVEMENT;
  eliminate_unit(hex_at(20, 20).units, axis_bridgehead);
  EXPECT_EQ(w.where(axis_bridgehead), "bridgeheads 1") << "an Axis bridgehead is not French";
  EXPECT_EQ(axis_bridgehead->nationality, 1);
  eliminate_unit(hex_at(20, 20).units, french);
  EXPECT_EQ(w.where(french), "pool 40/2");
  EXPECT_EQ(french->controller, NATION_VICHY);
  EXPECT_TRUE(w.every_unit_listed_once());
}

// Each call takes the unit on top: first the builder, then the bridgehead. Each returns to its own
// list.
TEST(Eliminate, BridgeheadsAndBuildersGoBackToTheirLists) {
  synthetic_world w;
  stack_rec* allied = w.place(20, 20, KIND_BRIDGEHEAD, 0);
  stack_rec* builder = w.place(20, 20, KIND_BUILDER, NATION_BRITAIN);
  eliminate_unit_at(hex_at(20, 20).units, 1);
  eliminate_unit_at(hex_at(20, 20).units, 1);
  EXPECT_EQ(w.where(allied), "bridgeheads 0");
  EXPECT_EQ(w.where(builder), "builders");
  EXPECT_TRUE(w.every_unit_listed_once());
}

// Nationality 50 has no pool, so the unit is in no list afterwards, which the listed-once check
// accepts.
TEST(Eliminate, AUnitWithANationOutOfRangeLeavesPlay) {
  synthetic_world w;
  stack_rec* stray = w.place(20, 20, KIND_GROUND, 50, 3);
  eliminate_unit(hex_at(20, 20).units, stray);
  EXPECT_EQ(w.where(stray), "gone");
  EXPECT_TRUE(w.every_unit_listed_once());
}

// The flag is set only around the call and cleared after it, so later eliminations run without it.
TEST(Eliminate, AirborneUnitsGoBackToTheirPoolWithoutACombat) {
  synthetic_world w;
  stack_rec* para = w.place(20, 20, KIND_GROUND, NATION_GERMANY, 2, CATEGORY_AIRBORNE);
  para->slot = 6;
  para->mission = MISSION_AIRDROP;
  eliminating_listed_units = 1;
  eliminate_unit(hex_at(20, 20).units, para);
  eliminating_listed_units = 0;
  EXPECT_EQ(w.where(para), "pool 5/6");
}

// Germany's capital is Berlin (20,11).
struct air_base_world : synthetic_world {
  // The placed air base, kept so tests can read its list and fields.
  stack_rec* base;
  air_base_world(int x, int y, int nation = NATION_GERMANY) {
    base = place(x, y, KIND_AIR_BASE, nation);
    // The origin starts as the hex the base is placed in.
    base->origin_x = static_cast<std::uint8_t>(x);
    base->origin_y = static_cast<std::uint8_t>(y);
  }
};

// An out-of-supply base away from Berlin moves to the German-held capital and comes back into
// supply.
TEST(AirBaseElimination, MovesToAFriendlyCapital) {
  air_base_world w(25, 20);
  w.set_hex(20, 11, NATION_GERMANY, NATION_GERMANY);
  w.base->supply = SUPPLY_OUT;
  eliminate_unit(hex_at(25, 20).units, w.base);
  EXPECT_EQ(w.where(w.base), "hex 20,11");
  EXPECT_EQ(w.base->supply, SUPPLY_IN);
  EXPECT_TRUE(w.every_unit_listed_once());
}

// A base on its own capital goes back to its list when removed by position. Removed by unit, it
// leaves play, unless vichy_state says Vichy is being created. The capital's controller makes no
// difference.
TEST(AirBaseElimination, OnItsOwnCapitalOrWithTheCapitalLost) {
  struct row {
    int capital_controller;
    bool by_unit;
    int vichy;
    const char* where;
  } rows[] = {
      {NATION_GERMANY, false, 0, "air bases 5"},
      {NATION_GERMANY, true, 0, "gone"},
      {NATION_BRITAIN, false, 0, "air bases 5"},
      {NATION_BRITAIN, true, 0, "gone"},
      {NATION_BRITAIN, true, VICHY_BEING_CREATED, "air bases 5"},
  };
  for (const row& r : rows) {
    air_base_world w(20, 11);
    w.set_hex(20, 11, NATION_GERMANY, r.capital_controller);
    vichy_state = r.vichy;
    if (r.by_unit)
      eliminate_unit(hex_at(20, 11).units, w.base);
    else
      eliminate_unit_at(hex_at(20, 11).units, 1);
    EXPECT_EQ(w.where(w.base), r.where) << r.capital_controller << " " << r.by_unit;
    EXPECT_TRUE(w.every_unit_listed_once());
  }
}

// A base's origin names the hex it stands in only when the step that put
// it there set it (a setup script, a redeployment or an earlier return to
// the capital leave an older one): it leaves the hex it stands in all the
// same, and never stays on a hex it lost.
TEST(AirBaseElimination, LeavesTheHexItStandsInWhateverItsOriginSays) {
  // Wherever the origin points, a German base away from its capital goes to (20,11), and a base on
  // its capital returns to its list. With (34,7) Soviet-owned but German-held, the Soviet base
  // goes to the eastern-edge hex (49,25).
  struct row {
    int nation, x, y, origin_x, origin_y;
    const char* where;
  } rows[] = {
      {NATION_GERMANY, 25, 20, 0, 0, "hex 20,11"},
      {NATION_GERMANY, 25, 20, 22, 14, "hex 20,11"},
      {NATION_GERMANY, 20, 11, 25, 20, "air bases 5"},  // on its capital: back to its list
      {NATION_USSR, 30, 20, 0, 0, "hex 49,25"},
  };
  for (const row& r : rows) {
    air_base_world w(r.x, r.y, r.nation);
    w.set_hex(20, 11, NATION_GERMANY, NATION_GERMANY);
    w.set_hex(34, 7, NATION_USSR, NATION_GERMANY);
    w.set_hex(49, 25, NATION_USSR, NATION_USSR);
    w.base->origin_x = static_cast<std::uint8_t>(r.origin_x);
    w.base->origin_y = static_cast<std::uint8_t>(r.origin_y);
    eliminate_unit_at(hex_at(r.x, r.y).units, 1);
    EXPECT_EQ(w.where(w.base), r.where) << r.nation << " from (" << r.x << ", " << r.y << ") with origin ("
                                        << r.origin_x << ", " << r.origin_y << ")";
    EXPECT_TRUE(w.every_unit_listed_once());
  }
}

// With no Soviet hex on the eastern edge, the base stays in its hex. Once (49,25) is Soviet, a
// second elimination moves it there.
TEST(AirBaseElimination, SovietBasesGoToTheEasternEdgeOrStay) {
  air_base_world w(30, 20, NATION_USSR);
  w.set_hex(34, 7, NATION_USSR, NATION_GERMANY);
  eliminate_unit_at(hex_at(30, 20).units, 1);
  EXPECT_EQ(w.where(w.base), "hex 30,20") << "no Soviet hex on the edge";
  w.set_hex(49, 25, NATION_USSR, NATION_USSR);
  eliminate_unit_at(hex_at(30, 20).units, 1);
  EXPECT_EQ(w.where(w.base), "hex 49,25");
  EXPECT_TRUE(w.every_unit_listed_once());
}

// French and Free French fleets go to the same pool with their slots kept, and the Free French
// fleet takes Vichy nationality. The British fleet and the French army are untouched.
TEST(FrenchFleets, AllGoToVichysPool) {
  synthetic_world w;
  stack_rec* french = w.place(20, 20, KIND_NAVAL, NATION_FRANCE, 5);
  stack_rec* free_french = w.place(21, 20, KIND_NAVAL, NATION_FREE_FRENCH, 3);
  stack_rec* british = w.place(21, 20, KIND_NAVAL, NATION_BRITAIN, 9);
  stack_rec* army = w.place(20, 20, KIND_GROUND, NATION_FRANCE, 3);
  free_french->slot = 2;
  eliminate_french_fleets();
  EXPECT_EQ(w.where(french), "pool 40/0");
  EXPECT_EQ(w.where(free_french), "pool 40/2");
  EXPECT_EQ(free_french->nationality, NATION_VICHY);
  EXPECT_EQ(w.where(british), "hex 21,20");
  EXPECT_EQ(w.where(army), "hex 20,20");
  EXPECT_TRUE(w.every_unit_listed_once());
}

struct italy_falls : synthetic_world {
  italy_falls() {
    // The Italian pool holds two 3-factor fleets in slot 3 and a 1-factor fleet in slot 4, the
    // only change available. Every test using this fixture sees a single scripted roll of 6.
    for (int k = 0; k < 2; ++k) pool_unit(NATION_ITALY, 3, KIND_NAVAL, 3);
    pool_unit(NATION_ITALY, 4, KIND_NAVAL, 1);
    int six = 6;
    script_die_rolls(&six, 1);
  }
  // Clears the scripted roll so later tests roll normally.
  ~italy_falls() { clear_scripted_rolls(); }
  // Lists the naval factors in the hex top first, and checks that each unit there is now
  // German-controlled.
  std::vector<int> german_factors(int x) {
    std::vector<int> out;
    for (const stack_rec* u = hex_at(x, 20).units; u; u = u->next) {
      EXPECT_EQ(u->controller, NATION_GERMANY);
      out.push_back(u->type->naval_factors);
    }
    return out;
  }
};

// The 5 in column 10 passes whole and stays in its hex. The 9 in column 12 is replaced by 3
// factors of pool change. The Italian army goes to its pool, and the bridgehead stays.
TEST(ItalyFalls, AFleetInAnEarlierColumnPassesWhole) {
  italy_falls w;
  stack_rec* five = fleets(w, NATION_ITALY, {5}, 10)[0];
  fleets(w, NATION_ITALY, {9}, 12)[0]->slot = 1;
  stack_rec* army = w.place(14, 20, KIND_GROUND, NATION_ITALY, 4);
  stack_rec* bridgehead = w.place(14, 20, KIND_BRIDGEHEAD, 1);
  remove_conquered_units(NATION_ITALY);
  EXPECT_EQ(w.german_factors(10), (std::vector<int>{5}));
  EXPECT_EQ(w.where(five), "hex 10,20");
  EXPECT_EQ(w.german_factors(12), (std::vector<int>{3})) << "the 9 is replaced by 3 factors of change";
  EXPECT_EQ(w.where(army), "pool 6/0");
  EXPECT_EQ(w.where(bridgehead), "hex 14,20");
  EXPECT_TRUE(w.every_unit_listed_once());
}

// With the 9 first, its share is paid in change up to 8 factors, but the pool holds only 3 + 3 + 1
// = 7. The 5 in the later column then goes to the pool.
TEST(ItalyFalls, ABigFleetFirstTakesTheWholeShareInChange) {
  italy_falls w;
  fleets(w, NATION_ITALY, {9}, 10)[0]->slot = 1;
  stack_rec* five = fleets(w, NATION_ITALY, {5}, 12)[0];
  remove_conquered_units(NATION_ITALY);
  EXPECT_EQ(w.german_factors(10), (std::vector<int>{3, 3, 1})) << "up to 8 factors, as far as the pool allows";
  EXPECT_EQ(w.where(five), "pool 6/0");
  EXPECT_TRUE(w.every_unit_listed_once());
}

// From top to bottom the hex holds d, c, b, a. The fleets of Britain and its US ally are unlinked
// in that order and pushed onto out, which ends as a then c. The French fleet and the British army
// stay.
TEST(Extraction, MovesMatchingUnitsToTheOutListInReverse) {
  synthetic_world w;
  w.allied(NATION_BRITAIN, NATION_USA);
  stack_rec* a = w.place(20, 20, KIND_NAVAL, NATION_BRITAIN, 9);
  stack_rec* b = w.place(20, 20, KIND_GROUND, NATION_BRITAIN, 3);
  stack_rec* c = w.place(20, 20, KIND_NAVAL, NATION_USA, 5);
  stack_rec* d = w.place(20, 20, KIND_NAVAL, NATION_FRANCE, 5);
  stack_rec* out = nullptr;
  extract_friendly_fleets(NATION_BRITAIN, 20, 20, out);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out, a);
  EXPECT_EQ(out->next, c);
  EXPECT_EQ(hex_at(20, 20).units, d);
  EXPECT_EQ(d->next, b);
  // Hand the extracted units back so the world can account for them.
  hex_at(20, 20).units = nullptr;
  stack_rec* rest = d;
  rest->next->next = out;
  hex_at(20, 20).units = rest;
  EXPECT_TRUE(w.every_unit_listed_once());
  stack_rec* mission_out = nullptr;
  b->mission = MISSION_INVADER;
  // Only the unit on the invader mission is moved out, with nothing after it.
  extract_units_on_mission(hex_at(20, 20).units, mission_out, MISSION_INVADER);
  EXPECT_EQ(mission_out, b);
  EXPECT_EQ(mission_out->next, nullptr);
  b->next = hex_at(20, 20).units;
  hex_at(20, 20).units = b;
}

TEST(Extraction, TaskForcesByTheirId) {
  synthetic_world w;
  stack_rec* a = w.place(20, 20, KIND_NAVAL, NATION_BRITAIN, 9);
  stack_rec* b = w.place(20, 20, KIND_NAVAL, NATION_BRITAIN, 5);
  stack_rec* army = w.place(20, 20, KIND_GROUND, NATION_BRITAIN, 3);
  a->movement_used = 4;
  b->movement_used = 7;
  army->movement_used = 4;
  stack_rec* out = nullptr;
  // Only fleets whose movement_used equals the id 4 are taken. The army with the same value stays,
  // as does the fleet with 7.
  extract_hex_fleets(20, 20, out, 4, true);
  EXPECT_EQ(out, a);
  EXPECT_EQ(w.hex_factors(20, 20), (std::vector<int>{3, 5}));
  // a is put back on top so the listed-once check can find it.
  a->next = hex_at(20, 20).units;
  hex_at(20, 20).units = a;
  EXPECT_TRUE(w.every_unit_listed_once());
}

}  // namespace
