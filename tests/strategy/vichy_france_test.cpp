// France's colonies at its fall, Vichy France's creation, and the attempts
// to activate and to deactivate it.
#include <gtest/gtest.h>

#include <cstdio>

#include <cstring>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "strategy/conquest/fall_of_france.h"
#include "strategy/conquest/vichy_france.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/ui_fixture.h"

namespace {

// Nation numbers of the four French colonies, used both as indices into nation_table and
// minor_conqueror and as hex owners in world.fill.
constexpr int LEBANON_SYRIA = 33, TUNISIA = 28, ALGERIA = 37, MOROCCO = 38;

// Every test starts on a map whose hexes all have NATION_NOBODY as owner and controller, under
// human control, with Vichy undecided at age zero and no minor's conqueror recorded, so each test
// sets up only the hexes and units it checks.
class vichy_france : public ui_test {
 protected:
  synthetic_world world;

  void SetUp() override {
    ui_test::SetUp();
    world.standard_alignments();
    std::memset(minor_conqueror, 0, sizeof minor_conqueror);
    computer_control = 0;
    vichy_state = VICHY_UNDECIDED;
    vichy_age = 0;
    world.fill(0, 0, MAP_COLUMNS - 1, MAP_ROWS - 1, NATION_NOBODY, NATION_NOBODY);
  }
  void TearDown() override {
    // Dice scripted but never drawn are dropped here so they cannot feed the next test's rolls.
    clear_scripted_rolls();
    ui_test::TearDown();
  }
  // The next die rolls the code makes come from these values, in the order given.
  void roll(std::initializer_list<int> dice) { script_die_rolls(std::data(dice), static_cast<int>(dice.size())); }
  // A colony held by France with a French unit in it.
  stack_rec* french_colony(int nation, int x, int y) {
    // Two hexes in the row, owned by the colony and held by France, with the unit only in the
    // first; the tests check the second hex, (x + 1, y), to see control change beyond the unit's
    // hex.
    world.fill(x, y, x + 1, y, nation, NATION_FRANCE);
    nation_table[nation].occupier = NATION_FRANCE;
    return world.place(x, y, KIND_GROUND, NATION_FRANCE, 2);
  }
  const nation_rec& nation(int n) { return nation_table[n]; }
  // Vichy France's land around its capital, (12, 17).
  void vichy_with_its_capital() {
    // A block of columns 10 to 14 and rows 15 to 20, owned and held by Vichy.
    world.fill(10, 15, 14, 20, NATION_VICHY, NATION_VICHY);
    hex_at(12, 17).terrain_word |= HEX_CAPITAL;
  }
  // A relation of zero in both nations' entries is peace here; world.at_war sets the opposite
  // state.
  void at_peace(int a, int b) { nation_table[a].relation[b] = nation_table[b].relation[a] = 0; }
};

TEST_F(vichy_france, ColoniesChooseByTwoDiceAndTheMessagesSaySo) {
  stack_rec* levant = french_colony(LEBANON_SYRIA, 36, 33);
  stack_rec* tunis = french_colony(TUNISIA, 15, 29);
  french_colony(ALGERIA, 10, 28);
  french_colony(MOROCCO, 1, 29);
  // The first die decides Lebanon-Syria and the second decides all three North African colonies
  // together: 1 sends the Levant to the Free French under Britain, 4 sends North Africa to Vichy.
  roll({1, 4});
  // Created before the call so every message box the decision shows is answered and its screen
  // recorded.
  dialog_answers answers;
  decide_french_colonies();

  // The unit's nationality becomes Free French while Britain takes control of it, and the colony's
  // second, empty hex also passes to Britain.
  EXPECT_EQ(levant->nationality, NATION_FREE_FRENCH);
  EXPECT_EQ(levant->controller, NATION_BRITAIN);
  EXPECT_EQ(hex_controller(hex_at(37, 33)), NATION_BRITAIN);
  EXPECT_EQ(nation(LEBANON_SYRIA).occupier, NATION_BRITAIN);
  EXPECT_EQ(nation(NATION_FREE_FRENCH).status, STATUS_MINOR_ALLY) << "a colony came over: the Free French join Britain";
  EXPECT_EQ(nation(NATION_FREE_FRENCH).occupier, NATION_BRITAIN);
  EXPECT_EQ(tunis->nationality, NATION_VICHY);
  EXPECT_EQ(tunis->controller, NATION_VICHY);
  EXPECT_EQ(hex_controller(hex_at(16, 29)), NATION_VICHY);
  for (int colony : {TUNISIA, ALGERIA, MOROCCO}) {
    EXPECT_EQ(nation(colony).occupier, NATION_VICHY);
    EXPECT_EQ(minor_conqueror[colony], NATION_VICHY);
  }
  // The four colony reports come first, in the order the colonies are decided, and the Free French
  // activation is shown last.
  std::vector<std::uint32_t> expected;
  // The Free French joining Britain is announced as every activation is.
  char activation[80];
  std::snprintf(activation, sizeof activation, "%s is activated as a Minor-Ally of %s", nation_names[NATION_FREE_FRENCH],
                nation_names[NATION_BRITAIN]);
  for (const char* text : {"Lebanon-Syria is Free French", "Tunisia is Vichy French", "Algeria is Vichy French",
                           "Morocco is Vichy French", static_cast<const char*>(activation)})
    expected.push_back(screen_of_message_box(text));
  EXPECT_EQ(answers.message_screens(), expected);
}

TEST_F(vichy_france, ALevantNotHeldByFranceIsLeftAloneAndNorthAfricaSharesOneDie) {
  // With the Levant already British it is not rolled for, so the single scripted 5 decides North
  // Africa, and an odd die sends it to the Free French under Britain.
  world.fill(36, 33, 37, 33, LEBANON_SYRIA, NATION_BRITAIN);
  nation_table[LEBANON_SYRIA].occupier = NATION_BRITAIN;
  // Only Tunisia gets hexes; Algeria and Morocco change through their occupier entry alone.
  for (int colony : {TUNISIA, ALGERIA, MOROCCO}) nation_table[colony].occupier = NATION_FRANCE;
  world.fill(15, 29, 16, 29, TUNISIA, NATION_FRANCE);
  roll({5});
  dialog_answers answers;
  decide_french_colonies();
  for (int colony : {TUNISIA, ALGERIA, MOROCCO}) EXPECT_EQ(nation(colony).occupier, NATION_BRITAIN);
  EXPECT_EQ(nation(LEBANON_SYRIA).occupier, NATION_BRITAIN);
  EXPECT_EQ(hex_controller(hex_at(15, 29)), NATION_BRITAIN);
  EXPECT_NE(nation(NATION_FREE_FRENCH).status, STATUS_MINOR_ALLY) << "no unit came over";
  std::vector<std::uint32_t> expected;
  for (const char* text : {"Tunisia is Free French", "Algeria is Free French", "Morocco is Free French"})
    expected.push_back(screen_of_message_box(text));
  EXPECT_EQ(answers.message_screens(), expected);
}

TEST_F(vichy_france, CreationHalvesThePoolsAndTakesFrancesForces) {
  // Five units in Vichy's pool 1 and one in pool 2; after creation they leave two and one.
  for (int i = 0; i < 5; ++i) world.pool_unit(NATION_VICHY, 1, KIND_GROUND, 2);
  world.pool_unit(NATION_VICHY, 2, KIND_GROUND, 3);
  stack_rec* vichy_own = world.pool_unit(NATION_VICHY, 3, KIND_GROUND, 1);
  // France's two units in pool 3 must move into Vichy's pool 3 and change nationality and
  // controller, while its unit in pool 13 stays French.
  stack_rec* french_a = world.pool_unit(NATION_FRANCE, 3, KIND_GROUND, 1);
  world.pool_unit(NATION_FRANCE, 3, KIND_GROUND, 1);
  stack_rec* kept_by_france = world.pool_unit(NATION_FRANCE, 13, KIND_GROUND, 1);
  for (int i = 0; i < 3; ++i) world.pool_unit(NATION_VICHY, 4, KIND_GROUND, 1);
  // The bridgehead is linked by hand onto the head of Vichy's pool 4 with nationality 1, so pool 4
  // holds four entries; creation must send it back to the bridgeheads of 1 and keep one of the
  // three ground units.
  stack_rec* bridgehead = world.make_unit(KIND_BRIDGEHEAD, 0, 0, 0);
  bridgehead->nationality = 1;
  bridgehead->next = nation_table[NATION_VICHY].pool[4];
  nation_table[NATION_VICHY].pool[4] = bridgehead;
  // Air 7 must become 4, which is also recorded as the last air allowance, and naval 4 must become
  // 2.
  nation_table[NATION_VICHY].air_to_place = 7;
  nation_table[NATION_VICHY].naval_to_place = 4;
  // Creation must clear the occupier and the age but hand the state back unchanged afterwards.
  nation_table[NATION_VICHY].occupier = NATION_GERMANY;
  vichy_state = VICHY_AT_WAR;
  vichy_age = 3;

  dialog_answers answers;
  create_vichy();

  const nation_rec& v = nation(NATION_VICHY);
  EXPECT_EQ(unit_list_length(v.pool[1]), 2) << "five keep two";
  EXPECT_EQ(unit_list_length(v.pool[2]), 1) << "one keeps one";
  EXPECT_EQ(v.air_to_place, 4);
  EXPECT_EQ(v.last_air_allowance, 4);
  EXPECT_EQ(v.naval_to_place, 2);
  EXPECT_EQ(world.where(vichy_own), "pool 40/3");
  EXPECT_EQ(world.where(french_a), "pool 40/3");
  EXPECT_EQ(french_a->nationality, NATION_VICHY);
  EXPECT_EQ(french_a->controller, NATION_VICHY);
  EXPECT_EQ(nation(NATION_FRANCE).pool[3], nullptr);
  EXPECT_EQ(world.where(kept_by_france), "pool 1/13");
  EXPECT_EQ(world.where(bridgehead), "bridgeheads 1") << "a bridgehead heading a pool list goes back to its side";
  EXPECT_EQ(unit_list_length(v.pool[4]), 1) << "four halved to two, less the bridgehead";
  EXPECT_EQ(v.setup_order, ORDER_ALLIED_MINOR_NEW);
  EXPECT_EQ(v.occupier, 0);
  EXPECT_EQ(vichy_age, 0);
  EXPECT_EQ(vichy_state, VICHY_AT_WAR) << "the state is given back after the creation";
  EXPECT_TRUE(hex_at(12, 17).terrain_word & HEX_CAPITAL);
  EXPECT_EQ(hex_controller(hex_at(12, 17)), NATION_VICHY) << "Vichy's territory from vichy.con";
  // Units were moved between pools, hexes and the bridgehead list; none may be lost or linked
  // twice.
  EXPECT_TRUE(world.every_unit_listed_once());
}

TEST_F(vichy_france, CreationSendsFrenchUnitsToVichyOrTheFreeFrenchAndClearsTheHeartland) {
  // France's heartland, held by Germany; the hexes that the territory file gives Vichy must turn
  // Vichy-owned.
  world.fill(10, 14, 14, 21, NATION_FRANCE, NATION_GERMANY);
  stack_rec* fleet = world.place(13, 21, KIND_NAVAL, NATION_FRANCE, 5);
  stack_rec* air = world.place(12, 18, KIND_AIR, NATION_FRANCE, 3);
  stack_rec* british = world.place(11, 18, KIND_GROUND, NATION_BRITAIN, 2);
  stack_rec* german = world.place(11, 19, KIND_GROUND, NATION_GERMANY, 2);
  // Far in the east, nearer to a Free French hex than to Vichy.
  world.set_hex(45, 30, 33, NATION_FREE_FRENCH);
  stack_rec* levant = world.place(45, 31, KIND_GROUND, NATION_FRANCE, 1);

  dialog_answers answers;
  create_vichy();

  EXPECT_EQ(hex_owner(hex_at(12, 18)), NATION_VICHY) << "French hexes Vichy holds become Vichy's";
  EXPECT_EQ(world.where(fleet), "pool 40/0");
  EXPECT_EQ(world.where(air), "pool 40/0") << "Vichy's units leave the map until it is set up";
  EXPECT_EQ(world.where(british), "pool 2/0") << "no British unit stays in Vichy's heartland";
  EXPECT_EQ(world.where(german), "hex 11,19");
  EXPECT_EQ(levant->nationality, NATION_FREE_FRENCH);
  EXPECT_EQ(world.where(levant), "hex 45,30");
  // Creation itself shows no message box.
  EXPECT_EQ(answers.count(shown_kind::message), 0);
  EXPECT_TRUE(world.every_unit_listed_once());
}

TEST_F(vichy_france, ModifierTable) {
  // Malta, Alexandria, Suez and Gibraltar in Axis hands; nothing else applies.
  for (auto [x, y] : {std::pair{19, 32}, {31, 37}, {33, 38}, {4, 26}}) world.set_hex(x, y, NATION_NOBODY, NATION_ITALY);
  world.place(15, 29, KIND_GROUND, NATION_GERMANY, 2);
  world.set_hex(15, 29, TUNISIA, NATION_GERMANY);
  at_peace(NATION_USA, NATION_GERMANY);
  EXPECT_EQ(vichy_attempt_modifier(), 5);

  // All four in Allied hands, the USA at war with Germany, an American unit
  // five hexes from Vichy, no Axis unit in North Africa.
  for (auto [x, y] : {std::pair{19, 32}, {31, 37}, {33, 38}, {4, 26}}) world.set_hex(x, y, NATION_NOBODY, NATION_BRITAIN);
  // The German unit in Tunisia is handed to British control, so no Axis-held unit stays in North
  // Africa.
  hex_at(15, 29).units->controller = NATION_BRITAIN;
  world.at_war(NATION_USA, NATION_GERMANY);
  world.set_hex(12, 22, NATION_FRANCE, NATION_USA);
  world.place(12, 22, KIND_GROUND, NATION_USA, 4);
  EXPECT_EQ(vichy_attempt_modifier(), -3);
  world.place(12, 23, KIND_GROUND, NATION_USA, 4, CATEGORY_AIRBORNE);
  // Turning the unit at (12, 22) Italian leaves only the airborne American unit near Vichy, and
  // the modifier rises from -3 to -2.
  hex_at(12, 22).units->nationality = NATION_ITALY;
  EXPECT_EQ(vichy_attempt_modifier(), -2) << "airborne units do not count";
}

TEST_F(vichy_france, GermanyActivatesOnSixOrMore) {
  for (auto [x, y] : {std::pair{19, 32}, {31, 37}, {33, 38}, {4, 26}}) world.set_hex(x, y, NATION_NOBODY, NATION_ITALY);
  world.set_hex(15, 29, TUNISIA, NATION_GERMANY);
  world.place(15, 29, KIND_GROUND, NATION_GERMANY, 2);
  at_peace(NATION_USA, NATION_GERMANY);
  phasing_side = SIDE_AXIS;
  // An age of 1 and at least 5 BRPs are needed for an attempt to be offered; the attempt costs 5,
  // leaving 2 of 7.
  vichy_age = 1;
  nation_table[NATION_GERMANY].brps = 7;
  roll({1});
  dialog_answers answers;
  answers.yes_no = {true};
  offer_vichy_attempts();
  EXPECT_EQ(vichy_state, VICHY_ACTIVATED) << "1 + 5 = 6";
  EXPECT_EQ(nation(NATION_GERMANY).brps, 2);
  EXPECT_EQ(nation(NATION_VICHY).occupier, NATION_GERMANY);
  EXPECT_EQ(answers.count(shown_kind::question), 1);
}

TEST_F(vichy_france, GermanyFailsOnFive) {
  // Malta in British hands: the modifier is 4.
  world.set_hex(19, 32, NATION_NOBODY, NATION_BRITAIN);
  for (auto [x, y] : {std::pair{31, 37}, {33, 38}, {4, 26}}) world.set_hex(x, y, NATION_NOBODY, NATION_ITALY);
  world.set_hex(15, 29, TUNISIA, NATION_GERMANY);
  world.place(15, 29, KIND_GROUND, NATION_GERMANY, 2);
  at_peace(NATION_USA, NATION_GERMANY);
  phasing_side = SIDE_AXIS;
  vichy_age = 1;
  nation_table[NATION_GERMANY].brps = 12;
  dialog_answers answers;
  // Two Yes answers, one for each offer below; each attempt costs 5 BRPs, so 12 becomes 7 after
  // the failed one.
  answers.yes_no = {true, true};
  roll({1});
  offer_vichy_attempts();
  EXPECT_EQ(vichy_state, VICHY_UNDECIDED) << "1 + 4 = 5";
  EXPECT_EQ(nation(NATION_GERMANY).brps, 7) << "the attempt is paid for all the same";
  EXPECT_EQ(answers.message_screens(), std::vector<std::uint32_t>{screen_of_message_box("Vichy Activation Failed")});
  roll({2});
  offer_vichy_attempts();
  EXPECT_EQ(vichy_state, VICHY_ACTIVATED) << "2 + 4 = 6";
}

TEST_F(vichy_france, AttemptsNeedAgeAndBrpsAndTheComputerGoesByTheModifier) {
  phasing_side = SIDE_AXIS;
  nation_table[NATION_GERMANY].brps = 20;
  dialog_answers answers;
  // Age 0: no question is asked and nothing is spent.
  offer_vichy_attempts();
  EXPECT_EQ(answers.count(shown_kind::question), 0) << "not in Vichy's first turn";
  vichy_age = 1;
  nation_table[NATION_GERMANY].brps = 4;
  offer_vichy_attempts();
  EXPECT_EQ(answers.count(shown_kind::question), 0) << "not without 5 BRPs";
  nation_table[NATION_GERMANY].brps = 20;
  // Under computer control no question is asked; the computer declines at modifiers -2 and 0 and
  // makes the attempt at 1.
  computer_control = 2;
  for (auto [x, y] : {std::pair{19, 32}, {31, 37}, {33, 38}, {4, 26}}) world.set_hex(x, y, NATION_NOBODY, NATION_BRITAIN);
  offer_vichy_attempts();  // modifier -2: the computer declines
  EXPECT_EQ(nation(NATION_GERMANY).brps, 20);
  world.set_hex(4, 26, NATION_NOBODY, NATION_GERMANY);
  // The 6 is not drawn while the attempt is declined at modifier 0, so it is the die of the
  // attempt at modifier 1: 6 + 1 = 7 succeeds and costs 5 of 20 BRPs.
  const int die[] = {6};
  script_die_rolls(die, 1);
  offer_vichy_attempts();  // modifier 0: still declined
  EXPECT_EQ(nation(NATION_GERMANY).brps, 20);
  world.set_hex(19, 32, NATION_NOBODY, NATION_GERMANY);
  offer_vichy_attempts();  // modifier 1: the computer tries, and a 6 succeeds
  EXPECT_EQ(nation(NATION_GERMANY).brps, 15);
  EXPECT_EQ(vichy_state, VICHY_ACTIVATED);
  EXPECT_EQ(answers.count(shown_kind::question), 0) << "the computer is never asked";
}

TEST_F(vichy_france, BritainDeactivatesOnOneOrLess) {
  vichy_with_its_capital();
  // A French hex held by Vichy with an Italian unit in it, and a second one with no unit; on
  // deactivation the first must pass to Italy and the second to no one.
  world.set_hex(16, 16, NATION_FRANCE, NATION_VICHY);
  world.place(16, 16, KIND_GROUND, NATION_ITALY, 2);
  world.set_hex(17, 16, NATION_FRANCE, NATION_VICHY);
  stack_rec* vichy_unit = world.place(11, 16, KIND_GROUND, NATION_VICHY, 2);
  for (auto [x, y] : {std::pair{19, 32}, {31, 37}, {33, 38}, {4, 26}}) world.set_hex(x, y, NATION_NOBODY, NATION_BRITAIN);
  phasing_side = SIDE_ALLIES;
  vichy_age = 2;
  // Exactly 5 BRPs, the cost of one attempt, leaving 0.
  nation_table[NATION_BRITAIN].brps = 5;
  roll({2});
  dialog_answers answers;
  answers.yes_no = {true};
  offer_vichy_attempts();  // modifier -2 (the USA at war, no Axis in North Africa): 2 - 2 = 0
  EXPECT_EQ(vichy_state, VICHY_DEACTIVATED);
  EXPECT_EQ(nation(NATION_BRITAIN).brps, 0);
  // Deactivation clears the capital flag, gives Vichy's hexes back to France as owner under German
  // control, and sends Vichy's units off the map.
  EXPECT_FALSE(hex_at(12, 17).terrain_word & HEX_CAPITAL);
  EXPECT_EQ(hex_owner(hex_at(12, 17)), NATION_FRANCE);
  EXPECT_EQ(hex_controller(hex_at(12, 17)), NATION_GERMANY);
  EXPECT_EQ(hex_controller(hex_at(16, 16)), NATION_ITALY) << "held by the unit standing there";
  EXPECT_EQ(hex_controller(hex_at(17, 16)), NATION_NOBODY);
  EXPECT_EQ(world.where(vichy_unit), "pool 40/0");
  EXPECT_EQ(answers.message_screens(), std::vector<std::uint32_t>{screen_of_message_box("Vichy France Deactivated")});
}

// Britain's attempt needs a total of 1 or less: 2 fails, and is paid for.
TEST_F(vichy_france, BritainFailsOnTwo) {
  vichy_with_its_capital();
  for (auto [x, y] : {std::pair{19, 32}, {31, 37}, {33, 38}, {4, 26}}) world.set_hex(x, y, NATION_NOBODY, NATION_BRITAIN);
  phasing_side = SIDE_ALLIES;
  vichy_age = 2;
  // Two attempts at 5 BRPs each: the failed one leaves 5, enough for the second.
  nation_table[NATION_BRITAIN].brps = 10;
  dialog_answers answers;
  answers.yes_no = {true, true};
  roll({4});
  offer_vichy_attempts();  // modifier -2 (the USA at war, no Axis in North Africa)
  EXPECT_EQ(vichy_state, VICHY_UNDECIDED) << "4 - 2 = 2";
  EXPECT_EQ(nation(NATION_BRITAIN).brps, 5);
  EXPECT_EQ(answers.message_screens(), std::vector<std::uint32_t>{screen_of_message_box("Vichy Deactivation Failed")});
  roll({3});
  offer_vichy_attempts();
  EXPECT_EQ(vichy_state, VICHY_DEACTIVATED) << "3 - 2 = 1";
}

}  // namespace
