// The planner's reports and spending limits go into the developer's menu
// as the program starts.
#include "ai_planner/plans/spending_limits.h"
#include "ai_planner/priorities/goal_reports.h"
#include "game/developer_menu.h"

namespace {

struct install_developer_reports {
  install_developer_reports() {
    developer_reports = {show_axis_long_term_goals, show_allied_long_term_goals, show_axis_immediate_goals,
                         show_allied_immediate_goals, show_spending_limits};
  }
} installing_reports;

}  // namespace
