// A 1942 game played through the whole program: as a side's strategic
// redeployment ends, one of its air units stands in a hex with no room for
// air, as one whose air base was lost does. Asked whether to go on, the
// person says No and redeploys the unit back to its city in a second pass,
// whose Done lets the turn end with the unit whole; a person who hands his
// side to the computer in that pass has the computer end it, and the air
// without room is lost. The Axis of 1942 ends its turn with units out of
// supply: a pass the computer ends there goes on to the supply phase, which
// a fresh check opens, and no second redeployment step opens after it; a
// pass that leaves every unit supplied ends the turn as a first check that
// finds them so would.
#include <gtest/gtest.h>

#include <functional>

#include "game/step_dispatch.h"
#include "model/map/hex_geometry.h"
#include "model/map/hex_shape.h"
#include "model/map/stacking.h"
#include "model/rules/elimination.h"
#include "model/rules/factor_sums.h"
#include "model/rules/mode_machine.h"
#include "model/rules/naval_mission_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/redeploy_work.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "strategy/redeployment/sr_allowances.h"
#include "strategy/turn/turn_end_air.h"
#include "tests/support/pool_deployment.h"
#include "tests/support/program_run.h"
#include "tests/support/setup_player.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int TEST_STOP = 77;
constexpr unsigned NEW_GAME = 13;

class resumed_redeployment_play : public ui_test {};

struct hex_point {
  int x = -1, y = -1;
};

// An air unit of the nation in a hex of the map without fleets (whose sea
// escort the way back would offer), with an empty neighbour held like its
// own hex that has no room for air: the unit is put there.
bool strand_air_unit(int nation, stack_rec*& unit, hex_point& city, hex_point& stranded) {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      if (!hex_on_map(x, y) || hex_has_fleet(x, y)) continue;
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        if (u->kind != KIND_AIR || u->nationality != nation) continue;
        for (int d = 1; d <= 6; d++) {
          int nx = x, ny = y;
          hex_neighbour(nx, ny, d);
          const hex_rec& h = hex_at(nx, ny);
          if (!hex_on_map(nx, ny) || hex_owner(h) != hex_owner(hex_at(x, y)) || h.units || air_capacity(nx, ny, nation) > 0)
            continue;
          unit = u;
          city = {x, y};
          stranded = {nx, ny};
          return move_unit_to_hex(u, x, y, nx, ny);
        }
      }
    }
  return false;
}

// The corner where the picture of a new player turn shows, blanked in a
// colour the picture does not hold. The panels drawn again over the
// picture leave its frame, outside every window, standing.
constexpr int CORNER_LEFT = 494, CORNER_RIGHT = 639, CORNER_TOP = 415, CORNER_BOTTOM = 479;
constexpr int BLANK_COLOUR = 4;

bool in_a_window(int x, int y) {
  for (const window_rec* w = window_list; w; w = w->next)
    if (x >= w->x0 && x <= w->x1 && y >= w->y0 && y <= w->y1) return true;
  return false;
}

int corner_frame_pixels_drawn() {
  int drawn = 0;
  for (int x = CORNER_LEFT; x <= CORNER_RIGHT; x++)
    for (int y = CORNER_TOP; y <= CORNER_BOTTOM; y++)
      drawn += !in_a_window(x, y) && gfx_read_pixel(x, y) != BLANK_COLOUR;
  return drawn;
}

int outlined_units() {
  int outlined = 0;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) outlined += u->outline != 0;
  return outlined;
}

bool in_sr_step(int side, int sub_mode) {
  return current_mode == MODE_SR && current_sub_mode == sub_mode && phasing_side == side && dialog_mode == DIALOG_NONE &&
         redeploy_work();
}

struct resumed_run {
  bool stranded = false, asked = false, resumed = false, turn_ended = false;
  bool unit_home = false, unit_stranded_after = true;
  int mode_after = -1;               // the step that follows the pass
  int factors_before = 0, home_air_after = -1, stranded_air_after = -1;
  int srs_before = 0, srs_after = 0;
  // As the other side's player turn begins: the units left outlined, the
  // pixels drawn in the blanked corner.
  int outlined_at_hand_on = -1, corner_drawn_at_hand_on = -1;
  program_end end;
};

// Plays the 1942 opening as a person to the side's redeployment, strands one
// of the nation's air units and presses Done; the person answers No to
// going on with air out of its bases, and `in_pass` acts on each pump of the
// second pass while it returns false. The game stops as the other side's
// player turn begins.
resumed_run play_resumed_pass(int side, int nation, const std::function<bool(stack_rec*, hex_point, hex_point)>& in_pass) {
  resumed_run run;
  enum stage { TO_SR_STEP, TO_QUESTION, IN_PASS, TO_TURN_END, TO_HAND_ON } at = TO_SR_STEP;
  stack_rec* unit = nullptr;
  hex_point city, stranded;
  bool acting = false;
  long pumps = 0;
  auto in_game = [&] {
    if (setup_player_busy()) return;
    if (turn_number > 13 || ++pumps > 1000000) dos_exit(TEST_STOP);
    switch (at) {
      case TO_SR_STEP:
        if (!in_sr_step(side, SUB_SR_REDEPLOY)) break;
        run.stranded = strand_air_unit(nation, unit, city, stranded);
        if (!run.stranded) dos_exit(TEST_STOP);
        run.factors_before = unit_factors(unit);
        run.srs_before = sr_left_of(nation);
        at = TO_QUESTION;
        break;  // Done
      case TO_QUESTION: {
        int ax = 0, ay = 0;
        if (dialog_mode != DIALOG_YES_NO || work_buffer_type == WORKBUF_REDEPLOY || !find_air_over_capacity(ax, ay)) break;
        run.asked = ax == stranded.x && ay == stranded.y;
        if (!input_pending()) press_key('n');
        at = IN_PASS;
        return;
      }
      case IN_PASS:
        if (current_mode == MODE_SR && current_sub_mode == SUB_SR_RESUMED) run.resumed = true;
        if (!run.resumed) return;
        if (current_sub_mode != SUB_SR_RESUMED) {
          at = TO_TURN_END;
          return;
        }
        if (dialog_mode == DIALOG_YES_NO) {
          if (!input_pending()) press_key('n');
          return;
        }
        if (dialog_mode != DIALOG_NONE) {
          if (!input_pending()) press_key('\r');
          return;
        }
        // A refusal may pump inside the click: no move meanwhile.
        if (acting || input_pending() || !in_sr_step(side, SUB_SR_RESUMED)) return;
        acting = true;
        if (in_pass(unit, city, stranded)) {
          run.srs_after = sr_left_of(nation);
          press_key('d');
        }
        acting = false;
        return;
      case TO_TURN_END:
        if (current_mode == MODE_SR) break;
        run.turn_ended = true;
        run.mode_after = current_mode;
        run.unit_home = unit_in_hex(unit, city.x, city.y);
        run.unit_stranded_after = unit_in_hex(unit, stranded.x, stranded.y);
        run.home_air_after = hex_air_factors(city.x, city.y);
        run.stranded_air_after = hex_air_factors(stranded.x, stranded.y);
        at = TO_HAND_ON;
        break;
      case TO_HAND_ON:
        if (phasing_side == side) break;
        run.outlined_at_hand_on = outlined_units();
        run.corner_drawn_at_hand_on = corner_frame_pixels_drawn();
        dos_exit(TEST_STOP);
    }
    answer_or_press_done();
  };
  run.end = run_whole_program({}, setup_then({setup_scenario_box(2), setup_button(NEW_GAME)}, in_game));
  return run;
}

}  // namespace

TEST_F(resumed_redeployment_play, APersonRedeploysStrandedAirInASecondPass) {
  int clicks = 0;
  int home_air_before = -1;
  auto in_pass = [&](stack_rec* unit, hex_point city, hex_point stranded) {
    if (clicks == 0) {
      home_air_before = hex_air_factors(city.x, city.y);
      bring_unit_to_top(unit, stranded.x, stranded.y);
      dispatch_hex_click(0, stranded.x, stranded.y, 1);
    } else if (clicks == 1) {
      // No flight on beyond the city: the answer is given ahead, as the
      // click runs the question's loop within this pump.
      host_queue_key('n', 0);
      dispatch_hex_click(0, city.x, city.y, 1);
    }
    return ++clicks > 2;
  };
  resumed_run run = play_resumed_pass(SIDE_ALLIES, NATION_USSR, in_pass);
  ASSERT_EQ(run.end.status, TEST_STOP) << run.end.printed;
  ASSERT_TRUE(run.stranded) << "no Soviet air unit with a neighbour without room for air";
  EXPECT_TRUE(run.asked) << "the question names the hex of the stranded air";
  ASSERT_TRUE(run.resumed) << "No opened no second pass";
  ASSERT_TRUE(run.turn_ended) << "the second pass never ended";

  EXPECT_TRUE(run.unit_home);
  EXPECT_FALSE(run.unit_stranded_after);
  EXPECT_EQ(run.home_air_after, home_air_before + run.factors_before) << "the unit is whole";
  EXPECT_EQ(run.srs_after, run.srs_before - 1) << "the second pass's redeployment costs an SR";
}

// Q in the second pass: the computer presses its Done at once.
TEST_F(resumed_redeployment_play, TheComputerEndsTheSecondPassOfTheSideHandedToIt) {
  bool handed = false;
  auto in_pass = [&](stack_rec*, hex_point, hex_point) {
    if (!handed) press_key('Q');
    handed = true;
    return false;
  };
  resumed_run run = play_resumed_pass(SIDE_ALLIES, NATION_USSR, in_pass);
  ASSERT_EQ(run.end.status, TEST_STOP) << run.end.printed;
  ASSERT_TRUE(run.stranded);
  ASSERT_TRUE(handed) << "the second pass never waited for the person";
  ASSERT_TRUE(run.turn_ended) << "the computer did not end the second pass";
  EXPECT_FALSE(run.unit_home);
  EXPECT_EQ(run.stranded_air_after, 0) << "the air without room is lost";
}

// The Axis's second pass, with Axis units out of supply, ended by the
// person's Done or by the computer he hands the Axis to (W): the supply
// phase follows, not the redeployment step again.
TEST_F(resumed_redeployment_play, TheAxisSecondPassGoesOnToTheSupplyPhase) {
  for (bool computer : {false, true}) {
    SCOPED_TRACE(computer ? "the computer ends the pass" : "the person ends the pass");
    bool handed = false;
    auto in_pass = [&](stack_rec*, hex_point, hex_point) {
      if (!computer) return true;
      if (!handed) press_key('W');
      handed = true;
      return false;
    };
    resumed_run run = play_resumed_pass(SIDE_AXIS, NATION_GERMANY, in_pass);
    ASSERT_EQ(run.end.status, TEST_STOP) << run.end.printed;
    ASSERT_TRUE(run.stranded);
    EXPECT_TRUE(run.asked) << "the question names the hex of the stranded air";
    ASSERT_TRUE(run.resumed) << "No opened no second pass";
    ASSERT_TRUE(run.turn_ended) << "the second pass never ended";
    EXPECT_EQ(run.mode_after, MODE_SUPPLY) << "the supply phase of the units out of supply follows";
    EXPECT_FALSE(run.unit_home);
    EXPECT_EQ(run.stranded_air_after, 0) << "the air without room is lost";
  }
}

namespace {

// The ground units the end of the turn would find cut off: those that began
// the turn out of supply.
void take_cut_off_units_off_the_map() {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      stack_rec*& list = hex_at(x, y).units;
      for (stack_rec* u = list; u;) {
        stack_rec* next = u->next;
        if (u->kind == KIND_GROUND && u->supply == SUPPLY_OUT) {
          u->origin_x = static_cast<std::uint8_t>(x);
          u->origin_y = static_cast<std::uint8_t>(y);
          eliminate_unit(list, u);
        }
        u = next;
      }
    }
}

}  // namespace

// The Axis's second pass leaves every unit supplied (the units cut off are
// taken off the map in it): the fresh check finds them so, and the turn
// ends as when the first check does, the corner picture of the new player
// turn shown and no unit left outlined, the fleets the check marked for
// supply runs among them.
TEST_F(resumed_redeployment_play, ASecondPassThatLeavesEveryUnitSuppliedEndsTheTurnAsAFirstCheckWould) {
  auto in_pass = [&](stack_rec*, hex_point, hex_point) {
    take_cut_off_units_off_the_map();
    gfx_set_colour(BLANK_COLOUR);
    gfx_fill_rect(CORNER_LEFT, CORNER_RIGHT, CORNER_TOP, CORNER_BOTTOM);
    return true;
  };
  resumed_run run = play_resumed_pass(SIDE_AXIS, NATION_GERMANY, in_pass);
  ASSERT_EQ(run.end.status, TEST_STOP) << run.end.printed;
  ASSERT_TRUE(run.resumed) << "No opened no second pass";
  ASSERT_TRUE(run.turn_ended) << "the second pass never ended";
  EXPECT_GT(run.corner_drawn_at_hand_on, 0) << "the corner picture was not shown";
  EXPECT_EQ(run.outlined_at_hand_on, 0);
}
