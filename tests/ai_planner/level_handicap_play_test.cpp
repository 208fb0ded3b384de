// A new 1939 game with the Allies computer-run at the lowest level and the
// Axis at the machine: once the whole set-up is done, the Axis majors have
// their scaled BRPs and growth and the extra units in their pools, and the
// USA its smaller treasury. The game the person saves as the Axis turn
// ends keeps the values it was saved with when it is loaded again, and the
// computer-game runner plays it on to its end.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ai_operations/setup/level_handicap.h"
#include "game/game_start.h"
#include "model/files/saved_games.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "platform/dos.h"
#include "platform/host.h"
#include "tests/support/list_chooser_view.h"
#include "tests/support/program_run.h"
#include "tests/support/stall_watch.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr unsigned ALLIES_COMPUTER = 8;
constexpr unsigned ALLIES_LEVEL_DOWN = 11;
constexpr unsigned AXIS_COMPUTER = 6, AXIS_LEVEL_UP = 10;
constexpr unsigned NEW_GAME = 13, LOAD_GAME = 14;
constexpr int TEST_STOP = 77;
constexpr int STALLED = 78;

class level_handicap_play : public ui_test {};

struct economy {
  std::int16_t brps = 0;
  std::uint8_t growth = 0;
  int pool_slot_0 = 0;
};

economy economy_of(int nation) {
  const nation_rec& n = nation_table[nation];
  economy e{n.brps, n.growth_rate, 0};
  for (const stack_rec* u = n.pool[0]; u; u = u->next) ++e.pool_slot_0;
  return e;
}

// The Axis majors and the USA, as the handicap of the lowest Allied level
// changes them.
struct economies {
  economy germany, italy, usa;
};

economies economies_now() {
  return {economy_of(NATION_GERMANY), economy_of(NATION_ITALY), economy_of(NATION_USA)};
}

bool operator==(const economy& a, const economy& b) {
  return a.brps == b.brps && a.growth == b.growth && a.pool_slot_0 == b.pool_slot_0;
}

void save_game_as(const char* file) {
  std::vector<std::uint8_t> bytes = saved_game_bytes("handicapped");
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
}

// The last line the computer-game runner prints: how the game ended.
std::string runner_result_line(const std::string& arguments) {
  // A wall-clock bound besides the runner's own stall watch.
  const std::string command = "timeout 300 " + std::string(MORVANE_BINARY) + " --computer-game " + arguments + " 2>&1";
  std::string last;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return last;
  std::array<char, 512> line{};
  while (std::fgets(line.data(), line.size(), p)) last = line.data();
  pclose(p);
  return last;
}

void click_list_entry(unsigned id) {
  const window_rec* w = find_window(1);
  const button_rec* b = find_button(1, id);
  if (w && b) click_at(w->x0 + b->x0 + 3, w->y0 + b->y0 + 3);
}

// The person at the machine plays the side through its first player turn,
// in the computer's turns reading its notices.
void play_the_side(int side) {
  if (phasing_side != side && current_mode != MODE_SETUP) {
    answer_in_computer_turn();
    return;
  }
  // An air base the computer places opens a dialog over its set-up.
  const setup_work_rec* work = current_mode == MODE_SETUP ? setup_work() : nullptr;
  const bool computers_setup =
      (current_mode == MODE_SETUP || pushed_mode == MODE_SETUP) && (!work || nation_side(work->nation) != side);
  if (!computers_setup || dialog_mode == DIALOG_MESSAGE) answer_or_press_done();
}

void right_click_number_plus() {
  const window_rec* w = find_window(1);
  const button_rec* b = find_button(1, NUMBER_PLUS_ID);
  if (w && b) host_queue_mouse_press(2, w->x0 + b->x0 + 3, w->y0 + b->y0 + 3);
}

TEST_F(level_handicap_play, TheLowestAlliedLevelStrengthensTheAxisOnceSetUpIsComplete) {
  economies before, after, at_save;
  bool set_up = false, checked = false, saved = false;
  stall_watch watch(STALLED);
  auto in_game = [&] {
    watch.step_changed();
    if (input_queue || replaying_input || input_pending()) return;
    // Once saved, the question is answered and the run left between dialogs.
    if (saved && dialog_mode == 0) dos_exit(TEST_STOP);
    // A unit's dialog opened during the set-up stands over it.
    if (current_mode == MODE_SETUP || pushed_mode == MODE_SETUP) {
      // The last values before the set-up completes.
      before = economies_now();
      set_up = true;
    } else if (set_up && !checked && current_mode != 0) {
      after = economies_now();
      EXPECT_EQ(after.germany.brps, scaled_brp_value(before.germany.brps, 1.2));
      EXPECT_EQ(after.germany.growth, scaled_percentage(before.germany.growth, 1.2));
      EXPECT_EQ(after.germany.pool_slot_0, before.germany.pool_slot_0 + 7);
      EXPECT_EQ(after.italy.brps, scaled_brp_value(before.italy.brps, 1.2));
      EXPECT_EQ(after.italy.pool_slot_0, before.italy.pool_slot_0 + 1);
      EXPECT_EQ(after.usa.brps, scaled_brp_value(before.usa.brps, 0.6));
      EXPECT_EQ(after.usa.growth, scaled_percentage(before.usa.growth, 0.8));
      checked = true;
    }
    // Where the game offers it, as the Axis turn ends, the person saves.
    if (save_question_up() && !saved) {
      at_save = economies_now();
      save_game_as("mvsave00.mvg");
      saved = true;
    }
    play_the_side(SIDE_AXIS);
  };
  const std::vector<screen_point> allies_at_level_1 = {setup_scenario_box(1), setup_button(ALLIES_COMPUTER),
                                                       setup_button(ALLIES_LEVEL_DOWN),
                                                       setup_button(ALLIES_LEVEL_DOWN)};
  std::vector<screen_point> new_game = allies_at_level_1;
  new_game.push_back(setup_button(NEW_GAME));
  program_end end = run_whole_program({}, setup_then(new_game, in_game));
  // What the checks inside the game reported was caught with its output.
  std::fputs(end.printed.c_str(), stdout);
  ASSERT_EQ(end.status, TEST_STOP) << "stalled at " << watch.where() << "\n" << end.printed;
  EXPECT_TRUE(checked);
  EXPECT_EQ(allied_computer_level, 1);

  // The game loaded with the lowest Allied level chosen on the set-up
  // screen goes on with the values it was saved with.
  economies loaded;
  bool load_chosen = false;
  auto load_it = [&] {
    if (input_pending()) return;
    if (current_mode != 0) {
      loaded = economies_now();
      dos_exit(TEST_STOP);
    }
    if (dialog_mode == DIALOG_LIST && !load_chosen) {
      click_list_entry(1);
      load_chosen = true;
    }
  };
  std::vector<screen_point> load_game = allies_at_level_1;
  load_game.push_back(setup_button(LOAD_GAME));
  end = run_whole_program({}, setup_then(load_game, load_it));
  std::fputs(end.printed.c_str(), stdout);
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  EXPECT_TRUE(loaded.germany == at_save.germany);
  EXPECT_TRUE(loaded.italy == at_save.italy);
  EXPECT_TRUE(loaded.usa == at_save.usa);

  // The runner plays the saved game on to its end, where the game grades it.
  const std::string result = runner_result_line("1939 --allies 1 --axis 5 --seed 3 --load mvsave00.mvg");
  const bool graded = result.find(" outcome=Stalemate ") != std::string::npos ||
                      result.find(" Decisive ") != std::string::npos || result.find(" Tactical ") != std::string::npos ||
                      result.find(" Marginal ") != std::string::npos;
  EXPECT_TRUE(graded) << result;
}

// At the Expert level the person facing the computer sets the economies:
// once the set-up is complete, the growth percentage of a major and then
// the BRP base of another, each chosen from the list of majors and set with
// the number chooser, the list shown again until Done.
TEST_F(level_handicap_play, AtExpertThePersonFacingTheComputerSetsGrowthAndBrpBase) {
  struct dialog_step {
    const char* list_title;
    const char* major;  // null: Done of the list
  };
  const dialog_step steps[] = {{"Modify Growth Percentages", "Germany"},
                               {"Modify Growth Percentages", nullptr},
                               {"Modify BRP Base by Percentage", "Italy"},
                               {"Modify BRP Base by Percentage", nullptr}};
  std::size_t next = 0;
  int plus_clicks = 0;
  bool list_answered = false;
  std::uint64_t answered_at = 0;
  nation_rec italy_before{};
  std::uint8_t germany_growth = 0, italy_growth = 0;
  nation_rec italy_after{};
  bool checked = false;
  stall_watch watch(STALLED);
  auto in_game = [&] {
    watch.step_changed();
    if (input_queue || replaying_input || input_pending()) return;
    // A list is answered once: until it has closed, or a while has passed
    // (the next list may open before the game pumps again).
    if (!list_up()) list_answered = false;
    if (list_answered && host_clock_ms() - answered_at > 500) list_answered = false;
    if (next < std::size(steps) && list_up() && !list_answered) {
      list_answered = true;
      answered_at = host_clock_ms();
      EXPECT_TRUE(list_title_shows(steps[next].list_title)) << steps[next].list_title;
      if (next == 0) italy_before = nation_table[NATION_ITALY];
      if (steps[next].major)
        click_entry(steps[next].major);
      else
        press_key('d');
      ++next;
      plus_clicks = 0;
      return;
    }
    if (list_up()) return;
    if (dialog_mode == DIALOG_NUMBER && next > 0 && next <= std::size(steps)) {
      // Five right clicks on plus: 50 percent; then Done, once (its button
      // stands pressed a while).
      if (plus_clicks < 5)
        right_click_number_plus();
      else if (plus_clicks == 5)
        press_key('d');
      ++plus_clicks;
      return;
    }
    // Between the economy's dialogs the person answers nothing else.
    if (next > 0 && next < std::size(steps)) return;
    if (next == std::size(steps) && current_mode != MODE_SETUP && pushed_mode != MODE_SETUP && !checked) {
      germany_growth = nation_table[NATION_GERMANY].growth_rate;
      italy_growth = nation_table[NATION_ITALY].growth_rate;
      italy_after = nation_table[NATION_ITALY];
      checked = true;
      dos_exit(TEST_STOP);
    }
    play_the_side(SIDE_ALLIES);
  };
  program_end end = run_whole_program(
      {}, setup_then({setup_scenario_box(1), setup_button(AXIS_COMPUTER), setup_button(AXIS_LEVEL_UP),
                      setup_button(AXIS_LEVEL_UP), setup_button(AXIS_LEVEL_UP), setup_button(NEW_GAME)},
                     in_game));
  ASSERT_EQ(end.status, TEST_STOP) << "stalled at " << watch.where() << " after " << next << " lists\n" << end.printed;
  EXPECT_EQ(axis_computer_level, 6);
  EXPECT_EQ(next, std::size(steps));
  EXPECT_EQ(germany_growth, 50);
  EXPECT_EQ(italy_growth, italy_before.growth_rate) << "only the chosen major changes";
  EXPECT_EQ(italy_after.brp_base, italy_before.brp_base * 50 / 100);
  EXPECT_EQ(italy_after.brps, italy_before.brps * 50 / 100);
}

}  // namespace
