// Air missions played by clicks: the mission a target offers, the checks on
// the target, calling a unit back, defensive air support, and the Done
// handlers handing the phase on step by step.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "operations/air/air_missions.h"
#include "tests/operations/air_step_fixture.h"

namespace {

constexpr int BASE_X = 21, TARGET_COLUMN = 24;

class air_missions : public air_step_test {
 protected:
  void SetUp() override {
    air_step_test::SetUp();
    enter_step(SUB_COMBAT_MISSIONS);
  }
  stack_rec* german_air(int x, int y, int factors = 2) { return world.place(x, y, KIND_AIR, NATION_GERMANY, factors); }
  // The unit at (x, y) picked and sent to (tx, ty).
  void fly(int x, int y, int tx, int ty) {
    click(x, y);
    click(tx, ty);
  }
};

TEST_F(air_missions, TargetContentsGiveTheMissionOrTheChooser) {
  struct mission_case {
    bool air, ground, fleet;
    int mission;  // with the chooser's first line kept
    bool asked;
  };
  const mission_case cases[] = {
      {true, true, false, MISSION_COUNTER_AIR, true},     {true, true, true, MISSION_COUNTER_AIR, true},
      {true, false, true, MISSION_COUNTER_AIR, true},     {true, false, false, MISSION_COUNTER_AIR, false},
      {false, true, false, MISSION_GROUND_SUPPORT, false}, {false, false, true, MISSION_FLEET_IN_PORT, false},
      {false, true, true, MISSION_GROUND_SUPPORT, true},
  };
  int y = 11;
  for (const mission_case& k : cases) {
    SCOPED_TRACE(testing::Message() << "air " << k.air << " ground " << k.ground << " fleet " << k.fleet);
    if (k.fleet) world.place(TARGET_COLUMN, y, KIND_NAVAL, NATION_FRANCE, 3);
    if (k.ground) world.place(TARGET_COLUMN, y, KIND_GROUND, NATION_FRANCE, 3);
    if (k.air) world.place(TARGET_COLUMN, y, KIND_AIR, NATION_FRANCE, 1);
    stack_rec* plane = german_air(BASE_X, y);
    chooser_shown = false;
    fly(BASE_X, y, TARGET_COLUMN, y);
    EXPECT_EQ(world.where(plane), "hex 24," + std::to_string(y));
    EXPECT_EQ(plane->mission, k.mission);
    EXPECT_EQ(plane->used, USE_OFFENSIVE_MISSION);
    EXPECT_EQ(plane->outline, 0);
    EXPECT_EQ(chooser_shown, k.asked);
    EXPECT_EQ(record->mission_unit, nullptr);
    y += 2;
  }
}

TEST_F(air_missions, AUnitFlownInThisStepIsCalledBackButNotOneFromAnEarlierStep) {
  const struct {
    int sub_mode, used, mission;
  } steps[] = {
      {SUB_COMBAT_MISSIONS, USE_OFFENSIVE_MISSION, MISSION_COUNTER_AIR},
      {SUB_COMBAT_EXPLOIT_MISSIONS, USE_EXPLOIT_MISSION, MISSION_GROUND_SUPPORT},  // ground support only
  };
  int y = 16;
  for (const auto& k : steps) {
    SCOPED_TRACE(k.sub_mode);
    enter_step(k.sub_mode);
    world.place(TARGET_COLUMN, y, KIND_GROUND, NATION_FRANCE, 3);
    world.place(TARGET_COLUMN, y, KIND_AIR, NATION_FRANCE, 1);
    stack_rec* plane = german_air(BASE_X, y);
    fly(BASE_X, y, TARGET_COLUMN, y);
    ASSERT_EQ(world.where(plane), "hex 24," + std::to_string(y));
    EXPECT_EQ(plane->used, k.used);
    EXPECT_EQ(plane->mission, k.mission);
    click_answering(TARGET_COLUMN, y, 'y');
    EXPECT_EQ(world.where(plane), "hex 21," + std::to_string(y));
    EXPECT_EQ(plane->used, USE_NONE);
    EXPECT_EQ(plane->mission, MISSION_NONE);

    stack_rec* earlier = german_air(BASE_X, y + 2);
    earlier->used = k.sub_mode == SUB_COMBAT_MISSIONS ? USE_EXPLOIT_MISSION : USE_OFFENSIVE_MISSION;
    lines_seen.clear();
    click(BASE_X, y + 2);
    EXPECT_TRUE(rule_shown(188));
    EXPECT_EQ(record->mission_unit, nullptr);
    y += 4;
  }
}

TEST_F(air_missions, TargetChecksRefuseInTheirOrderAndKeepTheUnitPicked) {
  struct refusal_case {
    const char* what;
    int sub_mode;
    int enemy_at;  // column of the French ground unit in the row, 0 none
    int target;    // column clicked
    int rule;      // error.txt line, or 0 for the already-attacked line
  };
  const refusal_case cases[] = {
      {"no enemy there", SUB_COMBAT_MISSIONS, 0, 23, 190},
      {"attacked already", SUB_COMBAT_MISSIONS, 24, 24, 0},
      {"beyond four hexes", SUB_COMBAT_MISSIONS, 26, 26, 195},
      {"interception without enemy support air", SUB_COMBAT_COUNTER_INTERCEPT, 24, 24, 196},
  };
  int y = 11;
  for (const refusal_case& k : cases) {
    SCOPED_TRACE(k.what);
    enter_step(k.sub_mode);
    if (k.enemy_at) world.place(k.enemy_at, y, KIND_GROUND, NATION_FRANCE, 2);
    if (!k.rule) hex_at(k.target, y).owner_word |= HEX_ATTACKED;
    stack_rec* plane = german_air(BASE_X, y);
    lines_seen.clear();
    fly(BASE_X, y, k.target, y);
    if (k.rule)
      EXPECT_TRUE(rule_shown(k.rule));
    else
      EXPECT_TRUE(shown("This hex has already been attacked"));
    EXPECT_EQ(world.where(plane), "hex 21," + std::to_string(y));
    EXPECT_EQ(record->mission_unit, plane);
    deselect_mission_unit();
    y += 2;
  }
  // Without an offensive on the target's front nobody flies there.
  enter_step(SUB_COMBAT_MISSIONS);
  nation_table[NATION_GERMANY].option_west = OPTION_PASS;
  world.place(TARGET_COLUMN, y, KIND_GROUND, NATION_FRANCE, 2);
  german_air(BASE_X, y);
  fly(BASE_X, y, TARGET_COLUMN, y);
  EXPECT_TRUE(rule_shown(193));
}

// The refusals the tables above leave out: a pick the step does not fly,
// and two targets closed to the unit picked. A row with a target picks the
// unit first, then clicks the target.
TEST_F(air_missions, APickOrATargetTheRulesCloseIsRefused) {
  struct refusal_row {
    const char* why;
    int side, sub_mode;
    int rule;  // error.txt line, or 0 and the text
    const char* text;
    int x, y;                // the unit
    int target_x, target_y;  // 0, 0: the pick itself is refused
    stack_rec* (*make)(synthetic_world& w, int x, int y);
  };
  const refusal_row rows[] = {
      {"a ground unit picked", SIDE_AXIS, SUB_COMBAT_MISSIONS, 185, nullptr, BASE_X, 14, 0, 0,
       [](synthetic_world& w, int x, int y) { return w.place(x, y, KIND_GROUND, NATION_GERMANY, 3); }},
      {"the enemy's air picked", SIDE_AXIS, SUB_COMBAT_MISSIONS, 0, "You may Select only an Axis unit", BASE_X, 16, 0,
       0, [](synthetic_world& w, int x, int y) { return w.place(x, y, KIND_AIR, NATION_FRANCE, 2); }},
      {"Allied air for defensive support in the Allied turn", SIDE_ALLIES, SUB_COMBAT_DEFENDER_DAS, 187, nullptr,
       BASE_X, 18, 0, 0, [](synthetic_world& w, int x, int y) { return w.place(x, y, KIND_AIR, NATION_FRANCE, 2); }},
      // Paris (13, 14) is held by Germany while France still fights: before
      // 1942 British air leaves Paris to the French.
      {"British air over Paris", SIDE_ALLIES, SUB_COMBAT_MISSIONS, 191, nullptr, 14, 16, 13, 14,
       [](synthetic_world& w, int x, int y) {
         nation_table[NATION_BRITAIN].option_west = OPTION_OFFENSIVE;
         w.place(13, 14, KIND_GROUND, NATION_GERMANY, 3);
         w.set_hex(x, y, NATION_BRITAIN, NATION_BRITAIN);
         return w.place(x, y, KIND_AIR, NATION_BRITAIN, 2);
       }},
      // A minor whose every tie to the majors is a war declared this turn or
      // an alliance flies no mission outside its own country.
      {"a minor's air beyond its country", SIDE_AXIS, SUB_COMBAT_MISSIONS, 192, nullptr, BASE_X, 20, TARGET_COLUMN, 20,
       [](synthetic_world& w, int x, int y) {
         for (int major = NATION_FRANCE; major <= NATION_ITALY; ++major)
           nation_table[12].relation[major] |= REL_BY_ALLIANCE;
         w.place(TARGET_COLUMN, y, KIND_GROUND, NATION_FRANCE, 2);
         stack_rec* u = w.place(x, y, KIND_AIR, 12, 2);
         u->controller = NATION_GERMANY;
         return u;
       }},
  };
  for (const refusal_row& r : rows) {
    SCOPED_TRACE(r.why);
    phasing_side = r.side;
    enter_step(r.sub_mode);
    stack_rec* u = r.make(world, r.x, r.y);
    lines_seen.clear();
    click(r.x, r.y);
    if (r.target_x) {
      ASSERT_EQ(record->mission_unit, u);
      click(r.target_x, r.target_y);
    }
    EXPECT_TRUE(r.rule ? rule_shown(r.rule) : shown(r.text));
    EXPECT_EQ(world.where(u), "hex " + std::to_string(r.x) + "," + std::to_string(r.y));
    EXPECT_EQ(u->used, USE_NONE);
    EXPECT_EQ(u->mission, MISSION_NONE);
    EXPECT_EQ(record->mission_unit, r.target_x ? u : nullptr) << "a refused target keeps the unit picked";
    deselect_mission_unit();
  }
}

TEST_F(air_missions, DefensiveAirSupportGoesToAFriendlyHexWithUnitsOrStaysAfterTheQuestion) {
  enter_step(SUB_COMBAT_DEFENDER_DAS);
  stack_rec* german = german_air(BASE_X, 20);
  click(BASE_X, 20);
  EXPECT_TRUE(rule_shown(186));  // Axis air flies DAS only in the Allied turn

  stack_rec* french = world.place(26, 20, KIND_AIR, NATION_FRANCE, 2);
  world.place(23, 20, KIND_GROUND, NATION_GERMANY, 3);
  fly(26, 20, 23, 20);  // a German hex
  EXPECT_TRUE(rule_shown(189));
  click(25, 20);  // a French hex with nobody in it
  EXPECT_EQ(world.where(french), "hex 26,20");

  world.set_hex(25, 22, 20, 20);  // a neutral's hex with his troops in it
  world.place(25, 22, KIND_GROUND, 20, 3);
  lines_seen.clear();
  click(25, 22);
  EXPECT_TRUE(rule_shown(189));
  EXPECT_EQ(world.where(french), "hex 26,20");

  world.place(25, 20, KIND_GROUND, NATION_FRANCE, 3);
  click(25, 20);
  EXPECT_EQ(world.where(french), "hex 25,20");
  EXPECT_EQ(french->mission, MISSION_GROUND_SUPPORT);
  EXPECT_EQ(french->used, USE_USED);

  // An ally's hex: the French fly to the Soviet troops.
  world.set_hex(25, 24, NATION_USSR, NATION_USSR);
  world.place(25, 24, KIND_GROUND, NATION_USSR, 3);
  stack_rec* to_ally = world.place(26, 24, KIND_AIR, NATION_FRANCE, 2);
  fly(26, 24, 25, 24);
  EXPECT_EQ(world.where(to_ally), "hex 25,24");
  EXPECT_EQ(to_ally->mission, MISSION_GROUND_SUPPORT);

  stack_rec* over_base = world.place(27, 20, KIND_AIR, NATION_FRANCE, 1);
  click(27, 20);
  click_answering(27, 20, 'n');
  EXPECT_EQ(record->mission_unit, nullptr);
  EXPECT_EQ(over_base->mission, MISSION_NONE);
  click(27, 20);
  click_answering(27, 20, 'y');
  EXPECT_EQ(over_base->mission, MISSION_GROUND_SUPPORT);
  EXPECT_EQ(world.where(over_base), "hex 27,20");
  EXPECT_EQ(world.where(german), "hex 21,20");
}

// In a minor ally's own combat only its air flies the missions, and only
// air at war with it flies defensive air support; the refusal names it.
TEST_F(air_missions, InAMinorAlliesCombatTheRefusalNamesTheMinor) {
  constexpr int minor = 12;
  world.set_order(minor, ORDER_AXIS_MINOR);
  world.at_war(minor, NATION_FRANCE);
  movement_work_rec& w = work();
  w.minor_subturns = 1;
  w.subturn_count = 1;
  w.subturn_index = 0;
  w.subturn_nations[0] = minor;
  char kept_name[NATION_NAME_BYTES];
  std::memcpy(kept_name, nation_names[minor], sizeof kept_name);
  std::snprintf(nation_names[minor], NATION_NAME_BYTES, "Hungary");
  world.place(BASE_X, 12, KIND_AIR, minor, 2);
  stack_rec* german = german_air(BASE_X, 14);
  click(BASE_X, 14);
  EXPECT_TRUE(shown("You can only move Hungary units!"));
  EXPECT_EQ(record->mission_unit, nullptr);
  EXPECT_EQ(german->outline, 0);
  click(BASE_X, 12);
  EXPECT_NE(record->mission_unit, nullptr) << "the minor's own air is picked";
  deselect_mission_unit();

  enter_step(SUB_COMBAT_DEFENDER_DAS);
  world.set_hex(26, 16, NATION_USSR, NATION_USSR);
  world.place(26, 16, KIND_AIR, NATION_USSR, 2);
  lines_seen.clear();
  click(26, 16);
  EXPECT_TRUE(shown("You can only move units at war with Hungary"));
  EXPECT_EQ(record->mission_unit, nullptr);
  world.place(26, 18, KIND_AIR, NATION_FRANCE, 2);
  click(26, 18);
  EXPECT_NE(record->mission_unit, nullptr) << "French air, at war with the minor, is picked";
  std::memcpy(nation_names[minor], kept_name, sizeof kept_name);
}

TEST_F(air_missions, FrenchCounterAirStaysNearParisOnceParisIsLost) {
  phasing_side = SIDE_ALLIES;
  world.set_hex(13, 14, NATION_FRANCE, NATION_GERMANY);
  world.fill(14, 10, 23, 30, NATION_FRANCE, NATION_FRANCE);
  const int near = 17, far = 19;  // 4 and 6 hexes east of Paris's column
  world.place(near, 14, KIND_AIR, NATION_GERMANY, 1);
  world.place(far, 14, KIND_AIR, NATION_GERMANY, 1);
  world.set_hex(near, 14, NATION_GERMANY, NATION_GERMANY);
  world.set_hex(far, 14, NATION_GERMANY, NATION_GERMANY);
  stack_rec* to_far = world.place(21, 14, KIND_AIR, NATION_FRANCE, 1);
  fly(21, 14, far, 14);
  EXPECT_TRUE(rule_shown(197));
  EXPECT_EQ(record->mission_unit, nullptr);
  EXPECT_EQ(to_far->outline, 0);
  EXPECT_EQ(world.where(to_far), "hex 21,14");
  stack_rec* to_near = world.place(20, 14, KIND_AIR, NATION_FRANCE, 1);
  fly(20, 14, near, 14);
  EXPECT_EQ(world.where(to_near), "hex 17,14");
  EXPECT_EQ(to_near->mission, MISSION_COUNTER_AIR);
}

TEST_F(air_missions, DoneHandlersWalkTheMissionStepsToTheAirdrop) {
  world.place(25, 20, KIND_GROUND, NATION_FRANCE, 3);
  stack_rec* french_air = world.place(25, 20, KIND_AIR, NATION_FRANCE, 1);
  stack_rec* raider = german_air(BASE_X, 21, 3);
  stack_rec* interceptor = german_air(BASE_X, 19, 2);
  stack_rec* das = world.place(27, 20, KIND_AIR, NATION_FRANCE, 1);
  fly(BASE_X, 21, 25, 20);  // counter-air, the chooser's first line
  ASSERT_EQ(raider->mission, MISSION_COUNTER_AIR);

  press_done("n");
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_MISSIONS);
  char prompt[200];
  ASSERT_EQ(read_message_line("mess.txt", 44, 149, prompt, sizeof prompt), MESSAGE_FOUND);
  EXPECT_STREQ(message_line_text, prompt);

  dice({6, 1});  // 3 + 6 against -1 + 1: the French unit is shot down
  press_done("y");
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_DEFENDER_DAS);
  EXPECT_EQ(work().intercept_side, SIDE_ALLIES) << "the defender designates interceptions";
  EXPECT_EQ(world.where(raider), "hex 21,21");
  EXPECT_EQ(raider->mission, MISSION_NONE);
  EXPECT_EQ(world.where(french_air), "pool 1/0");

  click(27, 20);
  click(25, 20);
  EXPECT_EQ(das->mission, MISSION_GROUND_SUPPORT);
  press_done();
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_COUNTER_INTERCEPT);
  EXPECT_EQ(work().intercept_side, SIDE_AXIS) << "the attacker counter-intercepts";

  fly(BASE_X, 19, 25, 20);
  EXPECT_EQ(interceptor->mission, MISSION_COUNTER_AIR);
  EXPECT_EQ(interceptor->used, USE_USED);
  dice({6, 1});
  press_done();
  EXPECT_EQ(world.where(interceptor), "hex 21,19");
  EXPECT_EQ(world.where(das), "pool 1/0");
  EXPECT_EQ(current_mode, MODE_COMBAT);
  // No airborne unit on the map: the airdrops are passed over.
  EXPECT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);
}

TEST_F(air_missions, MissionsOverTheEnemyConfirmTheWarDeclaredThisTurn) {
  world.at_war(NATION_GERMANY, NATION_POLAND);
  nation_table[NATION_GERMANY].relation[NATION_POLAND] |= REL_DECLARED;
  world.set_hex(26, 26, NATION_POLAND, NATION_POLAND);
  world.place(26, 26, KIND_GROUND, NATION_POLAND, 2);
  stack_rec* idle = world.place(26, 26, KIND_AIR, NATION_GERMANY, 1);
  clear_dow_pending_by_mission();
  EXPECT_TRUE(nation_table[NATION_GERMANY].relation[NATION_POLAND] & REL_DECLARED);
  idle->mission = MISSION_GROUND_SUPPORT;
  clear_dow_pending_by_mission();
  EXPECT_FALSE(nation_table[NATION_GERMANY].relation[NATION_POLAND] & REL_DECLARED);
}

}  // namespace
