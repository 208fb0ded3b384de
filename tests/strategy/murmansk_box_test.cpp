// The Murmansk box step at the start of movement: the German units sent
// home when the Murmansk port is lost, the ASW and submarine choosers by
// side and season, and Germany's moves between Norway and the box.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "model/files/message_files.h"
#include "model/map/stacking.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/work_buffer.h"
#include "strategy/grants/murmansk_box.h"
#include "strategy/grants/murmansk_box_step.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/message_line_log.h"
#include "tests/support/synthetic_world.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/sound.h"

namespace {

constexpr int NORWAY = 14;
struct hex {
  int x, y;
};
constexpr hex BOX{MURMANSK_BOX_X, MURMANSK_BOX_Y};
constexpr hex PORT{MURMANSK_PORT_X, MURMANSK_PORT_Y};
constexpr hex KIEL{20, 12};      // a German port
constexpr hex BERLIN{22, 12};    // a German city
constexpr hex WARSAW{26, 12};    // a Soviet port
constexpr hex NARVIK{19, 2};     // a Norwegian port, German-held
constexpr hex OSLO{17, 4};       // a Norwegian hex, Norwegian-held

bool shown(const std::string& line) {
  for (const std::string& s : shown_lines)
    if (s == line) return true;
  return false;
}

class murmansk_box : public ui_test {
 protected:
  std::unique_ptr<synthetic_world> world;
  std::vector<std::string> where_clicked;

  void SetUp() override {
    ui_test::SetUp();
    init_sound();  // the 40 Hz tick that times the error lines
    record_message_lines();
    fresh();
  }
  void TearDown() override {
    set_work_buffer(WORKBUF_NONE);
    pushed_mode = pushed_sub_mode = 0;
    world.reset();
    murmansk_asw = murmansk_subs = sw_asw = sw_submarines = 0;
    computer_control = 0;
    ui_test::TearDown();
  }
  // The world of every case: the USSR allied with Britain and holding the
  // port; a German port and a German city; a Soviet port; a Norwegian
  // port held by Germany and a Norwegian hex of its own; the Axis moving in
  // Summer 1942.
  void fresh() {
    shown_lines.clear();
    set_work_buffer(WORKBUF_NONE);
    pushed_mode = pushed_sub_mode = 0;
    world.reset();
    world = std::make_unique<synthetic_world>();
    world->standard_alignments();
    world->allied(NATION_USSR, NATION_BRITAIN);
    set_work_buffer(WORKBUF_NONE);
    world->set_hex(PORT.x, PORT.y, NATION_USSR, NATION_USSR);
    port(KIEL, NATION_GERMANY, NATION_GERMANY);
    world->set_hex(BERLIN.x, BERLIN.y, NATION_GERMANY, NATION_GERMANY);
    hex_at(BERLIN.x, BERLIN.y).terrain_word |= HEX_CITY;
    port(WARSAW, NATION_USSR, NATION_USSR);
    port(NARVIK, NORWAY, NATION_GERMANY);
    world->set_hex(OSLO.x, OSLO.y, NORWAY, NORWAY);
    turn_number = 13;  // Summer 1942
    murmansk_asw = murmansk_subs = sw_asw = sw_submarines = 0;
    phasing_side = SIDE_AXIS;
    set_mode(MODE_MOVEMENT, 0);
  }
  void port(hex h, int owner, int controller) {
    world->set_hex(h.x, h.y, owner, controller);
    hex_at(h.x, h.y).terrain_word |= HEX_PORT;
  }
  stack_rec* in_box(int kind, int factors) {
    return world->place(BOX.x, BOX.y, kind, NATION_GERMANY, factors);
  }
  // The step with the clicks given one by one while it waits for a hex.
  void run_step(dialog_answers& answers, std::deque<hex> clicks) {
    answers.waiting = [clicks]() mutable {
      if (clicks.empty()) return false;
      queue_hex_click(clicks.front().x, clicks.front().y);
      clicks.pop_front();
      return true;
    };
    murmansk_box_movement();
  }
  // The step has handed on to naval movement (which, with no fleet to
  // move, goes straight on to ground movement).
  static bool movement_went_on() {
    return current_mode == MODE_MOVEMENT && pushed_mode == 0 &&
           (current_sub_mode == SUB_MOVE_NAVAL || current_sub_mode == SUB_MOVE_GROUND_AIR);
  }
  std::string at(hex h) { return "hex " + std::to_string(h.x) + "," + std::to_string(h.y); }
};

// The port lost while two fleets and an air unit stand in the box: the
// fleets go home one after the other, a wrong hex refused on the way; the
// air unit only in the Axis turn.
TEST_F(murmansk_box, LostPortSendsTheFleetsHomeAndTheAirOnlyInTheAxisTurn) {
  struct side_case {
    int side;
    bool air_goes_home;
  };
  for (side_case c : {side_case{SIDE_AXIS, true}, side_case{SIDE_ALLIES, false}}) {
    SCOPED_TRACE(c.side);
    fresh();
    phasing_side = c.side;
    stack_rec* air = in_box(KIND_AIR, 5);
    stack_rec* big = in_box(KIND_NAVAL, 9);
    stack_rec* small = in_box(KIND_NAVAL, 4);
    dialog_answers answers;
    std::deque<hex> clicks = {WARSAW, KIEL, KIEL};
    if (c.air_goes_home) clicks.insert(clicks.end(), {KIEL, BERLIN});  // Kiel is no city: refused
    run_step(answers, clicks);
    EXPECT_TRUE(shown(error_line(63))) << "Warsaw is not German";
    EXPECT_TRUE(shown(error_line(65))) << "one fleet placed, the next to go";
    EXPECT_EQ(shown(error_line(67)), c.air_goes_home) << "Kiel has no air room";
    EXPECT_EQ(world->where(big), at(KIEL));
    EXPECT_EQ(world->where(small), at(KIEL));
    EXPECT_EQ(world->where(air), c.air_goes_home ? at(BERLIN) : at(BOX));
    EXPECT_TRUE(movement_went_on());
    EXPECT_TRUE(world->every_unit_listed_once());
  }
}

// Two air units wait in the box when the port is lost: the first placed,
// the step asks for the next one's hex.
TEST_F(murmansk_box, TheAirUnitsGoHomeOneAfterTheOther) {
  stack_rec* first = in_box(KIND_AIR, 2);
  stack_rec* second = in_box(KIND_AIR, 2);
  dialog_answers answers;
  run_step(answers, {BERLIN, BERLIN});
  char next[200];
  read_message_line("mess.txt", 40, 150, next, sizeof next);
  EXPECT_TRUE(shown(next)) << testing::PrintToString(shown_lines);
  EXPECT_EQ(world->where(first), at(BERLIN));
  EXPECT_EQ(world->where(second), at(BERLIN));
  EXPECT_TRUE(movement_went_on());
}

// A unit for which no German hex has room does not wait for one: it is
// eliminated to Germany's force pool with a note, the others go home, and
// the step goes on to naval movement.
TEST_F(murmansk_box, AUnitWithNowhereToGoIsEliminated) {
  struct homeless_case {
    const char* what;
    std::vector<int> fleets;   // naval factors, bottom first
    int kiel_fleet;            // factors already in Kiel (36 take a port)
    int air, berlin_air;       // factors in the box and already in Berlin
    std::vector<bool> placed;  // per fleet: placed (else to the pool)
    bool air_placed;
    std::deque<hex> clicks;
  };
  const std::vector<homeless_case> cases = {
      {"no port with room at all", {9}, 36, 0, 0, {false}, false, {}},
      {"room for the small fleet only", {9, 4}, 30, 0, 0, {false, true}, false, {KIEL}},
      {"the fleet placed first fills the port for the other", {6, 4}, 27, 0, 0, {false, true}, false, {KIEL}},
      {"no air room", {}, 0, 5, 3, {}, false, {}},
      {"air room for the unit", {}, 0, 2, 3, {}, true, {BERLIN}},
  };
  for (const homeless_case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    if (c.kiel_fleet) world->place(KIEL.x, KIEL.y, KIND_NAVAL, NATION_GERMANY, c.kiel_fleet);
    if (c.berlin_air) world->place(BERLIN.x, BERLIN.y, KIND_AIR, NATION_GERMANY, c.berlin_air);
    std::vector<stack_rec*> fleets;
    for (int f : c.fleets) fleets.push_back(in_box(KIND_NAVAL, f));
    stack_rec* air = c.air ? in_box(KIND_AIR, c.air) : nullptr;
    dialog_answers answers;
    run_step(answers, c.clicks);
    for (std::size_t i = 0; i < fleets.size(); ++i) {
      SCOPED_TRACE(i);
      std::string where = world->where(fleets[i]);
      EXPECT_EQ(where.rfind(c.placed[i] ? "hex " : "pool 5/", 0), 0u) << where;
    }
    bool eliminated = c.air && !c.air_placed;
    for (bool placed : c.placed) eliminated |= !placed;
    bool noted = false;
    for (const std::string& line : shown_lines) noted |= line.rfind("No German", 0) == 0;
    EXPECT_EQ(noted, eliminated);
    if (air) {
      EXPECT_EQ(world->where(air).rfind(c.air_placed ? "hex " : "pool 5/", 0), 0u) << world->where(air);
    }
    EXPECT_EQ(hex_at(BOX.x, BOX.y).units, nullptr);
    EXPECT_TRUE(movement_went_on());
  }
}

// Which number choosers the step opens, and what each one moves, by side,
// season and the state of the USSR.
TEST_F(murmansk_box, ChoosersBySideSeasonAndTheUssr) {
  struct chooser_case {
    const char* what;
    int side, turn;
    bool ussr_conquered, ussr_breaks_with_britain;
    int asw_in_box, subs_in_box, subs_in_pool;
    std::deque<int> answers;
    int choosers;
    int asw_in_box_after, asw_after, subs_in_box_after, subs_in_pool_after;
  };
  const std::vector<chooser_case> cases = {
      {"Allied Spring: ASW back, at most what is there", SIDE_ALLIES, 20, false, false, 4, 0, 0, {9}, 1, 0, 4, 0, 0},
      {"Allied Spring from turn 24: nothing", SIDE_ALLIES, 24, false, false, 4, 0, 0, {}, 0, 4, 0, 0, 0},
      {"Allied Summer: nothing", SIDE_ALLIES, 21, false, false, 4, 0, 0, {}, 0, 4, 0, 0, 0},
      {"Axis Summer: only to Murmansk, at most the pool", SIDE_AXIS, 13, false, false, 0, 5, 3, {9}, 1, 0, 0, 8, 0},
      {"Axis Spring: back first, then out again", SIDE_AXIS, 16, false, false, 0, 5, 3, {2, 1}, 2, 0, 0, 4, 4},
      {"the USSR conquered: nothing asked", SIDE_AXIS, 16, true, false, 0, 5, 3, {}, 0, 0, 0, 5, 3},
      {"the USSR not allied with Britain: nothing asked", SIDE_ALLIES, 20, false, true, 4, 0, 0, {}, 0, 4, 0, 0, 0},
  };
  for (const chooser_case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    phasing_side = c.side;
    turn_number = c.turn;
    if (c.ussr_conquered) world->set_status(NATION_USSR, STATUS_CONQUERED);
    if (c.ussr_breaks_with_britain) world->at_war(NATION_USSR, NATION_BRITAIN);
    murmansk_asw = c.asw_in_box;
    murmansk_subs = c.subs_in_box;
    sw_submarines = c.subs_in_pool;
    dialog_answers answers;
    answers.numbers = c.answers;
    run_step(answers, {});
    EXPECT_EQ(answers.count(shown_kind::number), c.choosers);
    EXPECT_EQ(murmansk_asw, c.asw_in_box_after);
    EXPECT_EQ(sw_asw, c.asw_after);
    EXPECT_EQ(murmansk_subs, c.subs_in_box_after);
    EXPECT_EQ(sw_submarines, c.subs_in_pool_after);
    EXPECT_TRUE(movement_went_on()) << "no Axis major holds the port";
  }
}

// With the port German and a fleet in it, Germany moves units between
// Norway and the box by clicks, each wrong click refused with the unit
// left where it was, and Done starts naval movement.
TEST_F(murmansk_box, GermanyMovesUnitsBetweenNorwayAndTheBox) {
  world->set_hex(PORT.x, PORT.y, NATION_USSR, NATION_GERMANY);
  world->place(PORT.x, PORT.y, KIND_NAVAL, NATION_GERMANY, 4);
  stack_rec* fleet = world->place(NARVIK.x, NARVIK.y, KIND_NAVAL, NATION_GERMANY, 9);
  stack_rec* soviet = world->place(WARSAW.x, WARSAW.y, KIND_NAVAL, NATION_USSR, 9);
  dialog_answers answers;
  run_step(answers, {});
  ASSERT_EQ(current_sub_mode, SUB_MOVE_MURMANSK);

  struct click_case {
    const char* what;
    hex click;
    std::string fleet_at;
    int fleet_outline;
  };
  const std::vector<click_case> clicks = {
      {"a Soviet fleet cannot be moved", WARSAW, at(NARVIK), 0},
      {"into the box from Narvik", NARVIK, at(BOX), 0},
      {"taken in the box", BOX, at(BOX), 1},
      {"a German hex outside Norway is refused, the unit let go", KIEL, at(BOX), 0},
      {"taken again", BOX, at(BOX), 1},
      {"a Norwegian hex not German-held is refused", OSLO, at(BOX), 0},
      {"taken again", BOX, at(BOX), 1},
      {"back to Narvik", NARVIK, at(NARVIK), 0},
  };
  for (const click_case& c : clicks) {
    SCOPED_TRACE(c.what);
    murmansk_box_place_click(c.click.x, c.click.y);
    EXPECT_EQ(world->where(fleet), c.fleet_at);
    EXPECT_EQ(fleet->outline, c.fleet_outline);
  }
  EXPECT_EQ(world->where(soviet), at(WARSAW));
  finish_murmansk_movement();
  EXPECT_TRUE(movement_went_on());
}

// Each click of the Murmansk movement a rule turns down, with its message;
// the unit clicked, or the one taken from the box, stays where it was.
TEST_F(murmansk_box, MovesRefusedWithTheirMessages) {
  struct refusal_case {
    const char* what;
    bool port_german;
    stack_rec* (*unit)(synthetic_world&);
    std::vector<hex> clicks;
    int error;
    hex unit_at;
  };
  const std::vector<refusal_case> cases = {
      {"a Soviet fleet", true, [](synthetic_world& w) { return w.place(WARSAW.x, WARSAW.y, KIND_NAVAL, NATION_USSR, 9); },
       {WARSAW}, 71, WARSAW},
      {"the port not held by an Axis major", false,
       [](synthetic_world& w) { return w.place(NARVIK.x, NARVIK.y, KIND_NAVAL, NATION_GERMANY, 9); }, {NARVIK}, 72,
       NARVIK},
      {"from a German port outside Norway", true,
       [](synthetic_world& w) { return w.place(KIEL.x, KIEL.y, KIND_NAVAL, NATION_GERMANY, 9); }, {KIEL}, 73, KIEL},
      {"a ground unit from Norway", true,
       [](synthetic_world& w) { return w.place(NARVIK.x, NARVIK.y, KIND_GROUND, NATION_GERMANY, 3); }, {NARVIK}, 74,
       NARVIK},
      {"from the box to a German port outside Norway", true,
       [](synthetic_world& w) { return w.place(BOX.x, BOX.y, KIND_NAVAL, NATION_GERMANY, 9); }, {BOX, KIEL}, 68, BOX},
      {"from the box to a Norwegian hex Norway holds", true,
       [](synthetic_world& w) { return w.place(BOX.x, BOX.y, KIND_NAVAL, NATION_GERMANY, 9); }, {BOX, OSLO}, 69, BOX},
      {"an air unit from the box to Narvik, no airfield", true,
       [](synthetic_world& w) { return w.place(BOX.x, BOX.y, KIND_AIR, NATION_GERMANY, 5); }, {BOX, NARVIK}, 70, BOX},
  };
  for (const refusal_case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    if (c.port_german) {
      world->set_hex(PORT.x, PORT.y, NATION_USSR, NATION_GERMANY);
      world->place(PORT.x, PORT.y, KIND_NAVAL, NATION_GERMANY, 4);
    }
    stack_rec* unit = c.unit(*world);
    set_mode(0, SUB_MOVE_MURMANSK);
    shown_lines.clear();
    for (const hex& click : c.clicks) murmansk_box_place_click(click.x, click.y);
    EXPECT_TRUE(shown(error_line(c.error))) << testing::PrintToString(shown_lines);
    EXPECT_EQ(world->where(unit), at(c.unit_at));
    EXPECT_EQ(unit->outline, 0) << "let go";
  }
}

// Once an Axis minor ally, not an Axis major, holds the port, the box is
// closed: no Murmansk movement, and a click there is refused.
TEST_F(murmansk_box, TheBoxIsClosedUnlessAnAxisMajorHoldsThePort) {
  world->set_order(10, ORDER_AXIS_MINOR);
  world->allied(10, NATION_GERMANY);
  world->set_hex(PORT.x, PORT.y, NATION_USSR, 10);
  world->place(PORT.x, PORT.y, KIND_NAVAL, NATION_GERMANY, 4);
  stack_rec* fleet = in_box(KIND_NAVAL, 4);
  dialog_answers answers;
  run_step(answers, {});
  EXPECT_TRUE(movement_went_on());
  EXPECT_EQ(world->where(fleet), at(BOX)) << "the port is friendly: the fleet stays";
  set_mode(0, SUB_MOVE_MURMANSK);
  murmansk_box_place_click(BOX.x, BOX.y);
  EXPECT_EQ(fleet->outline, 0);
}

// A computer-run Axis answers the choosers with their Done and sends the
// box's units to the first hexes with room, without a person.
TEST_F(murmansk_box, AComputerRunAxisNeedsNobody) {
  computer_control = SIDE_AXIS;
  turn_number = 16;
  murmansk_subs = 2;
  sw_submarines = 3;
  stack_rec* fleet = in_box(KIND_NAVAL, 9);
  stack_rec* air = in_box(KIND_AIR, 5);
  dialog_answers answers;
  // A person who waited long enough places the units himself.
  int waits = 0;
  answers.waiting = [&] {
    if (++waits < 40) return false;
    ADD_FAILURE() << "the step waits for a person";
    queue_hex_click(current_mode == MODE_PLACE_BOX_FLEETS ? KIEL.x : BERLIN.x, KIEL.y);
    return true;
  };
  murmansk_box_movement();
  EXPECT_EQ(world->where(fleet), at(KIEL));
  EXPECT_EQ(world->where(air), at(BERLIN));
  EXPECT_EQ(murmansk_subs, 2);
  EXPECT_EQ(sw_submarines, 3);
  EXPECT_EQ(input_queue, nullptr);
  EXPECT_TRUE(movement_went_on());
}

TEST_F(murmansk_box, BringKindToTopRotatesToTheFirstOfTheKindAndOutlinesIt) {
  stack_rec* air = in_box(KIND_AIR, 5);
  in_box(KIND_NAVAL, 9);
  in_box(KIND_NAVAL, 4);
  bring_kind_to_top(BOX.x, BOX.y, KIND_AIR);
  EXPECT_EQ(hex_at(BOX.x, BOX.y).units, air);
  EXPECT_EQ(air->outline, 1);
  EXPECT_EQ(world->hex_factors(BOX.x, BOX.y).size(), 3u);
  stack_rec* ground = world->place(KIEL.x, KIEL.y, KIND_GROUND, NATION_GERMANY, 3);
  bring_kind_to_top(KIEL.x, KIEL.y, KIND_AIR);  // none there: the stack is left as it is
  EXPECT_EQ(hex_at(KIEL.x, KIEL.y).units, ground);
  EXPECT_EQ(ground->outline, 0);
}

}  // namespace
