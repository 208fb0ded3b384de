// What the planner shows a person following the computer's play, and the
// steps of play its plans take at once (breaking air units up after the
// set-up, ending a game Germany lost early): a table of routines the
// computer's play of the steps (ai_operations) fills as the program starts,
// so that the planner itself reads and writes the model only. Without it
// each call does nothing.
#pragma once

struct planner_call_table {
  void (*show_message)(int n);  // numbered trace message, under debug_mode
  void (*show_message_for_nation)(const char* format, int nation);
  void (*show_message_box)(const char* text);
  void (*show_short_message_box)(const char* const* lines, int count);
  void (*break_up_side_air)(int side);
  void (*end_game_at_level)(int level);
};
extern planner_call_table planner_calls;
