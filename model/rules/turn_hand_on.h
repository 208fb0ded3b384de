// Where a step of play hands the turn on to the flow of play: the end of a
// player turn, the start of the next game turn or of the first one, and
// movement after the last front options. The flow puts its routines here as
// the program starts, so that the steps need not look up at it; without the
// flow nothing is handed on.
#pragma once

struct turn_hand_on_calls {
  void (*end_player_turn)();
  void (*start_game_turn)();
  void (*start_first_turn)();
  void (*start_movement)();
  // The end of a finished game: graded by its scenario's victory rules,
  // shown, and the program left.
  void (*end_game)();
  // The end of the game at a victory level decided by a step's rule.
  void (*end_game_at_level)(int level);
  // The units listed for voluntary destruction go, and the list is emptied.
  void (*destroy_listed_units)();
  void (*clear_destruction_list)();
};
extern turn_hand_on_calls hand_on;
