// The end of an Allied player turn on the 1939 map as a person plays it:
// Belgium and the Netherlands, attacked by Germany, have joined the Allies;
// a French division stands in Belgium and a British one in the Netherlands.
// When the person ends the redeployment each country comes in under the
// major whose troops entered it, and the notices say so.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/map/movement_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "strategy/diplomacy/nation_names.h"
#include "strategy/redeployment/redeployment.h"
#include "tests/support/catalogue_units.h"
#include "tests/support/game_harness.h"
#include "tests/support/person_at_map.h"
#include "tests/support/program_run.h"

namespace {

constexpr int BELGIUM = 7, NETHERLANDS = 13;

class entered_minor_allies_play : public game_test {};

// An empty clear hex owned by the nation, or x -1.
void empty_hex_of(int nation, int& x, int& y) {
  for (x = 0; x < MAP_COLUMNS; ++x)
    for (y = 0; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      if (hex_owner(h) == nation && !h.units && hex_landform(h) == LAND_CLEAR) return;
    }
  x = -1;
}

// The minor joins the Allies as Germany's declaration of war makes it.
void attacked_by_germany(int minor) {
  nation_table[minor].setup_order = ORDER_ALLIED_MINOR;
  put_at_war(NATION_GERMANY, minor);
  put_at_war(NATION_ITALY, minor);
}

TEST_F(entered_minor_allies_play, AnAlliedMinorEnteredByAMajorComesInUnderItAtTheEndOfTheTurn) {
  if (!start_headless_game(SCENARIO_1939, true)) GTEST_SKIP() << "no world data";
  read_nation_names();  // as a new game's set-up reads them, for the notices
  computer_control = 0;
  turn_number = 3;
  first_side = phasing_side = SIDE_ALLIES;
  for (int minor : {BELGIUM, NETHERLANDS}) attacked_by_germany(minor);
  int bx, by, nx, ny;
  empty_hex_of(BELGIUM, bx, by);
  empty_hex_of(NETHERLANDS, nx, ny);
  ASSERT_GE(bx, 0);
  ASSERT_GE(nx, 0);
  stack_rec* french = place_ground(bx, by, NATION_FRANCE, CATEGORY_INFANTRY);
  stack_rec* british = place_ground(nx, ny, NATION_BRITAIN, CATEGORY_INFANTRY);
  ASSERT_NE(french, nullptr);
  ASSERT_NE(british, nullptr);
  ASSERT_TRUE(hex_friendly_to_nation(NATION_FRANCE, bx, by)) << "the French may stand in Belgium";
  ASSERT_TRUE(hex_friendly_to_nation(NATION_BRITAIN, nx, ny)) << "the British in the Netherlands";
  start_redeployment();

  person_at_map person;
  person.answers.yes_no = {true};  // the redeployment is over; no save
  const std::string belgium_line = "France has Intervened in Belgium";
  const std::string netherlands_line = "Britain has Intervened in Netherlands";
  person.answers.known_lines = {belgium_line, netherlands_line};
  person.then([] { press_key('d'); });
  ASSERT_TRUE(person.play()) << "the person waited in vain after move " << person.made();

  std::vector<std::string> notices;
  std::copy_if(person.answers.lines_read.begin(), person.answers.lines_read.end(), std::back_inserter(notices),
               [](const std::string& line) { return !line.empty(); });
  EXPECT_EQ(notices, (std::vector<std::string>{belgium_line, netherlands_line}));
  const struct {
    int minor, major;
  } joined[] = {{BELGIUM, NATION_FRANCE}, {NETHERLANDS, NATION_BRITAIN}};
  for (const auto& j : joined) {
    SCOPED_TRACE(nation_names[j.minor]);
    const nation_rec& m = nation_table[j.minor];
    EXPECT_EQ(m.status, STATUS_INTERVENED);
    EXPECT_EQ(m.occupier, j.major);
    EXPECT_EQ(m.setup_order, ORDER_ALLIED_MAJOR);
  }
}

}  // namespace
