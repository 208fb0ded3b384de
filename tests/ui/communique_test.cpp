// The full-screen communique of a nation's fall shows the flags of its
// side's majors that are in the war: no United States or Soviet flag while
// either stands aside, even the USSR of 1939 that sets up with the Allies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "tests/support/game_harness.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/ui_fixture.h"
#include "ui/screens/status_drawing.h"
#include "ui/toolkit/click_wait.h"
#include "ui/toolkit/dialogs.h"

namespace {

class communique : public game_test {};

// The flag row as the notice shows it.
std::string shown_flag_row(const char* name, int side, int nation) {
  std::string row;
  on_next_pumps([&] {
    if (!notice_waiting()) return false;
    row = page_picture(160, 479, 286, 332);
    host_queue_key(' ', 0);
    return true;
  });
  show_nation_falls_screen(name, side, nation, 0);
  return row;
}

// The same row drawn afresh on the hidden page: the side's picture with the
// flags given, 64 pixels apart and centred on x 320.
std::string expected_flag_row(int side, const std::vector<int>& majors) {
  gfx_set_page(1);
  gfx_move_to(160, 120);
  gfx_show_pcx(side == SIDE_AXIS ? "gmantemp.pcx" : "alistemp.pcx", GFX_PCX_AT_POSITION | GFX_PCX_KEEP_PALETTE);
  const int count = static_cast<int>(majors.size());
  int x = 320 - (64 * count - 9) / 2;
  for (int n : majors) {
    draw_flag_box(n, x, 329);
    x += 64;
  }
  gfx_set_page(0);
  return page_picture(160, 479, 286, 332, 1);
}

TEST_F(communique, ShowsTheFlagsOfTheSidesMajorsInTheWarOnly) {
  ASSERT_TRUE(start_headless_game(SCENARIO_1939, true));
  turn_number = 2;
  // As 1939 opens: the USSR sets up with the Allies but is at war with no
  // Axis major, the United States is neutral, Italy at war with nobody.
  ASSERT_EQ(nation_table[NATION_USSR].setup_order, ORDER_ALLIED_MAJOR);
  ASSERT_FALSE(at_war_both_ways(NATION_USSR, NATION_GERMANY));
  ASSERT_FALSE(at_war_both_ways(NATION_ITALY, NATION_BRITAIN));
  EXPECT_EQ(shown_flag_row("East Europe", SIDE_ALLIES, NATION_EAST_EUROPE),
            expected_flag_row(SIDE_ALLIES, {NATION_BRITAIN, NATION_FRANCE}))
      << "1939: Britain and France only";
  EXPECT_EQ(shown_flag_row("Poland", SIDE_AXIS, NATION_POLAND), expected_flag_row(SIDE_AXIS, {NATION_GERMANY}))
      << "Italy not yet in the war";
  nation_table[NATION_USA].setup_order = ORDER_ALLIED_MAJOR;
  put_at_war(NATION_USA, NATION_GERMANY);
  put_at_war(NATION_USSR, NATION_GERMANY);
  nation_table[NATION_FRANCE].setup_order = ORDER_CONQUERED_IN_AXIS_TURN;
  EXPECT_EQ(shown_flag_row("Norway", SIDE_ALLIES, 17),
            expected_flag_row(SIDE_ALLIES, {NATION_BRITAIN, NATION_USA, NATION_USSR}))
      << "France fallen, the United States and the USSR in the war";
  put_at_war(NATION_ITALY, NATION_BRITAIN);
  EXPECT_EQ(shown_flag_row("Italy", SIDE_AXIS, NATION_ITALY),
            expected_flag_row(SIDE_AXIS, {NATION_GERMANY, NATION_ITALY}));
  end_headless_game();
}

}  // namespace
