/*
 * Shows a list of seven developer entries until the player leaves it. Entries 1 to 6 call the
 * computer player's reports kept in developer_reports, for the Axis or the Allies, and entry 7
 * switches the map's drawing of hex control.
 */
#include "game/developer_menu.h"

#include <cstdio>

#include "game/menus.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "ui/map/map_window.h"
#include "ui/toolkit/dialogs.h"

// Zero-initialised, so every report is null until the planner fills it; run_report and run_limits
// then do nothing.
developer_report_calls developer_reports = {};

namespace {

constexpr int DEVELOPER_ENTRIES = 7;
const char* const developer_titles[DEVELOPER_ENTRIES] = {
    "Show Axis Long Term Goals",   "Show Allied Long Term Goals", "Show Axis Immediate Goals",
    "Show Allied Immediate Goals", "Show Axis Spending Limits",   "Show Allied Spending Limits",
    "Toggle Drawing of Hex Control"};

void run_report(void (*report)()) {
  if (report) report();
}

void run_limits(int side) {
  if (developer_reports.spending_limits) developer_reports.spending_limits(side);
}

// Entries are numbered from 1, in the order of developer_titles.
void run_developer_entry(int entry) {
  switch (entry) {
    case 1: run_report(developer_reports.axis_long_term_goals); break;
    case 2: run_report(developer_reports.allied_long_term_goals); break;
    case 3: run_report(developer_reports.axis_immediate_goals); break;
    case 4: run_report(developer_reports.allied_immediate_goals); break;
    case 5: run_limits(SIDE_AXIS); break;
    case 6: run_limits(SIDE_ALLIES); break;
    case 7: toggle_control_overlay(); break;
    default: break;
  }
}

}  // namespace

void show_developer_menu() {
  char date[24], title[48];
  turn_date_text(date, sizeof date, turn_number);
  std::snprintf(title, sizeof title, "Developers' Info [%s]", date);
  // Kept outside the loop, so whatever the list writes into them carries over to its next showing.
  std::int16_t first = 0, last = 0;
  for (;;) {
    int entry = choose_from_list(title, developer_titles, DEVELOPER_ENTRIES, &first, &last);
    // Any number outside 1 to 7, such as Done, leaves the menu.
    if (entry < 1 || entry > DEVELOPER_ENTRIES) return;
    run_developer_entry(entry);
  }
}
