// A 1939 game with the Axis computer-run and the Allies at the machine: once
// the Axis has planned a turn of its own, the person switches the developer's
// tools on and reads the Axis goals and spending limits off the developer's
// menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/plans/spending_limits.h"
#include "ai_planner/priorities/priorities.h"
#include "ai_planner/priorities/priority_presets.h"
#include "game/menus.h"
#include "model/rules/objective_names.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/work_buffer.h"
#include "platform/dos.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/list_chooser_view.h"
#include "tests/support/program_run.h"
#include "tests/support/text_check.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr unsigned AXIS_COMPUTER = 6;
constexpr unsigned NEW_GAME = 13;
constexpr int TEST_STOP = 77;

class developer_menu_play : public ui_test {};

// The Axis table's objectives, top first, with their kinds as the preset
// texts write them ("C30", "D1").
std::vector<std::string> axis_ranking() {
  int positions[43];
  const int count = objectives_by_precedence(SIDE_AXIS, positions);
  std::vector<std::string> ranked;
  for (int p = 1; p <= count; ++p)
    ranked.push_back((axis_priorities[positions[p]].kind == PRIORITY_CONQUER ? "C" : "D") +
                     std::to_string(positions[p]));
  return ranked;
}

// The objectives of a preset in its order, the first-sweep marks left out.
std::vector<std::string> preset_ranking(int preset) {
  std::vector<std::string> ranked;
  std::istringstream in(priority_preset_text(static_cast<priority_preset>(preset)));
  for (std::string word; in >> word;) ranked.push_back(word.back() == '*' ? word.substr(0, word.size() - 1) : word);
  return ranked;
}

// The steps the person takes, each once its state holds and the last input
// was taken.
struct person_script {
  struct step {
    std::function<bool()> until;
    std::function<void()> act;
  };
  std::vector<step> steps;
  std::size_t next = 0;
  void then(std::function<bool()> until, std::function<void()> act) { steps.push_back({until, act}); }
  void pump() {
    if (next < steps.size() && !input_pending() && steps[next].until()) steps[next++].act();
  }
};

TEST_F(developer_menu_play, ShowsTheAxisGoalsInThePresetsOrderAndItsSpendingLimits) {
  std::vector<std::string> ranking;
  bool axis_planned = false, reading = false;
  int quiet_pumps = 0;
  std::uint64_t reading_since = 0;
  person_script person;
  person.then([] { return list_up(); }, [] {
    const std::vector<std::string> entries = list_entries();
    EXPECT_EQ(entries.size(), 8u);
    click_entry("Change AI Values");
  });
  person.then([] { return list_entries().size() == 7; }, [] {
    char date[24];
    turn_date_text(date, sizeof date, turn_number);
    EXPECT_TRUE(list_title_shows((std::string("Developers' Info [") + date + "]").c_str()));
    click_entry("Show Axis Long Term Goals");
  });
  // Two boxes: the heading and the top ten goals, then the next ten (the
  // Axis plans for more than ten goals here).
  const char* const headings[2] = {"The top ten Axis priorities are:", "The second ten Axis priorities are:"};
  for (int box = 0; box < 2; ++box)
    person.then([&headings, box] { return box_line_shows(0, headings[box]); }, [&, box] {
      EXPECT_TRUE(box_line_shows(0, headings[box]));
      for (int i = 0; i < 10 && 10 * box + i < static_cast<int>(ranking.size()); ++i) {
        const std::string& r = ranking[10 * box + i];
        const std::string line = std::string(r[0] == 'C' ? "Conquer " : "Defend ") + ai_names[std::stoi(r.substr(1))];
        EXPECT_TRUE(box_line_shows(i + 1, line)) << "place " << 10 * box + i + 1 << ": " << line;
      }
      keep_screenshot("developer_axis_goals_" + std::to_string(box + 1));
      press_key('\r');
    });
  person.then([] { return list_up(); }, [] { click_entry("Show Axis Spending Limits"); });
  auto limit_line = [](int nation) {
    char line[64];
    std::snprintf(line, sizeof line, "AI Spending Limit:%s  %d BRPS", nation_names[nation], ai_spending_limit[nation]);
    return std::string(line);
  };
  for (int nation : {NATION_GERMANY, NATION_ITALY})
    person.then([=] { return box_line_shows(0, limit_line(nation)); }, [nation] {
      EXPECT_GT(ai_spending_limit[nation], 0) << nation_names[nation];
      press_key('\r');
    });
  person.then([] { return list_up(); }, [] { press_key('d'); });
  person.then([] { return list_up(); }, [] { press_key('d'); });
  person.then([] { return dialog_mode == DIALOG_NONE; }, [] { dos_exit(TEST_STOP); });

  auto in_game = [&] {
    if (reading) {
      person.pump();
      // A box or list that never shows what the person waits for fails.
      if (host_clock_ms() > reading_since + 60000) {
        ADD_FAILURE() << "the person waited in vain at step " << person.next;
        dos_exit(TEST_STOP);
      }
      return;
    }
    if (input_queue || replaying_input || current_mode == 0) {
      quiet_pumps = 0;
      return;
    }
    if (turn_number >= 3 && phasing_side == SIDE_AXIS && current_mode == MODE_MOVEMENT) axis_planned = true;
    if (turn_number > 8) {
      ADD_FAILURE() << "no quiet moment after the Axis planned a turn";
      dos_exit(TEST_STOP);
    }
    // The first quiet moment after the Axis moved in a turn it planned.
    quiet_pumps = dialog_mode == DIALOG_NONE && !input_pending() ? quiet_pumps + 1 : 0;
    if (axis_planned && quiet_pumps > 20) {
      ranking = axis_ranking();
      debug_mode = 1;
      reading = true;
      reading_since = host_clock_ms();
      host_queue_key(0, EXT_F8);
      return;
    }
    if (phasing_side == SIDE_AXIS && current_mode != MODE_SETUP) {
      answer_in_computer_turn();
      return;
    }
    const setup_work_rec* setting_up = current_mode == MODE_SETUP ? setup_work() : nullptr;
    if (setting_up && nation_side(setting_up->nation) == SIDE_AXIS) return;  // the computer's
    answer_or_press_done();
  };
  program_end end = run_whole_program(
      {}, setup_then({setup_scenario_box(1), setup_button(AXIS_COMPUTER), setup_button(NEW_GAME)}, in_game));
  debug_mode = 0;
  // What the checks inside the game reported was caught with its output.
  std::fputs(end.printed.c_str(), stdout);
  ASSERT_EQ(end.status, TEST_STOP) << end.printed;
  EXPECT_EQ(person.next, person.steps.size()) << "the person stopped at step " << person.next;
  ASSERT_GT(ranking.size(), 10u);
  ASSERT_LE(ranking.size(), 20u);
  // The goals stand in the order of the plan's preset: the rules may turn a
  // goal secured into one to defend or add one, but every goal the preset
  // and the table share keeps its place relative to the others.
  std::size_t best_shared = 0;
  bool same_order = false;
  for (int preset = AXIS_PRESET_PLAN5_PARIS_ALLIED; preset < PRIORITY_PRESET_COUNT; ++preset) {
    const std::vector<std::string> ordered = preset_ranking(preset);
    std::vector<std::string> in_preset, in_table;
    for (const std::string& r : ordered)
      if (std::find(ranking.begin(), ranking.end(), r) != ranking.end()) in_preset.push_back(r);
    for (const std::string& r : ranking)
      if (std::find(ordered.begin(), ordered.end(), r) != ordered.end()) in_table.push_back(r);
    if (in_preset.size() > best_shared) {
      best_shared = in_preset.size();
      same_order = in_preset == in_table;
    }
  }
  EXPECT_TRUE(same_order);
  EXPECT_GE(best_shared + 3, ranking.size()) << "plan " << axis_plan;
}

}  // namespace
