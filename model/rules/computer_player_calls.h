// What the flow of play and the steps ask of the computer opponent: a side's
// plan and the ranking of its priorities, the level handicap and spending
// limits once set-up is complete, and its answers to the attrition front
// chooser and the strategic-warfare purchases. The planner and the
// computer's play of the steps put their routines here as the program
// starts; without them nothing is asked.
#pragma once

struct computer_player_calls {
  void (*choose_allied_plan)();
  void (*choose_axis_plan)();
  void (*allied_rank_priorities)();
  void (*axis_rank_priorities)();
  void (*apply_level_handicap)();
  void (*update_spending_limits)();
  // Closes the attrition front chooser with the fronts it offers chosen.
  void (*accept_attrition_fronts)();
  // The purchases of Germany, Britain and the USA, and the German air units
  // given up to the interceptors, queued as clicks and keys.
  void (*buy_axis_sw)();
  void (*buy_british_sw)();
  void (*buy_us_sw)();
  void (*remove_german_air)();
};
extern computer_player_calls computer_player;
