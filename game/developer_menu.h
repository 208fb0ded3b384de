// The developer's menu, under the Actions menu while the developer's tools
// are on (MORVANE_DEBUG): the computer player's goals and spending limits,
// and the map's drawing of hex control.
#pragma once

// What the menu shows of the computer player. The planner puts its reports
// here as the program starts; an entry without one shows nothing.
struct developer_report_calls {
  void (*axis_long_term_goals)();
  void (*allied_long_term_goals)();
  void (*axis_immediate_goals)();
  void (*allied_immediate_goals)();
  void (*spending_limits)(int side);
};
extern developer_report_calls developer_reports;

// "Developers' Info [<date of the current turn>]": the reports and the
// hex-control switch, offered again after each until Done.
void show_developer_menu();
