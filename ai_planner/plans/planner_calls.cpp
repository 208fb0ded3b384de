// The flow of play and the set-up ask the planner for a side's plan, the
// ranking of its priorities, the level handicap and the spending limits
// from the start of the program.
#include "ai_planner/plans/level_handicap.h"
#include "ai_planner/plans/plan_choice.h"
#include "ai_planner/plans/spending_limits.h"
#include "model/rules/computer_player_calls.h"

namespace {

struct answer_for_the_planner {
  answer_for_the_planner() {
    computer_player.choose_allied_plan = choose_allied_plan;
    computer_player.choose_axis_plan = choose_axis_plan;
    computer_player.allied_rank_priorities = allied_rank_priorities;
    computer_player.axis_rank_priorities = axis_rank_priorities;
    computer_player.apply_level_handicap = apply_level_handicap;
    computer_player.update_spending_limits = update_spending_limits;
  }
} answering;

}  // namespace
