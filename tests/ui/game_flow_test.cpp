// The whole program driven as a player drives it: the set-up screen, a new
// game of each scenario, empty player turns played through with Done, the
// version key, and every way out with its status and console text (the
// intro's and the set-up screen's missing pictures among them).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "game/front_end.h"
#include "model/rules/victory.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "tests/support/program_run.h"
#include "tests/support/text_check.h"
#include "tests/support/ui_fixture.h"
#include "ui/screens/intro.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr unsigned NEW_GAME = 13, LOAD_GAME = 14, EXIT_GAME = 15;
constexpr unsigned AXIS_COMPUTER = 6, ALLIES_COMPUTER = 8, AXIS_UP = 10, ALLIES_DOWN = 11;
constexpr unsigned ALLIES_FILE = 17, AXIS_FILE = 19;

// Leaves a running game from a test; the program's own exits use other statuses.
constexpr int TEST_STOP = 77;

}  // namespace

class game_flow_test : public ui_test {};

TEST_F(game_flow_test, ExitGameEndsWithStatusZeroAndNoText) {
  program_end end = run_whole_program({}, setup_then({setup_button(EXIT_GAME)}, nullptr));
  ASSERT_TRUE(end.ended);
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(end.printed, "");
}

TEST_F(game_flow_test, IntroWithOneArgumentThenTheSetUpScreen) {
  bool saw_intro_mode = false;
  auto hook = [&] {
    if (gfx_get_video_mode() != GFX_MODE_GAME) saw_intro_mode = true;
    if (input_pending()) return;
    if (setup_screen_up() && saw_intro_mode) {
      keep_screenshot("setup_screen");
      click_at(setup_button(EXIT_GAME).x, setup_button(EXIT_GAME).y);
    } else if (!setup_screen_up()) {
      press_key(27);
    }
  };
  program_end end = run_whole_program({"0"}, hook);
  ASSERT_TRUE(end.ended);
  EXPECT_EQ(end.status, 0);
  EXPECT_TRUE(saw_intro_mode);
  EXPECT_EQ(intro_skipped, 1);
}

// The intro's eyes need their palette and their picture: without either the
// program says which it could not open and ends, status 0.
TEST_F(game_flow_test, TheIntroWithoutItsEyesSaysWhatItCouldNotOpenAndEnds) {
  struct missing {
    const char* file;
    const char* printed;
  } const cases[] = {{"eyepal.pal", "Could not open palette file\n"}, {"hiteyes.blk", "Could not open eyes\n"}};
  for (const missing& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = dos_resolve_name(c.file);
    std::filesystem::rename(path, path + ".away");
    bool setup_screen_seen = false;
    auto hook = [&] {
      if (setup_screen_up()) setup_screen_seen = true;
      if (!input_pending()) press_key(27);
    };
    program_end end = run_whole_program({"0"}, hook);
    std::filesystem::rename(path + ".away", path);
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(end.printed, c.printed);
    EXPECT_FALSE(setup_screen_seen);
  }
}

// The set-up screen cannot show the scenarios' pictures without their file:
// a missing or empty one stops the program at once naming it.
TEST_F(game_flow_test, WithoutTheScenarioPicturesTheSetUpScreenStopsNamingTheFile) {
  const std::string path = dos_resolve_name("scenpic.img");
  std::filesystem::rename(path, path + ".away");
  struct row {
    bool empty;
    const char* printed;
  } const rows[] = {{false, "Cannot open the file 'scenpic.img'.\n\nAborting...\n"},
                    {true, "The file scenpic.img is empty.\nAborting...\n"}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.empty ? "empty" : "missing");
    std::filesystem::remove(path);
    if (r.empty) std::ofstream{path};
    bool setup_screen_seen = false;
    program_end end = run_whole_program({}, [&] { setup_screen_seen |= setup_screen_up(); });
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.status, -1);
    EXPECT_EQ(end.printed, r.printed);
    EXPECT_FALSE(setup_screen_seen);
    EXPECT_EQ(gfx_get_video_mode(), start_video_mode) << "the screen is left as the program found it";
  }
  std::filesystem::remove(path);
  std::filesystem::rename(path + ".away", path);
}

// V in a game shows the game's version in a message box, which Enter closes.
TEST_F(game_flow_test, VShowsTheVersion) {
  enum { ASK, READ, CLOSED } stage = ASK;
  bool version_shown = false;
  auto in_game = [&] {
    if (input_pending() || current_mode == 0) return;
    if (stage == ASK && dialog_mode == DIALOG_NONE) {
      press_key('v');
      stage = READ;
    } else if (stage == READ && dialog_mode == DIALOG_MESSAGE) {
      version_shown = box_line_shows(0, "Version 1.31");
      press_key('\r');
      stage = CLOSED;
    } else if (stage == CLOSED && dialog_mode == DIALOG_NONE) {
      dos_exit(TEST_STOP);
    }
  };
  program_end end = run_whole_program({}, setup_then({setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  EXPECT_TRUE(version_shown);
}

TEST_F(game_flow_test, MissingMapFileStopsTheNewGameWithItsFatalError) {
  std::filesystem::rename(dos_resolve_name("binmap.bin"), "binmap.away");
  program_end end = run_whole_program({}, setup_then({setup_button(NEW_GAME)}, nullptr));
  std::filesystem::rename("binmap.away", "binmap.bin");
  ASSERT_TRUE(end.ended);
  EXPECT_EQ(end.status, -1);
  EXPECT_NE(end.printed.find("binmap.bin"), std::string::npos) << end.printed;
  EXPECT_TRUE(end.printed.ends_with("\nAborting...\n")) << end.printed;
  EXPECT_NE(std::string(host_last_error_box()).find("binmap.bin"), std::string::npos) << "shown in the window too";
}

TEST_F(game_flow_test, LoadGameWithoutSavedGamesKeepsTheSetUpScreen) {
  program_end end = run_whole_program({}, setup_then({setup_button(LOAD_GAME), setup_button(EXIT_GAME)}, nullptr));
  ASSERT_TRUE(end.ended);
  EXPECT_EQ(end.status, 0);
}

// A save edited by hand to a step no play reaches (game over in the fleet
// supply step) is refused naming its field.
TEST_F(game_flow_test, ARefusedSavedGameIsNamedAndTheSetUpScreenStays) {
  std::filesystem::copy_file(std::filesystem::path(MORVANE_SOURCE_DIR) / "tests/model/saves/mode99.mvg", "mvsave07.mvg",
                             std::filesystem::copy_options::overwrite_existing);
  enum { CHOOSE, ANSWER, EXIT, DONE } stage = CHOOSE;
  bool message_shown = false;
  auto hook = [&] {
    if (input_pending()) return;
    if (stage == CHOOSE && press_setup_button_when_up(LOAD_GAME)) {
      stage = ANSWER;
    } else if (stage == ANSWER && dialog_mode == DIALOG_LIST) {
      press_button(1, 1, 1);  // the one saved game
    } else if (stage == ANSWER && dialog_mode == DIALOG_MESSAGE) {
      message_shown = true;
      keep_screenshot("refused_saved_game");
      press_key('\r');
      stage = EXIT;
    } else if (stage == EXIT && press_setup_button_when_up(EXIT_GAME)) {
      stage = DONE;
    }
  };
  program_end end = run_whole_program({}, hook);
  std::remove("mvsave07.mvg");
  ASSERT_TRUE(end.ended);
  EXPECT_TRUE(message_shown);
  EXPECT_EQ(stage, DONE);
  EXPECT_EQ(end.status, 0) << end.printed;
  EXPECT_EQ(end.printed, "");
}

TEST_F(game_flow_test, NewGameWritesTheChoicesAndStartsEachScenario) {
  struct expected {
    int scenario_number;
    int first_turn;
  } const cases[] = {{1, 2}, {2, 12}, {3, 20}, {4, 2}};
  for (const expected& c : cases) {
    SCOPED_TRACE(c.scenario_number);
    int turn_seen = -1, mode_seen = -1;
    bool nations_loaded = false;
    auto in_game = [&] {
      if (current_mode != MODE_DIPLOMACY) {
        answer_or_press_done();
        return;
      }
      turn_seen = turn_number;
      mode_seen = current_mode;
      nations_loaded = nation_table && nation_table[NATION_GERMANY].brps > 0;
      keep_screenshot("game_start_" + std::to_string(c.scenario_number));
      dos_exit(TEST_STOP);
    };
    screen_point box = setup_scenario_box(c.scenario_number);
    program_end end = run_whole_program({}, setup_then({box, setup_button(NEW_GAME)}, in_game));
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.status, TEST_STOP) << end.printed;
    EXPECT_EQ(scenario, 1) << "state cleared after the run";
    EXPECT_EQ(turn_seen, c.first_turn);
    EXPECT_EQ(mode_seen, MODE_DIPLOMACY);
    EXPECT_TRUE(nations_loaded);
  }
}

TEST_F(game_flow_test, SetUpChoicesReachTheGame) {
  // Axis to the computer at level 4, Allies to the computer at level 2, and
  // the File preference refused for both computer sides.
  std::vector<screen_point> clicks = {setup_button(AXIS_COMPUTER), setup_button(AXIS_UP),
                                      setup_button(ALLIES_COMPUTER), setup_button(ALLIES_DOWN),
                                      setup_button(AXIS_FILE), setup_button(ALLIES_FILE)};
  int control = -1, allied_mode = -1, axis_mode = -1;
  std::map<std::string, int> chosen;
  auto in_game = [&] {
    if (current_mode == 0) return;
    chosen = {{"axis level", axis_level}, {"allied level", allied_level},
              {"axis preference", axis_setup_preference}, {"allied preference", allied_setup_preference}};
    control = computer_control;
    allied_mode = allied_computer_mode;
    axis_mode = axis_computer_mode;
    dos_exit(TEST_STOP);
  };
  clicks.push_back(setup_button(NEW_GAME));
  program_end end = run_whole_program({}, setup_then(clicks, in_game));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  EXPECT_EQ(control, 3);
  EXPECT_EQ(allied_mode, COMPUTER_MODE_LOW);
  EXPECT_EQ(axis_mode, COMPUTER_MODE_HIGH);
  std::map<std::string, int> want = {{"axis level", 4}, {"allied level", 2}, {"axis preference", 0}, {"allied preference", 0}};
  EXPECT_EQ(chosen, want);
}

int usa_units_in_box() {
  int count = 0;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (hex_in_us_box(x, y))
        for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) count += u->nationality == NATION_USA;
  return count;
}

int usa_ground_units_in_pool() {
  int count = 0;
  for (const stack_rec* list : nation_table[NATION_USA].pool)
    for (const stack_rec* u = list; u; u = u->next) count += u->kind == KIND_GROUND;
  return count;
}

// A 1939 game of empty player turns: Done of every step, No to the save
// question and Ok to every notice carry the game from turn to turn.
TEST_F(game_flow_test, EmptyPlayerTurnsOf1939ToTurn12) {
  struct turn_seen {
    int first_side = 0;
    int soviet_permission = 0;
    int usa_order = 0;
    bool usa_at_war_with_germany = false;
    bool usa_allied_with_britain = false;
    int usa_units_in_box = 0;
    int usa_ground_in_pool = 0;
    int usa_factors_to_place = 0;
    int players = 0;  // player turns begun
  };
  std::map<int, turn_seen> turns;
  int last_turn_seen = 0, last_phasing = 0;
  auto in_game = [&] {
    if (current_mode == MODE_DIPLOMACY && (turn_number != last_turn_seen || phasing_side != last_phasing)) {
      last_turn_seen = turn_number;
      last_phasing = phasing_side;
      turn_seen& t = turns[turn_number];
      t.first_side = first_side;
      t.soviet_permission = ussr_may_dow_germany;
      t.usa_order = nation_table[NATION_USA].setup_order;
      t.usa_at_war_with_germany = relation_state(NATION_USA, NATION_GERMANY) == REL_AT_WAR &&
                                  relation_state(NATION_GERMANY, NATION_USA) == REL_AT_WAR;
      t.usa_allied_with_britain = relation_state(NATION_USA, NATION_BRITAIN) == REL_ALLIED;
      t.usa_units_in_box = usa_units_in_box();
      t.usa_ground_in_pool = usa_ground_units_in_pool();
      t.usa_factors_to_place = nation_table[NATION_USA].air_to_place + nation_table[NATION_USA].naval_to_place;
      t.players++;
      if (turn_number == 12 && phasing_side != first_side) dos_exit(TEST_STOP);
    }
    answer_or_press_done();
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(1), setup_button(NEW_GAME)}, in_game));
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  ASSERT_EQ(turns.size(), 11u);
  for (int turn = 2; turn <= 12; turn++) {
    SCOPED_TRACE(turn);
    const turn_seen& t = turns[turn];
    EXPECT_EQ(t.players, 2) << "two player turns a game turn";
    // Germany and Italy (225 BRPs) outweigh Britain and France (210) until
    // the first year start, which gives Britain the 30 BRPs of the Poland it
    // leads: 307 against 300 in 1940. Germany's four minor allies join it in
    // the Axis turn of turn 9 with their 55 BRPs, and the Axis moves first
    // again until the year start of 1942.
    EXPECT_EQ(t.first_side, turn < 4 || turn == 10 || turn == 11 ? SIDE_AXIS : SIDE_ALLIES);
    EXPECT_EQ(t.soviet_permission, turn >= 10 ? 1 : 0);
    EXPECT_EQ(t.usa_order, turn >= 12 ? ORDER_ALLIED_MAJOR : ORDER_NEUTRAL);
    EXPECT_EQ(t.usa_at_war_with_germany, turn >= 12);
    EXPECT_EQ(t.usa_allied_with_britain, turn >= 12);
    // At its entry the whole US force pool goes to the US Box.
    if (turn < 12) {
      EXPECT_EQ(t.usa_units_in_box, 0);
      EXPECT_GT(t.usa_ground_in_pool, 0);
    } else {
      // The arrivals of turn 12 come into the emptied pool after the entry.
      EXPECT_GT(t.usa_units_in_box, 0);
      EXPECT_GT(t.usa_ground_in_pool, 0);
      EXPECT_GT(t.usa_factors_to_place, 0);
    }
  }
}

// A finished game shows its level and leaves the program with the console
// text of every ordinary end.
TEST_F(game_flow_test, TheEndOfTheGameShowsItsLevelAndLeaves) {
  struct row {
    int scenario_number;
    int turn;
    const char* name;
  } const rows[] = {{3, 23, "allied"}, {3, 28, "axis"}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    bool conquered_checked = false;
    auto in_game = [&] {
      if (current_mode != MODE_DIPLOMACY) {
        answer_or_press_done();
        return;
      }
      // The last turn's second player turn with the Axis conquered ends the game.
      turn_number = last_turn = r.turn;
      phasing_side = first_side == SIDE_AXIS ? SIDE_ALLIES : SIDE_AXIS;
      if (r.turn == 23) {
        nation_table[NATION_GERMANY].status = STATUS_CONQUERED;
        nation_table[NATION_ITALY].status = STATUS_CONQUERED;
      }
      conquered_checked = true;
      check_game_end();
    };
    program_end end = run_whole_program({}, setup_then({setup_scenario_box(r.scenario_number), setup_button(NEW_GAME)}, in_game));
    EXPECT_TRUE(conquered_checked);
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.status, -1);
    EXPECT_EQ(end.printed, "Exiting Morvane...\n");
  }
}

// Germany must fight the war on Poland it opened the game with: a German
// combat phase that ends without the attack ends the game, graded a
// stalemate.
TEST_F(game_flow_test, GermanyNotAttackingPolandInItsFirstTurnEndsTheGame) {
  game_over_level = -1;
  bool notice_seen = false;
  int turn_of_notice = 0;
  auto in_game = [&] {
    if (input_pending()) return;
    if (dialog_mode == DIALOG_MESSAGE && box_line_shows(0, "The game will end because Germany has not attacked Poland")) {
      notice_seen = true;
      turn_of_notice = turn_number;
      press_key('\r');
    } else if (current_mode == MODE_COMBAT && current_sub_mode == SUB_COMBAT_ATTACK && phasing_side == SIDE_AXIS) {
      press_key(dialog_mode == DIALOG_YES_NO ? 'y' : dialog_mode == 0 ? 'd' : '\r');
    } else if (current_mode != MODE_GAME_OVER) {
      answer_or_press_done();
    }
  };
  program_end end = run_whole_program({}, setup_then({setup_scenario_box(1), setup_button(NEW_GAME)}, in_game));
  ASSERT_TRUE(end.ended);
  EXPECT_TRUE(notice_seen);
  EXPECT_EQ(turn_of_notice, 2);
  EXPECT_EQ(game_over_level, VICTORY_STALEMATE);
  EXPECT_EQ(end.status, -1);
  EXPECT_EQ(end.printed, "Exiting Morvane...\n");
}

TEST_F(game_flow_test, EscAndYesInAGameLeaveWithoutSaving) {
  bool asked = false;
  auto in_game = [&] {
    if (current_mode != MODE_DIPLOMACY || current_sub_mode != SUB_DIPLOMACY_DECLARE_WAR) {
      answer_or_press_done();
      return;
    }
    if (dialog_mode == DIALOG_YES_NO) {
      asked = true;
      press_key('y');
    } else {
      press_key(27);
    }
  };
  program_end end = run_whole_program({}, setup_then({setup_button(NEW_GAME)}, in_game));
  EXPECT_TRUE(asked);
  ASSERT_TRUE(end.ended);
  EXPECT_EQ(end.status, -1);
  EXPECT_EQ(end.printed, "Exiting Morvane...\n");
}
