// Resolving a ground attack with scripted dice: the cell of the combat
// results table, the exchanges, and the counter-attacks in which the
// defender rolls with the meaning of the results turned round.
#include <gtest/gtest.h>

#include <vector>

#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "operations/combat/combat_resolution.h"
#include "operations/combat/combat_tables.h"
#include "tests/operations/combat_fixture.h"
#include "ui/toolkit/messages.h"

namespace {

class resolution : public combat_test {
 protected:
  // In clear terrain: the French defend at twice their factors.
  void attack(int attack_factors, int defence_factors) {
    french_target({defence_factors});
    attacker = german_attacker(1, attack_factors);
  }
  bool french_left() const { return hex_at(TARGET_X, TARGET_Y).units != nullptr; }
  bool attacker_left() const {
    int x, y;
    neighbour(1, x, y);
    return hex_at(x, y).units != nullptr;
  }
  // A new target three columns further east, with a new record.
  void next_case() {
    TARGET_X += 3;
    *record = combat_rec{};
  }
  stack_rec* attacker = nullptr;
};

TEST_F(resolution, FirstRollOnTheTable) {
  struct row {
    int attack, defence, die;
    int capture;
    bool defender_left, attacker_left;
    const char* why;
  } rows[] = {
      {8, 4, 6, 1, false, true, "1-1, die 6: defender eliminated"},
      {8, 4, 5, 0, true, false, "1-1, die 5: attacker eliminated"},
      {40, 4, 2, 1, false, true, "5-1, die 2: defender eliminated"},
      {2, 4, 6, 0, true, false, "1-4, die 6: attacker eliminated"},
      {1, 4, 1, 0, true, false, "below 1-4: attacker eliminated without a die"},
  };
  for (const row& r : rows) {
    next_case();
    attack(r.attack, r.defence);
    dice({r.die});
    EXPECT_EQ(resolve_ground_combat(), r.capture) << r.why;
    EXPECT_EQ(french_left(), r.defender_left) << r.why;
    EXPECT_EQ(attacker_left(), r.attacker_left) << r.why;
    EXPECT_TRUE(hex_at(TARGET_X, TARGET_Y).owner_word & HEX_ATTACKED) << r.why;
    EXPECT_TRUE(world.every_unit_listed_once()) << r.why;
    clear_scripted_rolls();
  }
}

// The results table as the charts print it, read one die at a time.
TEST(CombatResultsTable, EveryCellOfTheChart) {
  // clang-format off
  const int chart[6][CRT_COLUMNS] = {
  //  1-4 1-3 1-2 1-1 2-1 3-1 4-1 5-1
      {3,  3,  3,  3,  3,  3,  3,  3},
      {1,  3,  3,  4,  6,  6,  7,  2},
      {1,  1,  4,  4,  6,  7,  2,  2},
      {1,  1,  1,  3,  5,  2,  2,  2},
      {1,  1,  1,  1,  2,  2,  2,  2},
      {1,  1,  1,  2,  2,  2,  2,  2},
  };
  // clang-format on
  replaying_input = 1;
  for (int die = 1; die <= 6; ++die)
    for (int column = 0; column < CRT_COLUMNS; ++column) {
      script_die_rolls(&die, 1);
      EXPECT_EQ(roll_combat_result(column), chart[die - 1][column]) << "die " << die << ", column " << column;
      clear_scripted_rolls();
    }
  replaying_input = 0;
}

TEST_F(resolution, StrengthsWithAirCappedAndBombardment) {
  attack(3, 4);
  record->attacker_air = 12;
  record->defender_air = 5;
  record->bombardment = 2;
  dice({6});
  resolve_ground_combat();
  EXPECT_EQ(record->attack_strength, 3 + 9 + 2);
  EXPECT_EQ(record->defence_strength, 2 * 4 + 5);
  EXPECT_EQ(record->plain_defence, 4 + 5);
}

// The attack leaves for the bridgehead offer whether it came across water.
TEST_F(resolution, AttackAcrossARiverMarksTheCombat) {
  struct row {
    bool river;
    int defence_strength;
  } rows[] = {{true, 3 * 4}, {false, 2 * 4}};
  for (const row& r : rows) {
    next_case();
    attack(8, 4);
    if (r.river) hex_at(TARGET_X, TARGET_Y).terrain_word |= 1u << HEX_RIVER_SHIFT;
    attack_across_water = r.river ? 0 : 1;
    dice({6});
    resolve_ground_combat();
    EXPECT_EQ(attack_across_water, r.river ? 1 : 0) << "river " << r.river;
    EXPECT_EQ(record->defence_strength, r.defence_strength) << "river " << r.river;
    clear_scripted_rolls();
  }
}

TEST_F(resolution, NoAttackStrengthResolvesNothing) {
  french_target({4});
  record->attack_sides = 0x01;
  dice({6});
  EXPECT_EQ(resolve_ground_combat(), 0);
  EXPECT_TRUE(french_left());
  EXPECT_EQ(roll_die(), 6) << "no die was rolled";
}

TEST_F(resolution, NoDefenceCapturesAndSparesLoneAirUnits) {
  world.set_hex(TARGET_X, TARGET_Y, NATION_FRANCE, NATION_FRANCE);
  stack_rec* air = world.place(TARGET_X, TARGET_Y, KIND_AIR, NATION_FRANCE, 3);
  record->target_x = TARGET_X;
  record->target_y = TARGET_Y;
  german_attacker(1, 2);
  dice({1});
  EXPECT_EQ(resolve_ground_combat(), 1);
  EXPECT_EQ(world.where(air), "hex 20,20") << "a hex of air units alone: nothing eliminated";
  EXPECT_EQ(roll_die(), 1) << "no die was rolled";
}

TEST_F(resolution, ExchangeDefenderLosesAllAttackerOwes) {
  attack(12, 4);  // 12 against 8
  dice({1});
  EXPECT_EQ(resolve_ground_combat(), 0);
  EXPECT_EQ(record->casualties_pending, 1);
  EXPECT_EQ(record->loser, LOSER_ATTACKER);
  EXPECT_EQ(record->factors_to_remove, 8);
  EXPECT_FALSE(french_left());
  EXPECT_TRUE(attacker_left());
  EXPECT_STREQ(message_line_text, "Attacker: Select 8 factors' worth of red-outlined units to eliminate");
  EXPECT_EQ(ai_dispatch_pending, 1);
}

TEST_F(resolution, ExchangeAttackerLosesAllDefenderOwes) {
  french_target({4, 2});
  german_attacker(1, 3);
  record->bombardment = 1;  // 4 against 12: column 1-3
  dice({1});
  EXPECT_EQ(resolve_ground_combat(), 0);
  EXPECT_EQ(record->loser, LOSER_DEFENDER);
  EXPECT_EQ(record->factors_to_remove, 3) << "the attack less its bombardment";
  EXPECT_FALSE(attacker_left());
  for (stack_rec* u = hex_at(TARGET_X, TARGET_Y).units; u; u = u->next)
    EXPECT_EQ(u->outline, 1) << "the defender picks among his outlined units";
  EXPECT_STREQ(message_line_text, "Defender: Select 3 factors' worth of red-outlined units to eliminate");
}

TEST_F(resolution, ExchangeBothEliminated) {
  // 8 against 8, and 8 with one factor of bombardment against 8 (still
  // 1-1): the attack less its bombardment does not exceed the defence.
  for (int bombardment : {0, 1}) {
    next_case();
    attack(8, 4);
    record->bombardment = bombardment;
    dice({1});
    EXPECT_EQ(resolve_ground_combat(), 0) << bombardment;
    EXPECT_EQ(record->casualties_pending, 0) << bombardment;
    EXPECT_FALSE(french_left()) << bombardment;
    EXPECT_FALSE(attacker_left()) << bombardment;
    EXPECT_STREQ(message_line_text, "Select a hex to attack");
    clear_scripted_rolls();
  }
}

// Nation 10's units hold twice as hard only where the terrain gives no
// help: 4 factors in a Soviet hex in Russian Winter defend at 8 (1-1 for 8
// factors, die 5: the attacker is eliminated); in clear terrain out of
// winter at 2 x 4 and no more (1-1, die 6: the defender is eliminated).
TEST_F(resolution, Nation10CountsTwiceOnlyWithoutTerrainHelp) {
  struct row {
    int winter, die, capture;
  } rows[] = {{1, 5, 0}, {0, 6, 1}};
  for (const row& r : rows) {
    next_case();
    russian_winter = r.winter;
    world.set_hex(TARGET_X, TARGET_Y, NATION_USSR, 10);
    world.place(TARGET_X, TARGET_Y, KIND_GROUND, 10, 4);
    record->target_x = TARGET_X;
    record->target_y = TARGET_Y;
    record->defence_factors = 4;
    attacker = german_attacker(1, 8);
    dice({r.die});
    EXPECT_EQ(resolve_ground_combat(), r.capture) << "winter " << r.winter;
    EXPECT_EQ(french_left(), r.capture == 0) << "winter " << r.winter;
    EXPECT_EQ(attacker_left(), r.capture == 1) << "winter " << r.winter;
    clear_scripted_rolls();
  }
}

TEST_F(resolution, DefenderCounterattackReadsTheTableTheOtherWayRound) {
  struct row {
    int attack, defence;
    std::initializer_list<int> dice;
    int capture;
    bool defender_left, attacker_left;
    const char* why;
  } rows[] = {
      // 1-1, die 2: counter-attack; the defender rolls at 4:8 (1-2) a 5,
      // which reads "attacker eliminated" from his side.
      {8, 4, {2, 5}, 1, false, true, "the defender's 1 eliminates the defender"},
      // 2-1, die 4: counter-attack at 1-1; the defender rolls 6.
      {16, 4, {4, 6}, 0, true, false, "the defender's 2 eliminates the attacker"},
      // 1-1, 2: the defender rolls at 1-2 a 3 (another counter-attack); the
      // attacker rolls at 8:8 (1-1) a 6.
      {8, 4, {2, 3, 6}, 1, false, true, "the roles alternate"},
      // 2-1, die 2: the defender rolls at 1-2. A 3 there is another
      // counter-attack (at 1-3 it would be his own end); the attacker
      // rolls 1 at 16:8: an exchange, no capture yet.
      {16, 4, {2, 3, 1}, 0, false, true, "2-1, die 2: the defender rolls at 1-2"},
      // A 4 at 1-2 eliminates the defender (at 1-1 it would be an exchange).
      {16, 4, {2, 4}, 1, false, true, "2-1, die 2: the defender's 4 at 1-2"},
      // 3-1, die 3: the defender rolls at 1-3, where a 3 eliminates him.
      {24, 4, {3, 3, 1}, 1, false, true, "3-1, die 3: the defender rolls at 1-3"},
  };
  for (const row& r : rows) {
    next_case();
    attack(r.attack, r.defence);
    script_die_rolls(r.dice.begin(), static_cast<int>(r.dice.size()));
    EXPECT_EQ(resolve_ground_combat(), r.capture) << r.why;
    EXPECT_EQ(french_left(), r.defender_left) << r.why;
    EXPECT_EQ(attacker_left(), r.attacker_left) << r.why;
    clear_scripted_rolls();
  }
}

TEST_F(resolution, ExchangeOnACounterattackEndsWithCasualtiesPending) {
  // 1-1, die 2: the defender rolls at 1-2 a 1: exchange. The attack less
  // bombardment (8) exceeds the defending units (4): the defender loses
  // all and the attacker owes their factors.
  attack(8, 4);
  // The attacker's air over the target and the defender's own: the
  // attacker picks his losses among his air there.
  stack_rec* german_air = world.place(TARGET_X, TARGET_Y, KIND_AIR, NATION_GERMANY, 2);
  german_air->mission = MISSION_GROUND_SUPPORT;
  dice({2, 1});
  EXPECT_EQ(resolve_ground_combat(), 0);
  EXPECT_EQ(german_air->outline, 1);
  EXPECT_EQ(record->casualties_pending, 1);
  EXPECT_EQ(record->loser, LOSER_ATTACKER);
  EXPECT_EQ(record->factors_to_remove, 4);
  EXPECT_EQ(world.hex_factors(TARGET_X, TARGET_Y), std::vector<int>{2}) << "the French gone, the German air left";
}

TEST_F(resolution, AttackConfirmsTheDeclarationOfWar) {
  attack(8, 4);
  nation_table[NATION_GERMANY].relation[NATION_FRANCE] |= REL_DECLARED;
  nation_table[NATION_GERMANY].relation[NATION_BRITAIN] |= REL_DECLARED;
  dice({6});
  resolve_ground_combat();
  EXPECT_FALSE(nation_table[NATION_GERMANY].relation[NATION_FRANCE] & REL_DECLARED);
  EXPECT_TRUE(nation_table[NATION_GERMANY].relation[NATION_BRITAIN] & REL_DECLARED) << "nobody British attacked";
}

TEST_F(resolution, DroppedAirborneJoinTheAttack) {
  attack(4, 4);
  stack_rec* para = world.place(TARGET_X, TARGET_Y, KIND_GROUND, NATION_GERMANY, 4, CATEGORY_AIRBORNE);
  para->mission = MISSION_AIRDROP;
  dice({6});
  resolve_ground_combat();
  EXPECT_EQ(record->attack_factors, 8);
  EXPECT_EQ(para->outline, 1);
}

TEST(AttritionRoll, BandsAndTheOddThirdRow) {
  struct row {
    int factors, die, hexes, units;
  } rows[] = {
      {10, 1, 0, 1}, {11, 1, 1, 2}, {75, 1, 4, 7}, {75, 6, 2, 4},
      {15, 3, 1, 1}, {25, 3, 0, 3}, {35, 3, 1, 4}, {0, 1, 0, 0},
  };
  replaying_input = 1;
  for (const row& r : rows) {
    script_die_rolls(&r.die, 1);
    int hexes = -1, units = -1;
    roll_attrition(r.factors, hexes, units);
    EXPECT_EQ(hexes, r.hexes) << r.factors << " factors, die " << r.die;
    EXPECT_EQ(units, r.units) << r.factors << " factors, die " << r.die;
    clear_scripted_rolls();
  }
  replaying_input = 0;
}

}  // namespace
