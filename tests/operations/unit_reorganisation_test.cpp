// Reorganising counters with the force pool, played through the actions'
// starts, the map clicks the game dispatches and Done. Whatever happens,
// the factors on the map and in the pool stay the same and every counter
// stays in exactly one list.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/step_dispatch.h"
#include "model/map/hex_geometry.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/work_buffer.h"
#include "operations/ground/unit_reorganisation.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "tests/support/game_harness.h"
#include "tests/support/synthetic_world.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"

namespace {

// The city hex every test works in. X + 1 and X + 2 to its east serve as the other hexes for the
// refusals.
constexpr int X = 20, Y = 20;

class Reorganisation : public game_test {
 protected:
  // A headless 1939 game starts once per test. fresh_world then rebuilds the map, so each row of a
  // table starts alike.
  void SetUp() override {
    start_headless_game(SCENARIO_1939);
    fresh_world();
  }
  // reorg_units holds a combine's choices between clicks. It is cleared here and in fresh_world so
  // no choice outlives the world it points into.
  void TearDown() override {
    world.reset();
    reorg_units[0] = reorg_units[1] = nullptr;
    game_test::TearDown();
  }
  // A German city at (X, Y) and a friendly hex without a city east of it,
  // in the Axis ground movement.
  void fresh_world() {
    // The previous synthetic world is dropped before the next is built from the German city.
    world.reset();
    world = world_with_german_city(X, Y);
    world->set_hex(X + 1, Y, NATION_GERMANY, NATION_GERMANY);
    // The game is put in the Axis ground and air movement with "before" on the message line. The
    // tests can then check that an action returns to this mode and restores the line.
    current_mode = MODE_MOVEMENT;
    current_sub_mode = SUB_MOVE_GROUND_AIR;
    pushed_mode = pushed_sub_mode = 0;
    phasing_side = SIDE_AXIS;
    reorg_units[0] = reorg_units[1] = nullptr;
    set_message_line("before");
  }
  // An air unit (a fleet) of f factors lives in counter slot f.
  stack_rec* unit(int kind, int f, int nation = NATION_GERMANY, int x = X) {
    stack_rec* u = world->place(x, Y, kind, nation, f);
    // The slot equals the factor count, the same slot pool() gives each pooled counter, so a
    // counter sent back to the pool is found in the slot of its size.
    u->slot = static_cast<std::uint8_t>(f);
    return u;
  }
  void pool(int kind, const std::vector<int>& sizes, int nation = NATION_GERMANY) {
    // Each size f in the list pools one counter of f factors in slot f.
    for (int f : sizes) world->pool_unit(nation, f, kind, f);
  }
  // Sums one nation's factors of one kind over its pool lists and the two hexes the tests use,
  // counting fleets by naval_factors. Every reorganisation below must leave this total unchanged.
  int factors_of(int kind, int nation = NATION_GERMANY) {
    int total = 0;
    auto add = [&](const stack_rec* u) {
      if (u->kind == kind && u->nationality == nation)
        total += kind == KIND_NAVAL ? u->type->naval_factors : u->type->factors;
    };
    for (const stack_rec* head : nation_table[nation].pool)
      for (const stack_rec* u = head; u; u = u->next) add(u);
    for (int x : {X, X + 1})
      for (const stack_rec* u = hex_at(x, Y).units; u; u = u->next) add(u);
    return total;
  }
  bool back_in_movement() { return current_mode == MODE_MOVEMENT && current_sub_mode == SUB_MOVE_GROUND_AIR; }
  // A click at (x, Y) goes through the same hex-click dispatch the game uses for the map.
  void click(int x = X) { dispatch_hex_click(0, x, Y, 1); }
  std::unique_ptr<synthetic_world> world;
};

// Each row gives a unit's factors, the pool, and the stack afterwards from the top. A 5 with a 3
// and a 2 pooled becomes a 2 over a 3. Where the pool cannot make the sum, as a 5 with only a 3 or
// two 5s, or a 1, the unit stays whole.
TEST_F(Reorganisation, BreakingUpAnAirUnit) {
  struct row {
    int factors;
    std::vector<int> pool;
    std::vector<int> hex;  // from the top
  } rows[] = {
      {5, {3, 2}, {2, 3}},       {5, {3, 1, 1}, {1, 1, 3}}, {5, {2, 2, 1}, {1, 2, 2}},
      {3, {2, 1}, {1, 2}},       {2, {1, 1}, {1, 1}},       {5, {3}, {5}},
      {5, {5, 5}, {5}},          {1, {1}, {1}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.factors);
    fresh_world();
    stack_rec* u = unit(KIND_AIR, r.factors);
    u->used = 1;
    u->mission = MISSION_GROUND_SUPPORT;
    u->origin_x = 7;
    pool(KIND_AIR, r.pool);
    const int total = factors_of(KIND_AIR);
    begin_break_up_air();
    EXPECT_EQ(current_mode, MODE_UNIT_DIALOG);
    EXPECT_STREQ(message_line_text, "Select the air unit you wish to break up, or press Done to abort");
    // The unit is outlined only after the action starts, because an outlined air unit makes
    // begin_break_up_air refuse, as the next test shows.
    u->outline = 1;
    click();
    EXPECT_TRUE(back_in_movement()) << "every click ends the action";
    EXPECT_STREQ(message_line_text, "before");
    EXPECT_EQ(world->hex_factors(X, Y), r.hex);
    EXPECT_EQ(factors_of(KIND_AIR), total);
    EXPECT_TRUE(world->every_unit_listed_once());
    // Only a real split is checked for carried state. The pieces keep the used flag, mission and
    // origin, while the old counter goes back to the pool wiped.
    if (r.hex.size() > 1) {
      EXPECT_EQ(world->where(u), "pool 5/" + std::to_string(r.factors));
      EXPECT_EQ(u->used, 0) << "the broken unit's state is wiped";
      const stack_rec* top = hex_at(X, Y).units;
      EXPECT_EQ(top->outline, 1) << "the last piece carries the outline";
      for (const stack_rec* p = top; p; p = p->next) {
        EXPECT_EQ(p->used, 1);
        EXPECT_EQ(p->mission, MISSION_GROUND_SUPPORT);
        EXPECT_EQ(p->origin_x, 7);
      }
    } else {
      EXPECT_EQ(world->where(u), "hex 20,20");
    }
  }
}

// With an air unit outlined, both actions return to movement at once and leave the message line
// untouched.
TEST_F(Reorganisation, NothingIsBrokenUpOrCombinedWhileAirUnitsAreSelected) {
  unit(KIND_AIR, 3)->outline = 1;
  begin_break_up_air();
  EXPECT_TRUE(back_in_movement());
  begin_combine_air();
  EXPECT_TRUE(back_in_movement());
  EXPECT_STREQ(message_line_text, "before");
}

// Each row stacks b on a and pools counters. The sum is remade from the pool, as one counter (1+2
// into a 3) or a larger one plus a 1 (2+2 into 3 and 1, 3+3 into 5 and 1). Where the pool cannot
// do that, as 2+2 with only a 3 or 5+5, the pair stays.
TEST_F(Reorganisation, CombiningAirUnits) {
  struct row {
    int a, b;  // b stands on a
    std::vector<int> pool;
    std::vector<int> hex;
  } rows[] = {
      {1, 2, {3}, {3}},        {1, 2, {}, {1, 2}},    {2, 2, {3, 1}, {1, 3}}, {2, 2, {3}, {2, 2}},
      {3, 2, {5}, {5}},        {3, 3, {5, 1}, {1, 5}}, {3, 3, {3, 3}, {3, 3}}, {1, 1, {2}, {2}},
      {5, 5, {5}, {5, 5}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.a) + "+" + std::to_string(r.b));
    fresh_world();
    stack_rec* a = unit(KIND_AIR, r.a);
    stack_rec* b = unit(KIND_AIR, r.b);
    // a starts unpaired and b used, and their origins differ in y, so the merged counter's flags
    // show how the two are combined.
    a->movement_used = AIR_UNPAIRED;
    a->origin_x = b->origin_x = 3;
    a->origin_y = 4;
    b->origin_y = 5;
    b->used = 1;
    pool(KIND_AIR, r.pool);
    const int total = factors_of(KIND_AIR);
    begin_combine_air();
    click();  // b, on top, is the first choice
    EXPECT_EQ(b->outline, 1);
    EXPECT_EQ(reorg_units[0], b);
    // The click takes the top unit of the hex, so a is brought up to be the second choice.
    bring_unit_to_top(a, X, Y);
    click();
    EXPECT_TRUE(back_in_movement());
    EXPECT_STREQ(message_line_text, "before");
    EXPECT_EQ(world->hex_factors(X, Y), r.hex);
    EXPECT_EQ(factors_of(KIND_AIR), total);
    EXPECT_TRUE(world->every_unit_listed_once());
    for (const stack_rec* u = hex_at(X, Y).units; u; u = u->next) {
      EXPECT_EQ(u->outline, 0);
      EXPECT_EQ(u->step_state, 0);
    }
    // When the pair was replaced, the top counter is used if either was and has no origin because
    // the two differed. It drops AIR_UNPAIRED only when it has 5 factors.
    if (r.hex.size() < 2 || world->where(a) != "hex 20,20") {
      const stack_rec* top = hex_at(X, Y).units;
      EXPECT_EQ(top->used, 1) << "used when either was";
      EXPECT_EQ(top->origin_x, ORIGIN_NONE) << "different origins give none";
      EXPECT_EQ(top->movement_used, top->type->factors == 5 ? 0 : AIR_UNPAIRED);
    }
  }
}

TEST_F(Reorganisation, ChoosingAirUnitsToCombine) {
  stack_rec* a = unit(KIND_AIR, 2);
  stack_rec* b = unit(KIND_AIR, 1);
  stack_rec* away = unit(KIND_AIR, 1, NATION_GERMANY, X + 1);
  pool(KIND_AIR, {3});
  begin_combine_air();
  // The unit east of the city stands in a hex without a city, so it is refused as a first choice
  // and gets no step mark.
  click(X + 1);
  EXPECT_STREQ(message_line_text, "Air units must be in a friendly airbase.");
  EXPECT_EQ(reorg_units[0], nullptr);
  EXPECT_EQ(away->step_state, 0) << "a refused choice leaves no mark";
  click();
  EXPECT_EQ(reorg_units[0], b);
  // Clicking the chosen unit again, still on top, drops the choice and clears its marks rather
  // than pairing it with itself.
  click();  // b is still on top: the choice is dropped
  EXPECT_EQ(reorg_units[0], nullptr);
  EXPECT_EQ(b->outline, 0);
  EXPECT_EQ(b->step_state, 0);
  // b is chosen again. A second choice in another hex is then refused with a message and the
  // action kept.
  click();
  click(X + 1);
  EXPECT_STREQ(message_line_text, "Choose an air unit in the same hex!");
  // A ground unit placed on top becomes the clicked unit and is refused as not an air unit.
  world->place(X, Y, KIND_GROUND, NATION_GERMANY, 3);
  click();
  EXPECT_STREQ(message_line_text, "You must choose an air unit");
  EXPECT_EQ(current_mode, MODE_UNIT_DIALOG) << "refusals keep the action going";
  // finish_step acts as Done: it ends the action, clears the choice and leaves a where it was.
  finish_step(current_mode, current_sub_mode);
  EXPECT_TRUE(back_in_movement());
  EXPECT_EQ(b->outline, 0) << "Done clears the choice";
  EXPECT_EQ(world->where(a), "hex 20,20");
  EXPECT_TRUE(world->every_unit_listed_once());
}

// Air units and fleets are chosen by the same clicks: the second must stand
// in the first's hex (a refusal that keeps the action) and be of its
// nationality (a refusal that ends it, leaving both as they were).
TEST_F(Reorganisation, UnitsOfTwoNationalitiesOrHexesAreNotCombined) {
  // Each row holds a kind, the call that starts its combine, and the text refusing a second choice
  // in another hex.
  struct row {
    int kind;
    void (*begin)();
    const char* other_hex;
  } rows[] = {
      {KIND_AIR, begin_combine_air, "Choose an air unit in the same hex!"},
      {KIND_NAVAL, begin_combine_naval, "Choose a naval unit in the same hex!"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.kind);
    fresh_world();
    world->allied(NATION_GERMANY, NATION_ITALY);
    stack_rec* elsewhere = unit(r.kind, 1, NATION_GERMANY, X + 1);
    stack_rec* italian = unit(r.kind, 1, NATION_ITALY);
    stack_rec* german = unit(r.kind, 2);
    pool(r.kind, {3});
    r.begin();
    click();
    EXPECT_EQ(reorg_units[0], german);
    click(X + 1);
    EXPECT_STREQ(message_line_text, r.other_hex);
    EXPECT_EQ(reorg_units[1], nullptr);
    EXPECT_EQ(elsewhere->outline, 0);
    EXPECT_EQ(current_mode, MODE_UNIT_DIALOG);
    // The Italian unit, brought up as the second choice, ends the action uncombined and leaves the
    // stack as Italian 1 over German 2.
    bring_unit_to_top(italian, X, Y);
    click();
    EXPECT_TRUE(back_in_movement());
    EXPECT_EQ(world->hex_factors(X, Y), (std::vector<int>{1, 2}));
    EXPECT_EQ(german->outline, 0);
    EXPECT_EQ(italian->outline, 0);
    EXPECT_TRUE(world->every_unit_listed_once());
  }
}

// combine_air_units is called directly with both choices and pick_x/pick_y set. It stays in the
// construction mode, makes a 5 with movement_used 0 from a 3 and a 2, and clears reorg_units.
TEST_F(Reorganisation, ConstructionPairsANewAirUnitOutsideTheAction) {
  stack_rec* a = unit(KIND_AIR, 3);
  stack_rec* b = unit(KIND_AIR, 2);
  a->movement_used = AIR_UNPAIRED;
  pool(KIND_AIR, {5});
  current_mode = MODE_CONSTRUCTION;
  current_sub_mode = SUB_BUILD_UNITS;
  reorg_units[0] = a;
  reorg_units[1] = b;
  pick_x = X;
  pick_y = Y;
  combine_air_units();
  EXPECT_EQ(current_mode, MODE_CONSTRUCTION);
  EXPECT_EQ(current_sub_mode, SUB_BUILD_UNITS);
  EXPECT_EQ(world->hex_factors(X, Y), std::vector<int>{5});
  EXPECT_EQ(hex_at(X, Y).units->movement_used, 0);
  EXPECT_EQ(reorg_units[0], nullptr);
}

// Each row gives two fleets, the naval pool and the stack afterwards from the top. 5+3 with an 8
// pooled becomes an 8 and 6+4 becomes 9 over 1. Other rows leave the pair as it was, yet the naval
// total never changes.
TEST_F(Reorganisation, CombiningFleets) {
  struct row {
    int a, b;
    std::vector<int> pool;
    std::vector<int> hex;
    bool refused_aloud;
  } rows[] = {
      {5, 3, {8}, {8}, false},          {6, 4, {9, 1}, {9, 1}, false}, {5, 2, {6, 1}, {6, 1}, false},
      {2, 1, {2}, {2, 1}, false},       {2, 1, {}, {2, 1}, true},      {9, 1, {9, 1}, {9, 1}, false},
      {5, 3, {6, 2}, {5, 3}, true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.a) + "+" + std::to_string(r.b));
    fresh_world();
    // The city hex is made a German port so fleets may be chosen there.
    world->set_hex(X, Y, NATION_GERMANY, NATION_GERMANY);
    hex_at(X, Y).terrain_word |= HEX_PORT;
    stack_rec* a = unit(KIND_NAVAL, r.a);
    stack_rec* b = unit(KIND_NAVAL, r.b);
    pool(KIND_NAVAL, r.pool);
    const int total = factors_of(KIND_NAVAL);
    begin_combine_naval();
    EXPECT_STREQ(message_line_text, "Select two same-nationality partial naval units in the same hex to combine");
    click();
    bring_unit_to_top(a, X, Y);
    click();
    EXPECT_TRUE(back_in_movement());
    EXPECT_STREQ(message_line_text, "before");
    EXPECT_EQ(world->hex_factors(X, Y), r.hex);
    EXPECT_EQ(factors_of(KIND_NAVAL), total);
    EXPECT_TRUE(world->every_unit_listed_once());
    EXPECT_EQ(a->outline + b->outline, 0);
  }
}

// A fleet at X + 1, outside any friendly hex, is refused. One in the German port at X + 2 is
// chosen, and clicking it again drops the choice while the action goes on until Done.
TEST_F(Reorganisation, ChoosingFleetsToCombine) {
  world->set_hex(X + 2, Y, NATION_GERMANY, NATION_GERMANY);
  hex_at(X + 2, Y).terrain_word |= HEX_PORT;
  stack_rec* at_sea = unit(KIND_NAVAL, 2, NATION_GERMANY, X + 1);
  stack_rec* in_port = unit(KIND_NAVAL, 3, NATION_GERMANY, X + 2);
  begin_combine_naval();
  click(X + 1);
  EXPECT_STREQ(message_line_text, "Naval units must be in a friendly hex.");
  EXPECT_EQ(at_sea->outline, 0);
  click(X + 2);
  EXPECT_EQ(reorg_units[0], in_port);
  EXPECT_EQ(in_port->outline, 1);
  click(X + 2);  // the same fleet again: the choice is dropped, not combined with itself
  EXPECT_EQ(reorg_units[0], nullptr);
  EXPECT_EQ(in_port->outline, 0);
  EXPECT_EQ(current_mode, MODE_UNIT_DIALOG);
  finish_step(current_mode, current_sub_mode);
  EXPECT_TRUE(back_in_movement());
  EXPECT_TRUE(world->every_unit_listed_once());
}

// A ground unit is refused, and the other side's bridgehead is refused with the action kept. The
// own bridgehead at the city is then removed to bridgehead list 1, ending the action.
TEST_F(Reorganisation, RemovingABridgehead) {
  stack_rec* own = world->place(X, Y, KIND_BRIDGEHEAD, SIDE_AXIS - 1);
  world->place(X + 1, Y, KIND_BRIDGEHEAD, SIDE_ALLIES - 1);
  world->place(X + 2, Y, KIND_GROUND, NATION_GERMANY, 3);
  begin_remove_bridgehead();
  EXPECT_STREQ(message_line_text, "Select a BridgeHead unit to remove");
  click(X + 2);
  EXPECT_STREQ(message_line_text, "That is not a bridgehead unit");
  click(X + 1);
  EXPECT_STREQ(message_line_text, "Choose your side's bridgehead or click done");
  EXPECT_EQ(current_mode, MODE_UNIT_DIALOG);
  click();
  EXPECT_TRUE(back_in_movement());
  EXPECT_EQ(world->where(own), "bridgeheads 1");
  EXPECT_STREQ(message_line_text, "before");
}

// Two bases are pooled and the dialog is pushed directly. A French hex and a hex already holding
// an Italian base are refused. The city click then places one base with its origin set to the hex
// and movement_used 1.
TEST_F(Reorganisation, PlacingAnAirBaseChecksTheHex) {
  world->pool_unit(NATION_GERMANY, SLOT_AIR_BASE, KIND_AIR_BASE);
  stack_rec* base = world->pool_unit(NATION_GERMANY, SLOT_AIR_BASE, KIND_AIR_BASE);
  world->set_hex(X + 2, Y, NATION_FRANCE, NATION_FRANCE);
  world->place(X + 1, Y, KIND_AIR_BASE, NATION_ITALY);
  // The set-up of Germany chooses no nation.
  pick_x = NATION_GERMANY;
  push_mode(MODE_UNIT_DIALOG, SUB_DIALOG_PLACE_AIRBASE);
  std::set<std::string> lines;
  // The pump hook records each non-empty message line shown while a click runs, so a refusal line
  // is seen even if another replaces it before the click returns.
  host_set_pump_hook([&lines] {
    if (message_line_text[0]) lines.insert(message_line_text);
  });
  click(X + 2);
  EXPECT_TRUE(lines.count(std::string("Select a hex controlled by ") + nation_names[NATION_GERMANY] +
                          ", or press Done to abort"));
  click(X + 1);
  EXPECT_TRUE(lines.count("An airbase is already present there; Select another hex or press Done"));
  host_set_pump_hook({});
  EXPECT_EQ(current_mode, MODE_UNIT_DIALOG) << "refused hexes keep the action going";
  EXPECT_EQ(world->where(base), "air bases 5");
  click();
  EXPECT_TRUE(back_in_movement());
  EXPECT_EQ(hex_at(X, Y).units, base);
  EXPECT_EQ(base->origin_x, X);
  EXPECT_EQ(base->origin_y, Y);
  EXPECT_EQ(base->movement_used, 1);
  EXPECT_TRUE(world->every_unit_listed_once());
}

// Outside its phases begin_place_airbase leaves the combat mode as it was.
TEST_F(Reorganisation, AirBasesArePlacedOnlyInTheirPhases) {
  world->pool_unit(NATION_GERMANY, SLOT_AIR_BASE, KIND_AIR_BASE);
  current_mode = MODE_COMBAT;
  current_sub_mode = SUB_COMBAT_ATTACK;
  begin_place_airbase();
  EXPECT_EQ(current_mode, MODE_COMBAT);
}

// F6 where no air base may be placed: the step goes on, the bases stay in
// the pool.
TEST_F(Reorganisation, PlacingAnAirBaseIsRefusedOutsideItsPhasesAndToANationWithNone) {
  // Each row names the reason, the exact refusal, the mode to stay in, the nation being set up,
  // and whether a base stays pooled.
  struct row {
    const char* why;
    std::string refusal;
    int mode, sub_mode;
    int nation_set_up;  // 0 outside a set-up
    bool bases_left;
  };
  const row rows[] = {
      {"in combat", "You cannot Place Airbases during this phase", MODE_COMBAT, SUB_COMBAT_ATTACK, 0, true},
      {"setting up a minor", "Minor countries cannot place airbases.", MODE_SETUP, 0, 12, true},
      {"setting up Germany with none left", std::string(nation_names[NATION_GERMANY]) + " has no airbase left to place",
       MODE_SETUP, 0, NATION_GERMANY, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    fresh_world();
    if (r.bases_left) world->pool_unit(NATION_GERMANY, SLOT_AIR_BASE, KIND_AIR_BASE);
    current_mode = r.mode;
    current_sub_mode = r.sub_mode;
    if (r.nation_set_up) {
      // A set-up work buffer gives the nation being set up, which the refusal depends on.
      ASSERT_TRUE(set_work_buffer(WORKBUF_SETUP));
      setup_work()->nation = r.nation_set_up;
    }
    // F6 goes through the key queue, and the game runs until the refusal is on the message line,
    // giving up after the limit of 10000.
    queue_key(0, EXT_F6);
    EXPECT_TRUE(run_game_until([&r] { return r.refusal == message_line_text; }, 10000).condition_met);
    EXPECT_EQ(current_mode, r.mode);
    EXPECT_EQ(unit_list_length(nation_table[NATION_GERMANY].air_bases), r.bases_left ? 1 : 0);
    EXPECT_EQ(hex_at(X, Y).units, nullptr);
    set_work_buffer(WORKBUF_NONE);
  }
}

// airbase_nation_of_choice(i) gives the i-th nation that may place a base, and 0 ends the list. On
// turn 11 the Allies list leaves out the USA, and on turn 12 it is included.
TEST_F(Reorganisation, TheNationsThatMayPlaceAnAirBase) {
  for (int n : {NATION_FRANCE, NATION_BRITAIN, NATION_USA, NATION_USSR, NATION_GERMANY, NATION_ITALY})
    world->pool_unit(n, SLOT_AIR_BASE, KIND_AIR_BASE);
  struct row {
    int side, turn;
    std::vector<int> nations;
  } rows[] = {
      {SIDE_ALLIES, 11, {NATION_FRANCE, NATION_BRITAIN, NATION_USSR}},
      {SIDE_ALLIES, 12, {NATION_FRANCE, NATION_BRITAIN, NATION_USA, NATION_USSR}},
      {SIDE_AXIS, 12, {NATION_GERMANY, NATION_ITALY}},
  };
  for (const row& r : rows) {
    phasing_side = r.side;
    turn_number = r.turn;
    std::vector<int> got;
    for (int i = 1; airbase_nation_of_choice(i); i++) got.push_back(airbase_nation_of_choice(i));
    EXPECT_EQ(got, r.nations) << r.side << " " << r.turn;
  }
  // With Italy and France conquered and a Vichy base pooled, the Axis list becomes Germany then
  // Vichy.
  world->set_status(NATION_ITALY, STATUS_CONQUERED);
  world->set_status(NATION_FRANCE, STATUS_CONQUERED);
  world->pool_unit(NATION_VICHY, SLOT_AIR_BASE, KIND_AIR_BASE);
  phasing_side = SIDE_AXIS;
  EXPECT_EQ(airbase_nation_of_choice(2), NATION_VICHY);
  EXPECT_EQ(airbase_nation_of_choice(3), 0);
}

// Each Axis air unit at X is split into 1s, five in all from the 3 and the 2, while the ground 3
// and the French 2 at X + 1 stay as they were.
TEST_F(Reorganisation, TheComputerBreaksASidesAirIntoOnes) {
  unit(KIND_AIR, 3);
  unit(KIND_GROUND, 3);
  unit(KIND_AIR, 2);
  unit(KIND_AIR, 2, NATION_FRANCE, X + 1);
  pool(KIND_AIR, {1, 1, 1, 1, 1, 1});
  const int total = factors_of(KIND_AIR);
  break_up_side_air(ORDER_AXIS_MAJOR);
  EXPECT_EQ(world->hex_factors(X, Y), (std::vector<int>{1, 1, 1, 1, 1, 3}));
  EXPECT_EQ(world->hex_factors(X + 1, Y), std::vector<int>{2}) << "the other side is left alone";
  EXPECT_EQ(factors_of(KIND_AIR), total);
  EXPECT_TRUE(world->every_unit_listed_once());
  // Too few 1-factor counters: the unit stays whole (the notice closes at
  // once while input is replayed).
  unit(KIND_AIR, 5);
  replaying_input = 1;
  break_up_side_air(ORDER_AXIS_MAJOR);
  replaying_input = 0;
  EXPECT_EQ(hex_at(X, Y).units->type->factors, 5);
  EXPECT_EQ(factors_of(KIND_AIR), total + 5);
  // A computer-run side says so on the message line: no box waits for a
  // person watching its turn.
  computer_control = 2;
  set_message_line("");
  break_up_side_air(ORDER_AXIS_MAJOR);
  computer_control = 0;
  EXPECT_STREQ(message_line_text, "Counters not available");
  EXPECT_EQ(hex_at(X, Y).units->type->factors, 5);
}

}  // namespace
