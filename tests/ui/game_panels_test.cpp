// The panels of the game screen: the selected hex's counter types and text,
// the zoom and odds panels, the calendar and the phase caption.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "model/files/game_data.h"
#include "model/map/hex_geometry.h"
#include "model/rules/objective_names.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "tests/support/exit_catcher.h"
#include "tests/support/game_screen.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/test_map.h"
#include "tests/support/ui_fixture.h"
#include "ui/map/map_window.h"
#include "ui/screens/calendar_window.h"
#include "ui/screens/hex_info_window.h"
#include "ui/screens/nation_banner.h"
#include "ui/screens/phase_name_window.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/windows.h"

namespace {

// Fixture helpers for the panel tests. Rectangles are passed as x0, x1, y0, y1, the order
// gfx_fill_rect takes below, and both bounds are inclusive.
class game_panels : public game_screen_test {
 protected:
  // Units of `types` distinct types in the hex, type k `copies[k]` times.
  void fill_hex(int x, int y, int types, int copies = 1) {
    // Type k gets nationality 1 + k % 6 and slot k / 6, so every k is a different (nationality,
    // slot) pair. For example, k = 7 gives nationality 2, slot 1. Calling it again on the same hex
    // adds to the units already there.
    for (int k = 0; k < types; k++)
      for (int c = 0; c < copies; c++) put_test_unit(x, y, KIND_GROUND, 1 + k % 6, 2)->slot = static_cast<std::uint8_t>(k / 6);
  }
  // True when some pixel of the rectangle has the colour.
  bool has_colour(int x0, int x1, int y0, int y1, int colour) {
    // Scans row by row and returns at the first pixel of the colour. An empty rectangle finds
    // nothing and returns false.
    for (int y = y0; y <= y1; y++)
      for (int x = x0; x <= x1; x++)
        if (page_pixel(x, y) == colour) return true;
    return false;
  }
  // The opposite test: false at the first pixel of any other colour. An empty rectangle returns
  // true.
  bool only_colour(int x0, int x1, int y0, int y1, int colour) {
    for (int y = y0; y <= y1; y++)
      for (int x = x0; x <= x1; x++)
        if (page_pixel(x, y) != colour) return false;
    return true;
  }
};

// Each expected entry is {nationality, slot, count}. Entries come in the order their pair is first
// met from the top of the stack. In the third case the top unit is (1,0), so (1,0,2) comes first,
// then (1,1,1), then (2,0,1).
TEST_F(game_panels, CounterTypesAreCountedByNationalityAndSlot) {
  struct unit_spec {
    int nationality, slot;
  };
  struct {
    std::vector<unit_spec> units;  // bottom first
    std::vector<std::vector<int>> types;
  } const cases[] = {
      {{{1, 0}}, {{1, 0, 1}}},
      {{{1, 0}, {1, 0}, {1, 0}}, {{1, 0, 3}}},
      {{{1, 0}, {2, 0}, {1, 1}, {1, 0}}, {{1, 0, 2}, {1, 1, 1}, {2, 0, 1}}},
      {{{5, 3}, {6, 3}}, {{6, 3, 1}, {5, 3, 1}}},
  };
  // Each case uses a hex of its own (x = 10, 11, ...), so units from one case never join the next.
  int x = 10;
  for (const auto& c : cases) {
    for (const unit_spec& u : c.units) put_test_unit(x, 10, KIND_GROUND, u.nationality, 2)->slot = static_cast<std::uint8_t>(u.slot);
    collect_counter_types(x, 10);
    ASSERT_EQ(hex_panel_count, static_cast<int>(c.types.size())) << "hex " << x;
    for (std::size_t i = 0; i < c.types.size(); i++)
      for (int f = 0; f < 3; f++) EXPECT_EQ(hex_panel_types[i][f], c.types[i][f]) << "hex " << x << " entry " << i;
    x++;
  }
  // Collecting for no selected hex empties the list rather than keeping the last hex's entries.
  collect_counter_types(NO_HEX_SELECTED, NO_HEX_SELECTED);
  EXPECT_EQ(hex_panel_count, 0);
}

// The box is these eight coordinates only. The unit at (3,0) with slot 9 must not be counted.
TEST_F(game_panels, TheUsBoxCountsItsEightHexes) {
  const int box[][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 2}};
  for (int i = 0; i < 8; i++) put_test_unit(box[i][0], box[i][1], KIND_GROUND, NATION_USA, 2)->slot = static_cast<std::uint8_t>(i);
  put_test_unit(3, 0, KIND_GROUND, NATION_USA, 2)->slot = 9;  // not a box hex
  collect_counter_types(US_BOX_SELECTED, US_BOX_SELECTED);
  ASSERT_EQ(hex_panel_count, 8);
  // Each box hex holds one unit whose slot is its index, so the slot field shows the entries
  // follow the array's order.
  for (int i = 0; i < 8; i++) EXPECT_EQ(hex_panel_types[i][1], i) << "in the box's order";
}

// Without a slider, rows hold six entries 32 pixels apart, so entry 11 sits at 217 + 5 × 32 = 377.
// With a slider, entries stack two to a column, and the slider's maximum is the column count less
// five. Thirteen types fill 7 columns, giving max 2; thirty-four fill 17, giving max 12.
TEST_F(game_panels, ListLayoutAndSliderFollowTheNumberOfTypes) {
  struct {
    int types;
    bool slider;
    int max;
    // Where entry `probe` is drawn (lower-left corner).
    int probe, x, y;
  } const cases[] = {
      {7, false, 0, 6, 217, 442},   // six in the first row, the seventh below
      {12, false, 0, 11, 377, 442},
      {13, true, 2, 2, 249, 397},   // two a column
      {34, true, 12, 3, 249, 442},
  };
  // Steps by two so each case fills a fresh hex, since fill_hex adds to what a hex already holds.
  int hx = 5;
  for (const auto& c : cases) {
    fill_hex(hx, 20, c.types);
    selected_hex_x = hx;
    selected_hex_y = 20;
    collect_counter_types(hx, 20);
    redraw_window(WIN_HEX_INFO);
    const window_rec* w = find_window(WIN_HEX_INFO);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->slider != nullptr, c.slider) << c.types;
    if (w->slider) {
      EXPECT_EQ(w->slider->max, c.max) << c.types;
    }
    // One pixel in from the lower-left corner lies inside the entry's black box.
    EXPECT_EQ(page_pixel(c.x + 1, c.y - 1), 0) << c.types << ": entry " << c.probe << " is a black box";
    EXPECT_EQ(page_pixel(c.x + 29, c.y), 7) << c.types << ": its corner keeps the panel's grey";
    hx += 2;
  }
}

// The rectangle lies just under the first entry, whose lower edge is at 397. Black ink appears
// there only for the hex with three copies of one type.
TEST_F(game_panels, ACountIsPrintedOnlyUnderRepeatedTypes) {
  fill_hex(6, 6, 1, 1);
  fill_hex(8, 6, 1, 3);
  for (int hx : {6, 8}) {
    selected_hex_x = hx;
    selected_hex_y = 6;
    collect_counter_types(hx, 6);
    redraw_window(WIN_HEX_INFO);
    EXPECT_EQ(has_colour(217, 248, 399, 412, 0), hx == 8) << "hex " << hx;
  }
}

// Forty types are offered, but the list stops at HEX_PANEL_MAX_COUNT. The queued 'o' is read by
// the message box because replaying_input makes it take queued input instead of waiting.
TEST_F(game_panels, TheThirtyFifthTypeIsRefusedWithAMessage) {
  fill_hex(12, 12, 40);
  queue_key('o', 0);
  replaying_input = 1;
  collect_counter_types(12, 12);
  replaying_input = 0;
  EXPECT_EQ(hex_panel_count, HEX_PANEL_MAX_COUNT);
  // An empty queue afterwards shows the refusal opened a box that consumed the key.
  EXPECT_EQ(input_queue, nullptr) << "the message box took the key";
}

// An impassable hex cannot be selected, so the zoom, odds and hex text panels keep their plain
// grey (colour 7).
TEST_F(game_panels, WithNothingSelectedThePanelsStayBlank) {
  hex_at(7, 7).terrain_word = LAND_IMPASSABLE << HEX_LANDFORM_SHIFT;
  select_hex(7, 7);
  EXPECT_EQ(selected_hex_x, NO_HEX_SELECTED);
  EXPECT_TRUE(only_colour(69, 123, 368, 430, 7)) << "zoom";
  EXPECT_TRUE(only_colour(69, 123, 434, 462, 7)) << "odds";
  EXPECT_TRUE(only_colour(127, 214, 368, 462, 7)) << "hex text";
}

// Text lines start at y = 368 and are 8 pixels apart, so line n is sought in rows 368 + 8n to 375
// + 8n.
TEST_F(game_panels, SelectingAHexShowsItsTextAndTerrain) {
  // One line each: the label; water front; land front; landform; city.
  hex_rec& h = hex_at(9, 9);
  h.label_letter = 27;
  h.label_number = 12;
  h.owner_word |= 1u << HEX_OCEAN_SHIFT | 1u << HEX_WATER_FRONT_SHIFT;
  h.terrain_word |= 1u << HEX_LAND_SHIFT | HEX_CITY | HEX_PORT;
  select_hex(9, 9);
  ASSERT_EQ(selected_hex_x, 9);
  for (int line = 0; line < 5; line++)
    EXPECT_TRUE(has_colour(130, 214, 368 + 8 * line, 375 + 8 * line, 0)) << "line " << line;
  // The font is taller than the 8-pixel line spacing: a sixth line would reach below 412.
  EXPECT_FALSE(has_colour(130, 214, 413, 462, 0)) << "no sixth line";
  EXPECT_FALSE(only_colour(69, 123, 368, 430, 7)) << "the zoom shows the hex";
  // Label letters 1 to 26 give one letter; higher values repeat a letter. 27 gives "AA" and 30
  // gives "DD".
  char letters[4];
  hex_label_letters(9, 9, letters);
  EXPECT_STREQ(letters, "AA");
  h.label_letter = 1;
  hex_label_letters(9, 9, letters);
  EXPECT_STREQ(letters, "A");
  h.label_letter = 30;
  hex_label_letters(9, 9, letters);
  EXPECT_STREQ(letters, "DD");
  char fronts[32] = "";
  // Front bits 7 set all three fronts, joined by slashes.
  append_front_names(7, fronts, sizeof fronts);
  EXPECT_STREQ(fronts, "West/East/Med");
}

// The hex text reads exactly these lines: the panel drawn afresh with them
// on the hidden page, cut at the panel's edges, equals the shown one.
bool hex_text_reads(const std::vector<std::string>& lines) {
  // Draws the expected lines on page 1 with the same font, justification, colours and panel clip
  // as the shown panel. Lines past the panel's bottom are then cut alike. The clip and page are
  // put back to the full 640 × 480 screen and page 0 before the two pages are compared.
  gfx_set_page(1);
  gfx_set_colour(7);
  gfx_fill_rect(127, 214, 368, 462);
  gfx_set_clip(127, 214, 368, 462);
  gfx_set_colour(0);
  font_select(small_font);
  font_justify(-1, 1);
  for (std::size_t k = 0; k < lines.size(); k++) {
    gfx_move_to(130, 368 + 8 * static_cast<int>(k));
    draw_text(lines[k].c_str());
  }
  gfx_set_clip(0, 639, 0, 479);
  gfx_set_page(0);
  return page_picture(127, 214, 368, 462, 0) == page_picture(127, 214, 368, 462, 1);
}

// Both modes are checked because the shown lines differ between set-up and play. In each, nothing
// may reach the divider strip, columns 216 to 240.
TEST_F(game_panels, EveryHexLineStaysLeftOfTheDividerBreakingAtASlashOrSpace) {
  // The longest lines a hex can have: every front on water and land, a
  // capital and objective with a dual city, the longest nation names.
  hex_rec& h = hex_at(9, 9);
  h.owner_word |= 1u << HEX_OCEAN_SHIFT | 7u << HEX_WATER_FRONT_SHIFT;
  h.terrain_word |= 1u << HEX_LAND_SHIFT | 7u << HEX_LAND_FRONT_SHIFT | HEX_CAPITAL | HEX_OBJECTIVE | HEX_CITY |
                    HEX_DUAL_CITY;
  // Nation 30's name is global. It is saved here and restored at the end, so later tests see the
  // original name.
  const int longest = 30;
  char kept_name[NATION_NAME_BYTES];
  std::memcpy(kept_name, nation_names[longest], sizeof kept_name);
  std::snprintf(nation_names[longest], NATION_NAME_BYTES, "Lebanon-Syria");
  set_hex_owner(h, longest);
  set_hex_controller(h, longest);
  for (int mode : {MODE_MOVEMENT, MODE_SETUP}) {
    SCOPED_TRACE(mode);
    current_mode = mode;
    select_hex(9, 9);
    ASSERT_EQ(selected_hex_x, 9);
    keep_screenshot(mode == MODE_SETUP ? "hex_lines_setup" : "hex_lines_game");
    // Long lines break at a slash or space instead of running right: "Water Front: West/"
    // continues as "East/Med".
    EXPECT_FALSE(has_colour(216, 240, 368, 462, 0)) << "ink right of the divider";
    // Twelve lines, the last ending inside the panel.
    EXPECT_TRUE(hex_text_reads({"Hex: 0", "Water Front: West/", "East/Med", "Land Front: West/", "East/Med", "Owner:",
                                "Lebanon-Syria", "Controller:", "Lebanon-Syria", "Landform: Clear",
                                "Capital/Objective/", "Dual City"}));
  }
  // Restores the shared mode and name so later tests start as before.
  current_mode = MODE_MOVEMENT;
  std::memcpy(nation_names[longest], kept_name, sizeof kept_name);
}

// Hexside masks are shown one column per bit, with digit k + 1 for bit k. 0x5 (bits 0 and 2) reads
// "1 3", and crossing 0x21 (bits 0 and 5) reads "1    6".
TEST_F(game_panels, TheDevelopersLinesShowTheHexsidesAndTheTopUnitsOrders) {
  hex_at(9, 9).terrain_word |= 0x5u << HEX_RIVER_SHIFT | 0x21u << HEX_CROSSING_SHIFT;
  hex_at(10, 9).terrain_word |= HEX_CAPITAL | HEX_OBJECTIVE | HEX_PORT | HEX_DUAL_PORT;
  stack_rec* top = put_test_unit(9, 9, KIND_GROUND, 1, 2);
  top->axis_goal = 7;
  // An objective number with no name leaves the allied goal line empty.
  top->allied_goal = 300;  // no objective has that number
  top->turn_flags = 5;
  ai_order_rec order;
  order.kind = AI_ORDER_INTERCEPT;
  order.points[0] = {12, 7};
  top->orders = &order;
  // The unit at (10,9) shares the order, so that hex's debug lines also end with "P:Inter(12,7)".
  stack_rec* busy = put_test_unit(10, 9, KIND_GROUND, 1, 2);
  busy->orders = &order;
  char kept_name[AI_NAME_LENGTH];
  // ai_names is global, so entry 7 is renamed "Rome" for the axis goal and restored at the end.
  std::memcpy(kept_name, ai_names[7], sizeof kept_name);
  std::snprintf(ai_names[7], sizeof ai_names[7], "Rome");
  struct row {
    int debug, x;
    std::vector<std::string> lines;
  } const rows[] = {
      {0, 9, {"Hex: 0", "Landform: Clear"}},
      {1, 9, {"Hex: 0 [9,9]", "Landform: Clear", "River: 1 3   ", "Ocean:       /      ", "Land:       ",
              "Crossing: 1    6", "City: ", "Axis goal: Rome", "Allied goal: ", "Mark:5", "P:Inter(12,7)"}},
      // Thirteen lines, the city line broken in two: the last is cut at the panel's edge.
      {1, 10, {"Hex: 0 [10,9]", "Landform: Clear", "Capital/Objective/", "Dual Port", "River:       ", "Ocean:       /      ",
               "Land:       ", "Crossing:       ", "City: CO-DP-", "Axis goal: ", "Allied goal: ", "Mark:0",
               "P:Inter(12,7)"}},
  };
  // Thirteen lines at 8 pixels put the last one at y = 464, past the panel's bottom at 462.
  // hex_text_reads clips it there just as the shown panel does.
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.debug) + " " + std::to_string(r.x));
    debug_mode = r.debug;
    select_hex(r.x, 9);
    EXPECT_TRUE(hex_text_reads(r.lines));
  }
  // Colour 8 is the panel's border just below its bottom row, which the long text must not
  // overwrite.
  EXPECT_EQ(page_pixel(130, 463), 8) << "the panel's lower edge stays";
  debug_mode = 0;
  // The units must stop pointing at the local order before it goes out of scope.
  busy->orders = top->orders = nullptr;
  std::memcpy(ai_names[7], kept_name, sizeof kept_name);
}

// A USA-owned hex at (1,1) selects the US box as a whole. The text shows one line, and the zoom is
// drawn (not left grey).
TEST_F(game_panels, TheUsBoxShowsOneLineAndWashington) {
  set_hex_owner(hex_at(1, 1), NATION_USA);
  select_hex(1, 1);
  ASSERT_EQ(selected_hex_x, US_BOX_SELECTED);
  EXPECT_TRUE(has_colour(130, 214, 368, 375, 0));
  EXPECT_FALSE(has_colour(130, 214, 381, 462, 0)) << "only \"US Box\"";
  EXPECT_FALSE(only_colour(69, 124, 368, 430, 7));
}

// The calendar remembers the turn it last drew and skips drawing when the turn is the same.
TEST_F(game_panels, TheCalendarIsDrawnOncePerTurn) {
  turn_number = 5;
  redraw_window(WIN_CALENDAR);
  const std::string summer_1940 = page_picture(424, 493, 368, 414);
  gfx_set_colour(3);
  // Painting colour 3 over the calendar shows whether a redraw in the same turn touches it.
  gfx_fill_rect(424, 493, 368, 414);
  redraw_window(WIN_CALENDAR);
  EXPECT_TRUE(only_colour(424, 493, 368, 414, 3)) << "the same turn: left as it was";
  turn_number = 6;
  redraw_window(WIN_CALENDAR);
  EXPECT_NE(page_picture(424, 493, 368, 414), summer_1940);
  // A turn number no game reaches forces the next redraw, so turn 5 draws again and must match the
  // first picture.
  calendar_turn = 999;  // as after a load
  turn_number = 5;
  redraw_window(WIN_CALENDAR);
  EXPECT_EQ(page_picture(424, 493, 368, 414), summer_1940);
}

// Replaces the named file in the working directory with the text.
void write_text(const char* name, const char* text) {
  std::FILE* f = std::fopen(name, "w");
  std::fputs(text, f);
  std::fclose(f);
}

// The pair lines match the name lines in order: 6 0 is "Movement", 6 4 is "Ground Movement" and 7
// 10 is "Ground Combat". A pair with no line of its own, such as 6 1, falls back to the name of
// its mode's sub-mode 0.
TEST_F(game_panels, PhaseNamesFallBackToTheirModeAndBadLinesHarmNothing) {
  write_text("numphase.txt", "5\n6 0\n6 4\n7 10\n99 3\n7 30\n");
  write_text("phasenam.txt",
             "Movement\nGround Movement\nGround Combat\nNever shown\nA name far longer than a caption can hold\n");
  load_phase_names();
  EXPECT_STREQ(phase_name_of(6, 4), "Ground Movement");
  EXPECT_STREQ(phase_name_of(6, 1), "Movement") << "no line of its own: the mode's name";
  EXPECT_STREQ(phase_name_of(7, 10), "Ground Combat");
  // The over-long fifth name is cut to fit PHASE_NAME_BYTES with its terminator.
  EXPECT_EQ(std::strlen(phase_names[4]), static_cast<std::size_t>(PHASE_NAME_BYTES - 1));
  current_phase_name = phase_name_of(7, 10);
  redraw_window(WIN_PHASE_NAME);
  // The caption is drawn in black within 499 to 636 by 466 to 476.
  EXPECT_TRUE(has_colour(499, 636, 466, 476, 0));
}

}  // namespace

namespace {

// The button's pixel is found the way the other tests find one: its offset plus 5 pixels in.
// run_catching_exit returns an empty value when the click returns without exiting.
TEST_F(game_panels, ExitAsksAndLeavesOnlyOnYes) {
  // Exit is the bottom-right command button.
  const int exit_x = 2 + 34 + 5, exit_y = 432 + 34 + 5;
  // Queued keys answer the confirmation box only while replaying_input is set.
  queue_key('n', 0);
  replaying_input = 1;
  std::optional<int> status = run_catching_exit([&] { dispatch_click(1, exit_x, exit_y); });
  EXPECT_FALSE(status.has_value()) << "No: the game goes on";
  queue_key('y', 0);
  testing::internal::CaptureStdout();
  status = run_catching_exit([&] { dispatch_click(1, exit_x, exit_y); });
  const std::string printed = testing::internal::GetCapturedStdout();
  replaying_input = 0;
  ASSERT_TRUE(status.has_value());
  // After 'y' the game exits with status -1 and prints its farewell to standard output.
  EXPECT_EQ(*status, -1);
  EXPECT_EQ(printed, "Exiting Morvane...\n");
}

// The turn indicator's first frame holds the first frame of the file.
testing::AssertionResult first_banner_frame_is(const char* file) {
  // Reads BANNER_FRAME_BYTES from the file's start. A missing or short file fails with its reason
  // before any comparison with banner_frames[0].
  std::vector<std::uint8_t> first(BANNER_FRAME_BYTES);
  std::FILE* f = std::fopen(file, "rb");
  if (!f) return testing::AssertionFailure() << file << " missing";
  bool whole = std::fread(first.data(), 1, first.size(), f) == first.size();
  std::fclose(f);
  if (!whole) return testing::AssertionFailure() << file << " short";
  if (std::memcmp(banner_frames[0], first.data(), first.size()) != 0)
    return testing::AssertionFailure() << "the banner is not " << file;
  return testing::AssertionSuccess();
}

// The file depends on the nation number and the phasing side. For n = 2 it also depends on the
// USA's setup order, which picks allies2.tur or allies1.tur. Each call also resets banner_nation
// and starts at frame 0.
TEST_F(game_panels, TheTurnIndicatorFollowsTheNationOrSide) {
  struct {
    int n, side, usa_order;
    const char* file;
  } const cases[] = {
      {12, SIDE_ALLIES, 0, "neut12.tur"},
      {5, SIDE_AXIS, 0, "axis.tur"},
      {2, SIDE_ALLIES, ORDER_ALLIED_MAJOR, "allies2.tur"},
      {2, SIDE_ALLIES, ORDER_NEUTRAL, "allies1.tur"},
  };
  for (const auto& c : cases) {
    phasing_side = c.side;
    nation_table[NATION_USA].setup_order = static_cast<std::uint8_t>(c.usa_order);
    set_turn_indicator(c.n);
    EXPECT_TRUE(first_banner_frame_is(c.file));
    EXPECT_EQ(banner_nation, c.n);
    EXPECT_EQ(banner_frame, 0);
  }
}

// A nation with a banner of its own gets it whatever side is phasing: Britain under the axis still
// shows allies1.tur. SIDE_BANNER takes the phasing side's banner.
TEST_F(game_panels, ANationsBannerIsItsOwnOrItsSides) {
  struct {
    int nation, side;
    const char* file;
  } const cases[] = {
      {NATION_FRANCE, SIDE_ALLIES, "allies3.tur"},
      {NATION_BRITAIN, SIDE_AXIS, "allies1.tur"},
      {NATION_USA, SIDE_ALLIES, "allies2.tur"},
      {NATION_USSR, SIDE_ALLIES, "allies4.tur"},
      {NATION_GERMANY, SIDE_ALLIES, "axis.tur"},
      {NATION_ITALY, SIDE_AXIS, "axis2.tur"},
      {NATION_POLAND, SIDE_AXIS, "neut15.tur"},
      {NATION_VICHY, SIDE_AXIS, "neut40.tur"},
      {SIDE_BANNER, SIDE_AXIS, "axis.tur"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    phasing_side = c.side;
    show_nation_banner(c.nation);
    EXPECT_TRUE(first_banner_frame_is(c.file));
  }
}

}  // namespace
