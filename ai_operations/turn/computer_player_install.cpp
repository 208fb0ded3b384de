// The flow of play and the steps ask the computer opponent for its plan, its
// ranking of priorities, the level handicap, the spending limits and its
// answers to the attrition fronts and the strategic-warfare purchases from
// the start of the program.
#include "ai_operations/combat/attrition_answers.h"
#include "ai_operations/economy/sw_orders.h"
#include "ai_planner/plans/level_handicap.h"
#include "ai_planner/plans/plan_choice.h"
#include "ai_planner/plans/spending_limits.h"
#include "model/rules/computer_player_calls.h"

namespace {

struct answer_for_the_computer {
  answer_for_the_computer() {
    computer_player = {choose_allied_plan,   choose_axis_plan,       allied_rank_priorities,     axis_rank_priorities,
                       apply_level_handicap, update_spending_limits, ai_accept_attrition_fronts, ai_buy_axis_sw,
                       ai_buy_british_sw,    ai_buy_us_sw,           ai_remove_german_air};
  }
} answering;

}  // namespace
