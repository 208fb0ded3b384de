#include "program/floor_wiring.h"

#include "ai_operations/combat/attrition_answers.h"
#include "ai_operations/economy/sw_orders.h"
#include "ai_operations/setup/level_handicap.h"
#include "ai_operations/turn/ai_dispatch.h"
#include "ai_operations/turn/trace_messages.h"
#include "ai_planner/plans/plan_choice.h"
#include "ai_planner/plans/planner_calls.h"
#include "ai_planner/plans/spending_limits.h"
#include "ai_planner/priorities/goal_reports.h"
#include "game/ally_order.h"
#include "game/developer_menu.h"
#include "game/game_keys.h"
#include "game/game_over.h"
#include "game/menus.h"
#include "game/opening_state.h"
#include "game/step_dispatch.h"
#include "game/turn_flow.h"
#include "model/files/scenario.h"
#include "model/files/setup_scripts.h"
#include "model/map/map_view_calls.h"
#include "model/rules/computer_player_calls.h"
#include "model/rules/mode_machine.h"
#include "model/rules/turn_hand_on.h"
#include "operations/ground/unit_reorganisation.h"
#include "operations/naval/interception_panel.h"
#include "strategy/diplomacy/declaration_panel.h"
#include "strategy/grants/grant_panel.h"
#include "strategy/production/build_panel.h"
#include "strategy/strategic_warfare/sw_purchase_panel.h"
#include "ui/map/map_view.h"
#include "ui/screens/command_window.h"
#include "ui/screens/hex_info_window.h"
#include "ui/screens/nation_banner.h"
#include "ui/screens/setup_script_dialogs.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/messages.h"

namespace {

// The screen answers the model: the map window shows and redraws hexes, a
// change of step updates the message line and the panels, and loading a
// scenario shows its banner and asks for saved set-ups, whose files tell
// their troubles in a box.
void wire_the_screen() {
  map_view = {show_hex, redraw_hex, hex_fully_in_view, redraw_map_window, whole_map_shown};
  mode_screen = {set_message_line, let_go_of_the_hex, close_unused_unit_panel};
  setup_screen = {show_nation_banner, choose_setup_script, show_message_box};
}

// The steps draw their own panels in window 4 and take its clicks.
void wire_the_steps() {
  step_panels = {draw_build_panel,    build_panel_click, draw_dow_flag_bar,       dow_flag_bar_click,
                 draw_grant_flag_bar, grant_map_click,   draw_interception_panel, draw_sw_purchase};
}

// The flow of play: a loaded scenario gets its opening state, the steps hand
// the turn on, Done and map clicks reach the steps, the command buttons open
// the menus and the event loop hands every key to the game.
void wire_the_flow_of_play() {
  init_scenario_state = apply_opening_state;
  hand_on = {end_player_turn, start_game_turn,   start_first_turn,     start_movement,
             end_game,        end_game_at_level, destroy_listed_units, clear_destruction_list};
  step_dispatch = {finish_step, dispatch_hex_click, dispatch_end_choice};
  command_menus = {show_tables_menu, show_status_menu, show_actions_menu};
  loop_calls.run_key_command = run_key_command;
}

// The computer opponent: the flow of play and the steps ask it for its plan,
// its ranking of priorities, the level handicap, the spending limits and its
// answers to the attrition fronts and the strategic-warfare purchases; the
// event loop runs its dispatcher whenever the step changes; its reports go
// into the developer's menu; and the planner shows its messages and takes
// its few steps of play through the computer's play of the steps.
void wire_the_computer() {
  computer_player = {choose_allied_plan,   choose_axis_plan,       allied_rank_priorities,     axis_rank_priorities,
                     apply_level_handicap, update_spending_limits, ai_accept_attrition_fronts, ai_buy_axis_sw,
                     ai_buy_british_sw,    ai_buy_us_sw,           ai_remove_german_air};
  loop_calls.computer_step = ai_dispatch;
  developer_reports = {show_axis_long_term_goals, show_allied_long_term_goals, show_axis_immediate_goals,
                       show_allied_immediate_goals, show_spending_limits};
  planner_calls = {show_ai_message,   show_ai_message_for_nation, show_message_box, show_short_message_box,
                   break_up_side_air, end_game_at_level};
}

}  // namespace

void wire_the_floors() {
  wire_the_screen();
  wire_the_steps();
  wire_the_flow_of_play();
  wire_the_computer();
}
