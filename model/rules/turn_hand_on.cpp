/*
 * Fills the hand-on table with do-nothing routines, so each call is valid before the flow replaces
 * them.
 */
#include "model/rules/turn_hand_on.h"

namespace {

void nothing_to_hand_on() {}
void no_game_end(int) {}

}  // namespace

turn_hand_on_calls hand_on = {nothing_to_hand_on, nothing_to_hand_on, nothing_to_hand_on, nothing_to_hand_on,
                              nothing_to_hand_on, no_game_end,        nothing_to_hand_on, nothing_to_hand_on};
