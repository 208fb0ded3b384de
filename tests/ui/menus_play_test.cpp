// The Tables, Status and Actions menus of the game screen played headless
// as a person plays them: the command buttons and keys open the menus, an
// entry is clicked, the chart or screen is looked at and closed with a key,
// and the game screen comes back as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/menus.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/idle.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "tests/support/game_harness.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/list_chooser_view.h"
#include "tests/support/text_check.h"
#include "tests/support/ui_fixture.h"
#include "ui/screens/charts.h"
#include "ui/map/map_window.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/click_wait.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

// Screen points of the command buttons (window 6 at (2, 432)).
constexpr int TABLES_X = 19, TABLES_Y = 459;
constexpr int STATUS_X = 50, STATUS_Y = 459;
constexpr int ACTIONS_X = 19, ACTIONS_Y = 472;

// A full-screen chart or status screen counts as standing when no dialog is open, no window list
// is live and at least one list is parked. game_screen_back is the reverse: nothing parked and a
// live list again.
bool chart_up() { return dialog_mode == DIALOG_NONE && !window_list && parked_window_lists() > 0; }
bool game_screen_back() { return dialog_mode == DIALOG_NONE && parked_window_lists() == 0 && window_list; }

// A player following a script: each step waits until its state holds
// (and has held for a moment of the game's clock, so that a screen is
// fully drawn), then looks and acts.
struct scripted_player {
  // One script step. `until` is polled on every loop pass, and `act` runs once it has held long
  // enough.
  struct step {
    std::function<bool()> until;
    std::function<void()> act;
  };
  std::vector<step> steps;
  std::size_t next = 0;
  // The game-clock time at which the current step's `until` was first seen true. It only counts
  // while `holding` is set.
  std::uint64_t held_since = 0;
  bool holding = false;

  void then(std::function<bool()> until, std::function<void()> act) { steps.push_back({until, act}); }
  bool done() const { return next == steps.size(); }
  // The harness condition: true once every step has acted.
  bool operator()() {
    // How a step is timed: the first pass on which `until` holds only starts the clock, and a pass
    // on which it fails resets it. The step acts on the first pass at least 30 ms later. For
    // example, if it holds from 100 ms, it acts on the first pass at 130 ms or after. The method
    // returns false even after acting, so the harness sees true only on the pass after the last
    // step has acted.
    if (done()) return true;
    if (!steps[next].until()) {
      holding = false;
      return false;
    }
    if (!holding) {
      holding = true;
      held_since = host_clock_ms();
      return false;
    }
    if (host_clock_ms() < held_since + 30) return false;
    holding = false;
    // `next` is advanced before `act` runs, so a failed ASSERT inside `act` still leaves the step
    // counted.
    steps[next++].act();
    return false;
  }
};

// Each test starts from the same settled game: the 1939 scenario in the Axis ground and air
// movement step.
class MenusPlay : public game_test {
 protected:
  // The mouse is parked at (300, 200), away from the command buttons, and the flag is stopped so
  // that the screen doesn't change by itself. "Move your units" is the line that later tests
  // expect back once an action ends.
  void SetUp() override {
    start_headless_game(SCENARIO_1939, true);
    current_mode = MODE_MOVEMENT;
    current_sub_mode = SUB_MOVE_GROUND_AIR;
    phasing_side = SIDE_AXIS;
    host_set_mouse(300, 200, 0);
    banner_frame = BANNER_STOPPED;
    set_message_line("Move your units");
    redraw_window(WIN_HEX_INFO);
    read_nation_names();
  }
  // The names the screens show, line n of "names.txt" for nation n.
  static void read_nation_names() {
    // If the file is missing, the names are left as they are. The first line goes to nation 1, so
    // nation 0 is never read, and reading stops at NATION_COUNT - 1 or at the end of the file. CR
    // and LF are cut off, and each name is kept to 14 characters within NATION_NAME_BYTES.
    std::FILE* f = dos_fopen("names.txt", "r");
    if (!f) return;
    char line[64];
    for (int n = 1; n < NATION_COUNT && std::fgets(line, sizeof line, f); n++) {
      line[std::strcspn(line, "\r\n")] = '\0';
      std::snprintf(nation_names[n], NATION_NAME_BYTES, "%.14s", line);
    }
    std::fclose(f);
  }
  // Plays the script from a settled game screen; then the game screen must
  // be back as it was.
  void play(scripted_player& player) {
    // A step is put at the front of the script, so the checksum is taken only after the starting
    // screen has held for 30 ms. A step at the end compares it once the game screen is back.
    // Because of the inserted step, "stuck at step 1" means the script's own first step never saw
    // its condition hold.
    std::uint32_t before = 0;
    player.steps.insert(player.steps.begin(), {[] { return true; }, [&before] { before = page_checksum(); }});
    player.then(game_screen_back, [&before] { EXPECT_EQ(page_checksum(), before) << "the game screen comes back"; });
    // `before` is captured by reference and stays alive because every step runs inside this call.
    loop_outcome out = run_game_until([&] { return player(); });
    // What the checks inside the loop reported was caught with the game's output.
    std::fputs(out.printed.c_str(), stdout);
    EXPECT_TRUE(out.condition_met) << "stuck at step " << player.next;
  }
};

TEST_F(MenusPlay, TheTablesButtonShowsEachChartCentredAndComesBackToTheList) {
  scripted_player player;
  player.then([] { return true; }, [] { player_clicks(TABLES_X, TABLES_Y); });
  player.then(list_up, [] {
    EXPECT_EQ(list_entries(), (std::vector<std::string>{"Air Combat Modifiers", "Attrition Table", "BRP Cost Chart",
                                                        "Combat Results Table", "Counter Legend", "Interception Table",
                                                        "Map Legend", "Minor Country Forces Table",
                                                        "Naval Combat Modifiers", "Terrain Effects Chart"}));
    keep_screenshot("menu_tables");
  });
  std::string shown;
  // Entries are numbered from 1, and entry 1 is the first list line, "Air Combat Modifiers".
  for (int entry = 1; entry <= CHART_COUNT; entry++) {
    player.then(list_up, [entry] { click_entry(list_entries()[entry - 1]); });
    player.then(chart_up, [entry, &shown] {
      shown = page_picture(0, 639, 0, 479);
      keep_screenshot(std::string("chart_") + chart_file_name(entry, map_style));
      // The same picture drawn on the other page, centred by its header.
      gfx_set_page(1);
      std::uint8_t header[128];
      ASSERT_EQ(gfx_read_pcx_header(chart_file_name(entry, map_style), header), 0);
      // These are the PCX header's Xmin, Ymin, Xmax and Ymax, each two bytes with the low byte
      // first. Both bounds are inclusive: Xmin 0 and Xmax 599 give w = 600.
      const int w = (header[8] | header[9] << 8) - (header[4] | header[5] << 8) + 1;
      const int h = (header[10] | header[11] << 8) - (header[6] | header[7] << 8) + 1;
      // The chart is centred on the 640 by 480 screen. With w = 600 its left edge is 320 - 300 =
      // 20, and it spans 20 to 619. With an odd w of 601 it spans 20 to 620.
      gfx_move_to(320 - w / 2, 240 - h / 2);
      gfx_show_pcx(chart_file_name(entry, map_style), GFX_PCX_KEEP_PALETTE | GFX_PCX_AT_POSITION);
      gfx_set_page(0);
      // The trailing 1 reads the same rectangle from page 1, where the reference picture was
      // drawn, so the chart on page 0 must match it pixel for pixel.
      EXPECT_EQ(page_picture(320 - w / 2, 320 - w / 2 + w - 1, 240 - h / 2, 240 - h / 2 + h - 1),
                page_picture(320 - w / 2, 320 - w / 2 + w - 1, 240 - h / 2, 240 - h / 2 + h - 1, 1))
          << chart_file_name(entry, map_style);
      // A space closes the chart, and the next step waits for the Tables list to return.
      player_types(' ');
    });
  }
  // 'd' is Done. It closes the list, and play's final step then checks the game screen.
  player.then(list_up, [] { player_types('d'); });
  play(player);
}

// The file numbers do not follow the entries one to one: entry 3 gives table3 but entry 4 gives
// table5. The second map style gives an "a" file for some entries, as entry 7 shows. Entry 11,
// past the last chart, gives no file.
TEST_F(MenusPlay, TheChartFiles) {
  EXPECT_STREQ(chart_file_name(4, 1), "table5.tab");
  EXPECT_STREQ(chart_file_name(3, 2), "table3.tab");
  EXPECT_STREQ(chart_file_name(7, 1), "table8.tab");
  EXPECT_STREQ(chart_file_name(7, 2), "table8a.tab");
  EXPECT_STREQ(chart_file_name(10, 2), "table11.tab");
  EXPECT_EQ(chart_file_name(11, 1), nullptr);
}

// The Status button opens the menu of the six status screens, which comes
// back after each until Done.
TEST_F(MenusPlay, TheStatusMenuReopensAfterEachScreenUntilDone) {
  const std::vector<std::string> entries = {"BRP List", "DoW List", "SW List", "Special Conditions", "SR List",
                                            "Victory & Objectives"};
  // The settled game screen from SetUp, taken before the loop runs. Each status screen must differ
  // from it.
  const std::uint32_t game_screen = page_checksum();
  scripted_player player;
  player.then([] { return true; }, [] { player_clicks(STATUS_X, STATUS_Y); });
  player.then(list_up, [&] {
    EXPECT_EQ(list_entries(), entries);
    keep_screenshot("menu_status");
  });
  for (const std::string& entry : entries) {
    player.then(list_up, [entry] { click_entry(entry); });
    // The status list is a dialog, so once it closes and no dialog is open, the chosen screen is
    // the one standing.
    player.then([] { return dialog_mode == DIALOG_NONE; }, [entry, game_screen] {
      EXPECT_NE(page_checksum(), game_screen) << entry << " shows";
      std::string name = "status_" + entry;
      // This turns the entry into a file name. "Victory & Objectives" becomes
      // "status_Victory___Objectives": the space, the ampersand and the second space each become
      // an underscore.
      for (char& c : name)
        if (c == ' ' || c == '&') c = '_';
      keep_screenshot(name);
      // A click in the middle closes the screen, and the Status list comes back for the next
      // entry.
      player_clicks(320, 240);
    });
  }
  player.then(list_up, [] { player_types('d'); });
  play(player);
}

// The side's flag waves in its corner of the game screen, but not over a
// full-screen chart or status screen standing there: the corner keeps the
// chart's picture while the clock runs, and the flag waves again after.
TEST_F(MenusPlay, TheSideFlagRestsWhileAFullScreenChartStands) {
  // The flag's corner, with both bounds inclusive as in page_picture(0, 639, 0, 479): 35 pixels
  // wide and 44 high.
  constexpr int corner_left = 424, corner_right = 458, corner_top = 419, corner_bottom = 462;
  // SetUp stopped the flag. Frame 0 sets it waving, so the test can see it stop under a screen and
  // start again after.
  banner_frame = 0;
  std::string corner;
  std::uint64_t shown_at = 0;
  scripted_player player;
  // One pass for each kind of full-screen picture: a chart reached by the Tables button, and a
  // status screen reached by the F9 key.
  for (const char* menu_entry : {"Counter Legend", "DoW List"}) {
    const bool chart = std::string(menu_entry) == "Counter Legend";
    player.then([] { return dialog_mode == DIALOG_NONE && window_list; },
                [chart] { chart ? player_clicks(TABLES_X, TABLES_Y) : player_types(0, EXT_F9); });
    player.then(list_up, [menu_entry] { click_entry(menu_entry); });
    // The screen is fully up once no dialog is open and a key is awaited. Its corner and the time
    // are recorded then.
    player.then([] { return dialog_mode == DIALOG_NONE && notice_waiting(); }, [&] {
      corner = page_picture(corner_left, corner_right, corner_top, corner_bottom);
      shown_at = host_clock_ms();
    });
    player.then([&] { return host_clock_ms() > shown_at + 2000; }, [&, menu_entry] {
      EXPECT_EQ(page_picture(corner_left, corner_right, corner_top, corner_bottom), corner)
          << menu_entry << ": the corner stays the screen's";
      EXPECT_EQ(banner_frame, BANNER_STOPPED);
      player_clicks(320, 240);
    });
    player.then(list_up, [] { player_types('d'); });
    player.then([] { return dialog_mode == DIALOG_NONE && window_list; },
                [menu_entry] { EXPECT_NE(banner_frame, BANNER_STOPPED) << menu_entry << ": the flag waves again"; });
  }
  // This script runs directly rather than through play, so there is no whole-screen comparison
  // before and after.
  loop_outcome out = run_game_until([&] { return player(); });
  std::fputs(out.printed.c_str(), stdout);
  EXPECT_TRUE(out.condition_met) << "stuck at step " << player.next;
}

TEST_F(MenusPlay, TheActionsMenuStartsAnActionAndRefusesASecond) {
  scripted_player player;
  player.then([] { return true; }, [] { player_clicks(ACTIONS_X, ACTIONS_Y); });
  player.then(list_up, [] {
    EXPECT_EQ(list_entries(), (std::vector<std::string>{"Place Airbase", "Split Air Unit", "Combine Air Units",
                                                        "Combine Naval Units", "Recall Lend-Lease Grant",
                                                        "Change Map Size", "Change Map Color"}));
    keep_screenshot("menu_actions");
    // The entry is clicked inside the same step that checks the list, so no wait for a settled
    // list comes between them.
    click_entry("Combine Naval Units");
  });
  player.then([] { return current_mode == MODE_UNIT_DIALOG && dialog_mode == DIALOG_NONE; }, [] {
    EXPECT_EQ(current_sub_mode, SUB_DIALOG_COMBINE_NAVAL);
    EXPECT_STREQ(message_line_text, "Select two same-nationality partial naval units in the same hex to combine");
    // F8 asks for a second action while Combine Naval Units is still going. The next step expects
    // a message box that refuses it.
    player_types(0, EXT_F8);
  });
  player.then([] { return dialog_mode == DIALOG_MESSAGE; }, [] {
    keep_screenshot("menu_actions_refused");
    player_types(KEY_ENTER);
  });
  player.then([] { return dialog_mode == DIALOG_NONE; }, [] {
    // Closing the refusal with Enter must leave the first action running. Only 'd' ends it.
    EXPECT_EQ(current_mode, MODE_UNIT_DIALOG) << "the action goes on";
    player_types('d');
  });
  // Leaving the action restores both the movement sub-mode and SetUp's message line.
  player.then([] { return current_mode == MODE_MOVEMENT; }, [] {
    EXPECT_EQ(current_sub_mode, SUB_MOVE_GROUND_AIR);
    EXPECT_STREQ(message_line_text, "Move your units");
  });
  play(player);
}

TEST_F(MenusPlay, UnderTheDevelopersToolsTheActionsMenuOpensTheDevelopersMenu) {
  // Debug mode adds "Change AI Values" to the Actions menu, making eight entries. Turn 9 sets the
  // date in the menu title.
  debug_mode = 1;
  turn_number = 9;
  // The map as the hex-control switch redraws it, so that the screen after
  // two flips is the one before.
  redraw_window(WIN_MAP);
  scripted_player player;
  player.then([] { return true; }, [] { player_clicks(ACTIONS_X, ACTIONS_Y); });
  player.then(list_up, [] {
    EXPECT_EQ(list_entries(), (std::vector<std::string>{"Place Airbase", "Split Air Unit", "Combine Air Units",
                                                        "Combine Naval Units", "Recall Lend-Lease Grant",
                                                        "Change AI Values", "Change Map Size", "Change Map Color"}));
    click_entry("Change AI Values");
  });
  // Waiting for exactly seven entries tells the developers' list apart from the eight-entry
  // Actions list that came before it.
  player.then([] { return list_up() && list_entries().size() == 7; }, [] {
    EXPECT_EQ(list_entries(), (std::vector<std::string>{"Show Axis Long Term Goals", "Show Allied Long Term Goals",
                                                        "Show Axis Immediate Goals", "Show Allied Immediate Goals",
                                                        "Show Axis Spending Limits", "Show Allied Spending Limits",
                                                        "Toggle Drawing of Hex Control"}));
    // The date follows TurnDate below, four turns to a year. Turn 9 is year 1939 + 9 / 4 = 1941,
    // in season 9 % 4 = 1, the second season, Summer.
    EXPECT_TRUE(list_title_shows("Developers' Info [Summer 1941]"));
    EXPECT_FALSE(list_title_shows("Developers' Info [Spring 1939]"));
    keep_screenshot("menu_developer");
    click_entry("Toggle Drawing of Hex Control");
  });
  // The list comes back after each entry until Done.
  player.then([] { return list_up() && control_overlay == 1; }, [] { click_entry("Show Allied Long Term Goals"); });
  player.then([] { return dialog_mode == DIALOG_MESSAGE; }, [] {
    EXPECT_TRUE(text_shown("The top ten Allied priorities are:", {message_font, 0, 0, 320, window_list->y0 + 35, 7}));
    keep_screenshot("menu_developer_goals");
    player_types(KEY_ENTER);
  });
  // After Enter closes the goals box, the developers' list is back, still with seven entries.
  player.then([] { return list_up() && list_entries().size() == 7; }, [] {
    click_entry("Toggle Drawing of Hex Control");
  });
  // A second toggle sets the overlay back to 0. The map then matches the one redrawn before play,
  // so play's final checksum holds.
  player.then([] { return list_up() && control_overlay == 0; }, [] { player_types('d'); });
  play(player);
  // Nothing in the developers' menu may leave the movement step.
  EXPECT_EQ(current_mode, MODE_MOVEMENT) << "the developer's menu changes no step";
}

TEST_F(MenusPlay, TheKeysStartTheActions) {
  // An ascii value of 0 means the key is given only by its extended code.
  struct key_case {
    unsigned char ascii, extended;
    int sub_mode;
  } cases[] = {{0, EXT_F4, SUB_DIALOG_BREAK_UP_AIR}, {0, EXT_F5, SUB_DIALOG_COMBINE_AIR}, {'b', 0, SUB_DIALOG_REMOVE_BRIDGEHEAD}};
  scripted_player player;
  for (const key_case& c : cases) {
    // Each case starts from the movement step and must open the unit dialog in its own sub-mode.
    // 'd' leaves the dialog again.
    player.then([] { return current_mode == MODE_MOVEMENT; }, [c] { player_types(c.ascii, c.extended); });
    player.then([] { return current_mode == MODE_UNIT_DIALOG; }, [c] {
      EXPECT_EQ(current_sub_mode, c.sub_mode);
      player_types('d');
    });
  }
  // The last 'd' must bring back the movement step before play's final step compares the screen.
  player.then([] { return current_mode == MODE_MOVEMENT; }, [] {});
  play(player);
}

TEST_F(MenusPlay, GrowthAndBrpBaseAreSetMajorByMajor) {
  axis_computer_mode = COMPUTER_MODE_HIGH;
  nation_table[NATION_FRANCE].brp_base = 25;
  nation_table[NATION_FRANCE].brps = 30;
  nation_table[NATION_FRANCE].spending_limit = 11;
  nation_table[NATION_ITALY].growth_rate = 20;
  // The plus button of the number chooser, one press at a time (1 a left
  // press, 10 a right one).
  auto press_plus = [](int mouse_button) {
    // The button's offsets are taken relative to its window, so the window's origin is added, and
    // the click lands 4 pixels inside the button's corner.
    const button_rec* plus = find_button(1, 1);
    player_clicks(window_list->x0 + plus->x0 + 4, window_list->y0 + plus->y0 + 4, mouse_button);
  };
  // Each press waits until the chooser shows the count before it, so presses never outrun the
  // screen. Counting to 3 by 1 presses at 0, 1 and 2. Counting to 150 by 10 makes fifteen right
  // presses, at 0, 10 and so on up to 140. 'd' accepts once the value is reached.
  auto count_to = [&](scripted_player& player, int value, int step, int mouse_button) {
    for (int v = step; v <= value; v += step)
      player.then([v, step] { return dialog_mode == DIALOG_NUMBER && chooser_value == v - step; },
                  [&, mouse_button] { press_plus(mouse_button); });
    player.then([value] { return chooser_value == value; }, [] { player_types('d'); });
  };
  scripted_player player;
  // 'x' opens the list of majors for the growth rate.
  player.then([] { return true; }, [] { player_types('x'); });
  player.then(list_up, [] {
    EXPECT_EQ(list_entries(), (std::vector<std::string>{"France", "Britain", "United States", "Russia", "Germany", "Italy"}));
    click_entry("Italy");
  });
  player.then([] { return dialog_mode == DIALOG_NUMBER; }, [] { keep_screenshot("menu_growth"); });
  // Counting starts from a chooser value of 0, not from Italy's 20, and the test expects Italy's
  // rate to become 3.
  count_to(player, 3, 1, 1);
  player.then(list_up, [] { player_types('d'); });
  player.then([] { return dialog_mode == DIALOG_NONE; }, [] {
    EXPECT_EQ(nation_table[NATION_ITALY].growth_rate, 3);
    // 'z' opens the list of majors again, this time for France's BRP figures.
    player_types('z');
  });
  player.then(list_up, [] { click_entry("France"); });
  count_to(player, 150, 10, 2);
  player.then(list_up, [] { player_types('d'); });
  player.then([] { return dialog_mode == DIALOG_NONE; }, [] {
    EXPECT_EQ(nation_table[NATION_FRANCE].brp_base, 37);
    EXPECT_EQ(nation_table[NATION_FRANCE].brps, 45);
    EXPECT_EQ(nation_table[NATION_FRANCE].spending_limit, 16);
  });
  play(player);
}

TEST(TurnDate, SeasonAndYear) {
  struct row {
    int turn;
    const char* text;
  } rows[] = {{0, "Spring 1939"}, {5, "Summer 1940"}, {31, "Winter 1946"}, {32, "Turn 32?"}, {-1, "Turn -1?"}};
  for (const row& r : rows) {
    char text[24];
    turn_date_text(text, sizeof text, r.turn);
    EXPECT_STREQ(text, r.text);
  }
}

}  // namespace

namespace {

TEST_F(MenusPlay, F6PlacesAnAirBaseForTheNationChosen) {
  ASSERT_NE(nation_table[NATION_GERMANY].air_bases, nullptr) << "the scenario gives Germany air bases";
  const int bases = unit_list_length(nation_table[NATION_GERMANY].air_bases);
  constexpr int BERLIN_X = 20, BERLIN_Y = 11;
  scripted_player player;
  player.then([] { return true; }, [] { player_types(0, EXT_F6); });
  // Germany's entry is matched only up to the count, so anything after it on the line does not
  // matter.
  player.then(list_up, [bases] {
    const std::vector<std::string> entries = list_entries();
    const std::string germany = std::string(nation_names[NATION_GERMANY]) + ", Airbases: " + std::to_string(bases);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].substr(0, germany.size()), germany);
    keep_screenshot("menu_airbase_nations");
    click_entry(entries[0]);
  });
  player.then([] { return current_mode == MODE_UNIT_DIALOG && dialog_mode == DIALOG_NONE; }, [] {
    EXPECT_EQ(current_sub_mode, SUB_DIALOG_PLACE_AIRBASE);
    // pick_x holds the nation chosen for the placement.
    EXPECT_EQ(pick_x, NATION_GERMANY);
    EXPECT_EQ(std::string(message_line_text), std::string(nation_names[NATION_GERMANY]) + ": Select hex to place airbase in");
  });
  // The script ends with the placement step still open. The hex click is then queued and replayed
  // outside the scripted loop.
  EXPECT_TRUE(run_game_until([&] { return player(); }).condition_met);
  queue_hex_click(BERLIN_X, BERLIN_Y);
  replay_queued_input();
  EXPECT_EQ(current_mode, MODE_MOVEMENT);
  ASSERT_NE(hex_at(BERLIN_X, BERLIN_Y).units, nullptr);
  EXPECT_EQ(hex_at(BERLIN_X, BERLIN_Y).units->kind, KIND_AIR_BASE);
  // Placing a base takes it from Germany's list, leaving one fewer.
  EXPECT_EQ(unit_list_length(nation_table[NATION_GERMANY].air_bases), bases - 1);
}

// With no air base left to any Axis nation, F6 offers no list: a box says
// so, a key closes it, and the movement step goes on.
TEST_F(MenusPlay, F6WithNoAirBaseLeftSaysSo) {
  // Empties the air-base list of every nation numbered from NATION_USSR through NATION_ITALY. The
  // pointer is also reset, so nothing refers to the freed list.
  for (int nation = NATION_USSR; nation <= NATION_ITALY; ++nation) {
    free_unit_list(nation_table[nation].air_bases);
    nation_table[nation].air_bases = nullptr;
  }
  // The refusal names Germany by the name that SetUp read from names.txt.
  const std::string refusal = std::string(nation_names[NATION_GERMANY]) + " has no airbase left to place";
  scripted_player player;
  player.then([] { return true; }, [] { player_types(0, EXT_F6); });
  player.then([&refusal] { return box_line_shows(0, refusal); }, [] {
    EXPECT_FALSE(list_up());
    keep_screenshot("menu_airbase_none_left");
    // 'o' closes the box, and play then checks that the game screen is back unchanged.
    player_types('o');
  });
  play(player);
  EXPECT_EQ(current_mode, MODE_MOVEMENT);
  EXPECT_EQ(current_sub_mode, SUB_MOVE_GROUND_AIR);
}

TEST_F(MenusPlay, TheSwListShowsTheUnitedStatesFromTurn12AndNothingToTheComputersSide) {
  // The checksum of the SW List shown, or 0 when the list came back without
  // any screen waiting for a key.
  auto sw_screen = [](int side, int turn, int control) {
    // Bit 1 of computer_control hides the Allied side's list and bit 2 hides the Axis side's. With
    // side Axis and control 2, 2 & 2 is set, so no screen step is scripted and the result is 0.
    // With control 1, 1 & 2 is 0 and the list shows.
    phasing_side = side;
    turn_number = turn;
    computer_control = control;
    const bool hidden = control & (side == SIDE_AXIS ? 2 : 1);
    std::uint32_t shown = 0;
    scripted_player player;
    player.then([] { return true; }, [] { player_types(0, EXT_F9); });
    player.then(list_up, [] { click_entry("SW List"); });
    if (!hidden)
      player.then([] { return dialog_mode == DIALOG_NONE; }, [&shown] {
        shown = page_checksum();
        keep_screenshot("status_sw_" + std::to_string(phasing_side) + "_" + std::to_string(turn_number));
        player_types(' ');
      });
    player.then(list_up, [] { player_types('d'); });
    // The empty last step makes the loop wait until the game screen is back before the next call
    // changes side and turn.
    player.then(game_screen_back, [] {});
    EXPECT_TRUE(run_game_until([&] { return player(); }).condition_met);
    return shown;
  };
  // The two Allied lists must differ between turn 11 and turn 12.
  const std::uint32_t britain = sw_screen(SIDE_ALLIES, 11, 0);
  const std::uint32_t both = sw_screen(SIDE_ALLIES, 12, 0);
  EXPECT_NE(britain, 0u);
  EXPECT_NE(britain, both) << "the United States join Britain";
  EXPECT_EQ(sw_screen(SIDE_AXIS, 12, 2), 0u) << "the computer's side shows nothing";
  EXPECT_NE(sw_screen(SIDE_AXIS, 12, 1), 0u);
}

// A status screen as the Status menu shows it: `look` reads it, a click
// closes it and Done closes the menu.
void look_at_status_screen(scripted_player& player, const char* entry, std::function<void()> look) {
  // Opens the Status menu and picks the entry. Once the screen stands, `look` runs and a click
  // closes the screen; 'd' then closes the menu.
  player.then([] { return true; }, [] { player_clicks(STATUS_X, STATUS_Y); });
  player.then(list_up, [entry] { click_entry(entry); });
  player.then([] { return dialog_mode == DIALOG_NONE; }, [look] {
    look();
    player_clicks(320, 240);
  });
  player.then(list_up, [] { player_types('d'); });
}

// France's sheet in the BRP List: standing, its base, total and limits;
// conquered, its status and half its base as its total instead, whatever
// BRPs it had.
TEST_F(MenusPlay, TheBrpListShowsAConqueredMajorsStatusAndHalfItsBase) {
  struct sheet {
    int status;
    const char* second_line;
    const char* third_line;
  } const sheets[] = {
      {STATUS_NONE, "BRP Base: 85", "BRP Total: 30"},
      {STATUS_CONQUERED, "Status: Conquered", "BRP Total: 42"},
  };
  // France's base is 85 in both cases. Conquered, its total is 85 / 2 = 42, rounded down, in place
  // of its 30 BRPs.
  nation_table[NATION_FRANCE].brp_base = 85;
  for (const sheet& s : sheets) {
    SCOPED_TRACE(s.second_line);
    nation_table[NATION_FRANCE].status = static_cast<std::uint8_t>(s.status);
    // BRPs are reset to 30 on each pass, so both sheets start from the same figures.
    nation_table[NATION_FRANCE].brps = 30;
    scripted_player player;
    look_at_status_screen(player, "BRP List", [&s] {
      // France's column: left-justified lines from (25, 195), 8 apart.
      EXPECT_TRUE(text_shown("Nation: France", {small_font, -1, 1, 25, 195, 7}));
      EXPECT_TRUE(text_shown(s.second_line, {small_font, -1, 1, 25, 203, 7}));
      EXPECT_TRUE(text_shown(s.third_line, {small_font, -1, 1, 25, 211, 7}));
    });
    play(player);
  }
}

// The Special Conditions with nothing in force say so; a condition in force
// takes the first line and the words are gone.
TEST_F(MenusPlay, TheSpecialConditionsSayNoneInEffectOnlyWhenNothingIsInForce) {
  // Nothing in force in 1942 with the Persian route open and London British.
  turn_number = 12;
  ussr_may_dow_germany = 0;
  suez_state = 1;
  free_siberian_transfer = 0;
  nation_table[NATION_USSR].setup_order = ORDER_ALLIED_MAJOR;
  set_hex_controller(hex_at(43, 28), NATION_BRITAIN);
  set_hex_controller(hex_at(42, 20), NATION_USSR);
  // The hex at (12, 10) must be held by a nation whose setup order is ORDER_ALLIED_MAJOR.
  ASSERT_EQ(nation_table[hex_controller(hex_at(12, 10))].setup_order, ORDER_ALLIED_MAJOR) << "London";
  const text_place none_place = {simple_font, -1, 1, 110, 150, 7};
  const text_place first_place = {simple_font, -1, 1, 110, 60, 7};
  const char* anglo_french = "Anglo-French Cooperation rules are in effect";
  // Turn 12 is the case with nothing in force. Turn 11 must show the Anglo-French rules on the
  // first line and drop "None in Effect".
  for (int turn : {12, 11}) {
    SCOPED_TRACE(turn);
    turn_number = turn;
    const bool nothing_in_force = turn == 12;
    scripted_player player;
    look_at_status_screen(player, "Special Conditions", [&] {
      EXPECT_EQ(text_shown("None in Effect", none_place), nothing_in_force);
      EXPECT_EQ(text_shown(anglo_french, first_place), !nothing_in_force);
    });
    play(player);
  }
}

}  // namespace
