/*
 * Builds the Tables, Status and Actions menus on choose_from_list and runs the chosen entry, and
 * edits the majors' growth and BRP figures. Each menu keeps its page range in locals, so coming
 * back to the list shows the page last seen. A choice out of range, such as 0 for Done, ends the
 * menu. The Actions list is rebuilt on each call, leaving out the developer's entry outside debug
 * mode. The two editors share edit_each_major, which uses the chosen entry number directly as the
 * nation_table index.
 */
#include "game/menus.h"

#include <cstdint>
#include <cstdio>

#include "game/developer_menu.h"
#include "model/rules/computer_player_calls.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "operations/ground/unit_reorganisation.h"
#include "strategy/grants/lend_lease_routes.h"
#include "ui/map/map_pictures.h"
#include "ui/map/whole_map.h"
#include "ui/screens/charts.h"
#include "ui/screens/status_screens.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"


namespace {

// The 1-based entry chosen is the chart number passed to show_chart.
const char* const chart_titles[CHART_COUNT] = {
    "Air Combat Modifiers", "Attrition Table",          "BRP Cost Chart",         "Combat Results Table",
    "Counter Legend",       "Interception Table",       "Map Legend",             "Minor Country Forces Table",
    "Naval Combat Modifiers", "Terrain Effects Chart"};

constexpr int STATUS_ENTRIES = 6;
const char* const status_titles[STATUS_ENTRIES] = {"BRP List", "DoW List",           "SW List",
                                                   "Special Conditions", "SR List", "Victory & Objectives"};

// The developer's menu stands before "Change Map Size" only while the
// developer's tools are on.
constexpr int ACTION_ENTRIES = 8;
constexpr int DEVELOPER_ACTION = 5;
const char* const action_titles[ACTION_ENTRIES] = {"Place Airbase",       "Split Air Unit",
                                                   "Combine Air Units",   "Combine Naval Units",
                                                   "Recall Lend-Lease Grant", "Change AI Values",
                                                   "Change Map Size",     "Change Map Color"};
void (*const actions[ACTION_ENTRIES])() = {begin_place_airbase, begin_break_up_air,  begin_combine_air,
                                           begin_combine_naval, recall_lend_lease,   show_developer_menu,
                                           toggle_whole_map_view, toggle_map_style};

const char* const major_titles[LAST_MAJOR] = {"France", "Britain", "United States", "Russia", "Germany", "Italy"};

void show_status_screen(int entry) {
  // Every status screen except the BRP list plays the chart sound first.
  if (entry != 1) play_sound("chart.raw");
  switch (entry) {
    case 1: show_brp_list(); break;
    case 2: show_dow_list(); break;
    case 3:
      // The SW list shown is the phasing side's.
      if (phasing_side == SIDE_ALLIES)
        show_allied_sw_screen();
      else
        show_axis_sw_screen();
      break;
    case 4: show_special_conditions(); break;
    case 5: show_sr_list(); break;
    case 6: show_victory_screen(); break;
    default: break;
  }
}

// Asks for the new value of one major's figure until the player is done
// with the list of majors.
template <typename Edit>
void edit_each_major(const char* list_title, Edit edit) {
  std::int16_t first = 0, last = 0;
  for (;;) {
    int major = choose_from_list(list_title, major_titles, LAST_MAJOR, &first, &last);
    if (major < FIRST_MAJOR || major > LAST_MAJOR) return;
    edit(nation_table[major], major);
  }
}

// Scaling is in integers and truncates. For example, 23 at 150% gives 3450 / 100 = 34, stored in
// 16 bits.
std::int16_t scaled(int value, int percent) { return static_cast<std::int16_t>(value * percent / 100); }

}  // namespace

void show_tables_menu(unsigned, int) {
  std::int16_t first = 0, last = 0;
  const char* title = "Tables Menu";
  for (;;) {
    int entry = choose_from_list(title, chart_titles, CHART_COUNT, &first, &last);
    // The list's title changes after the first chart.
    if (entry < 1 || entry > CHART_COUNT) return;
    show_chart(entry);
    title = "View Tables";
  }
}

void show_status_menu(unsigned, int) {
  std::int16_t first = 0, last = 0;
  for (;;) {
    int entry = choose_from_list("Status Menu", status_titles, STATUS_ENTRIES, &first, &last);
    if (entry < 1 || entry > STATUS_ENTRIES) return;
    show_status_screen(entry);
  }
}

void show_actions_menu(unsigned, int) {
  if (current_mode == MODE_UNIT_DIALOG) {
    show_message_box("You are already performing an action");
    return;
  }
  const char* titles[ACTION_ENTRIES];
  void (*chosen[ACTION_ENTRIES])();
  int count = 0;
  // Outside debug mode the later entries move up one, so "Change Map Size" becomes entry 6, not 7.
  for (int i = 0; i < ACTION_ENTRIES; i++) {
    if (i == DEVELOPER_ACTION && !debug_mode) continue;
    titles[count] = action_titles[i];
    chosen[count++] = actions[i];
  }
  std::int16_t first = 0, last = 0;
  int entry = choose_from_list("Actions Menu", titles, count, &first, &last);
  if (entry >= 1 && entry <= count) chosen[entry - 1]();
}

void modify_growth_percentages() {
  edit_each_major("Modify Growth Percentages", [](nation_rec& n, int major) {
    char title[64], prompt[96];
    std::snprintf(title, sizeof title, "Growth Percentage for %s", nation_names[major]);
    std::snprintf(prompt, sizeof prompt, "Enter a Percentage from 0%% to 100%% (Default Growth %d)", n.growth_rate);
    // The number chosen is capped at 100 and stored in 8 bits.
    n.growth_rate = static_cast<std::uint8_t>(choose_number(title, prompt, 100));
  });
}

void modify_brp_base() {
  edit_each_major("Modify BRP Base by Percentage", [](nation_rec& n, int major) {
    char title[64], prompt[96];
    std::snprintf(title, sizeof title, "BRP Base for %s", nation_names[major]);
    std::snprintf(prompt, sizeof prompt, "Enter a Percentage from 0%% to 200%% (default BRP Base %d)", n.brp_base);
    int percent = choose_number(title, prompt, 200);
    // The BRP base, BRPs and spending limit are all scaled by the same percent; for example, a
    // base of 100 at 50% becomes 50. The computer player's limits are then refreshed.
    n.brp_base = scaled(n.brp_base, percent);
    n.brps = scaled(n.brps, percent);
    n.spending_limit = scaled(n.spending_limit, percent);
    computer_player.update_spending_limits();
  });
}

void modify_growth_and_brp_base() {
  modify_growth_percentages();
  modify_brp_base();
}

void turn_date_text(char* buffer, std::size_t size, int turn) {
  static const char* const seasons[4] = {"Spring ", "Summer ", "Fall ", "Winter "};
  // Turn 0 is "Spring 1939", turn 5 is "Summer 1940" (5 % 4 = 1, 1939 + 5 / 4) and turn 31 is
  // "Winter 1946".
  if (turn < 0 || turn > 31)
    std::snprintf(buffer, size, "Turn %d?", turn);
  else
    std::snprintf(buffer, size, "%s%d", seasons[turn % 4], 1939 + turn / 4);
}
