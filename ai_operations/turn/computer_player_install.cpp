// The flow of play and the steps ask the computer opponent for its plan, its
// ranking of priorities, the level handicap, the spending limits and its
// answers to the attrition fronts and the strategic-warfare purchases from
// the start of the program; the planner shows its reports and takes its
// few steps of play through the computer's play of the steps.
#include "ai_operations/combat/attrition_answers.h"
#include "ai_operations/economy/sw_orders.h"
#include "ai_operations/setup/level_handicap.h"
#include "ai_operations/turn/trace_messages.h"
#include "ai_planner/plans/plan_choice.h"
#include "ai_planner/plans/planner_calls.h"
#include "ai_planner/plans/spending_limits.h"
#include "game/game_over.h"
#include "model/rules/computer_player_calls.h"
#include "operations/ground/unit_reorganisation.h"
#include "ui/toolkit/dialogs.h"

namespace {

struct answer_for_the_computer {
  answer_for_the_computer() {
    computer_player = {choose_allied_plan,   choose_axis_plan,       allied_rank_priorities,     axis_rank_priorities,
                       apply_level_handicap, update_spending_limits, ai_accept_attrition_fronts, ai_buy_axis_sw,
                       ai_buy_british_sw,    ai_buy_us_sw,           ai_remove_german_air};
    planner_calls = {show_ai_message,   show_ai_message_for_nation, show_message_box, show_short_message_box,
                     break_up_side_air, end_game_at_level};
  }
} answering;

}  // namespace
