// France falls at the close of the Allies' combat in a 1939 game whose file
// of Vichy France's territory marks no hex, and both colonies' dice make
// them Free French under Britain: a French army in London finds no hex of
// Vichy France or of the Free French to join. The person who presses Done
// through the combat steps reads "error:num=1000"; the army stays French
// where it stands, and the turn goes on to construction.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/rules/capitals.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "operations/combat/ground_combat.h"
#include "operations/naval/naval_paths.h"
#include "platform/dos.h"
#include "strategy/conquest/conquest.h"
#include "tests/support/game_harness.h"
#include "tests/support/pool_deployment.h"
#include "tests/support/program_run.h"
#include "tests/support/text_check.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int LONDON_X = 12, LONDON_Y = 10;
constexpr int CONTROL_BITMAP_BYTES = 7 * MAP_ROWS;
const char* const NO_SUCCESSOR = "error:num=1000";

class vichy_without_territory_play : public game_test {
 protected:
  std::string bitmap_path;
  std::vector<char> kept;

  // The game folder's "vichy.con" is kept and replaced by one of the right
  // size with no hex marked.
  void SetUp() override {
    ASSERT_TRUE(start_headless_game(SCENARIO_1939, true));
    bitmap_path = dos_resolve_name("vichy.con");
    std::ifstream in(bitmap_path, std::ios::binary);
    kept.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ASSERT_GE(kept.size(), static_cast<std::size_t>(CONTROL_BITMAP_BYTES));
    std::ofstream(bitmap_path, std::ios::binary) << std::string(kept.size(), '\0');
  }
  void TearDown() override {
    if (!kept.empty())
      std::ofstream(bitmap_path, std::ios::binary).write(kept.data(), static_cast<std::streamsize>(kept.size()));
    clear_scripted_rolls();
    game_test::TearDown();
  }
};

TEST_F(vichy_without_territory_play, AFrenchArmyWithNoVichyOrFreeFrenchHexToJoinStaysFrench) {
  computer_control = 0;
  turn_number = 3;
  first_side = SIDE_AXIS;
  vichy_state = VICHY_UNDECIDED;
  put_at_war(NATION_FRANCE, NATION_GERMANY);
  forget_declarations_of_the_turn();  // the opening's are long confirmed
  int px = 0, py = 0;
  capital_hex(NATION_FRANCE, px, py);
  set_hex_controller(hex_at(px, py), NATION_GERMANY);
  stack_rec* army = take_pool_unit(NATION_FRANCE, KIND_GROUND);
  ASSERT_NE(army, nullptr);
  place_unit_in_hex(army, LONDON_X, LONDON_Y);
  // Paris fell in the Axis turn.
  phasing_side = SIDE_AXIS;
  alloc_movement_work()->capital_captured_by[NATION_FRANCE] = NATION_GERMANY;
  end_turn_conquest_checks();
  ASSERT_EQ(nation_table[NATION_FRANCE].status, STATUS_CAPITAL_LOST);

  // The Allies' attacks, none made, end with Paris not retaken.
  phasing_side = SIDE_ALLIES;
  alloc_movement_work()->capital_captured_by[NATION_FRANCE] = 0;
  start_combat_resolution();
  const int dice[] = {1, 1};  // Lebanon-Syria and North Africa both odd: Free French
  script_die_rolls(dice, 2);
  int refusals = 0;
  bool box_read = false;
  loop_outcome out = run_game_until([&] {
    if (dialog_mode != DIALOG_MESSAGE) box_read = false;
    if (input_pending()) return false;
    if (dialog_mode == DIALOG_NONE && current_mode == MODE_COMBAT) {
      player_types('d');
    } else if (dialog_mode == DIALOG_YES_NO) {
      player_types('y');
    } else if (dialog_mode == DIALOG_MESSAGE) {
      if (!box_read && box_line_shows(0, NO_SUCCESSOR)) ++refusals;
      box_read = true;
      player_types('o');
    } else if (dialog_mode != DIALOG_NONE) {
      player_types(' ');
    }
    return dialog_mode == DIALOG_NONE && current_mode == MODE_CONSTRUCTION;
  });
  ASSERT_TRUE(out.condition_met) << current_mode << "/" << current_sub_mode;

  EXPECT_EQ(nation_table[NATION_FRANCE].status, STATUS_CONQUERED);
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(army->nationality, NATION_FRANCE);
  EXPECT_TRUE(unit_in_hex(army, LONDON_X, LONDON_Y));
}

}  // namespace
